// The popup of the decomposition page in which the player ticks the card grades to choose in one go, and whether only
// cards of guardians already held count.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class UITabBase;

class UIGuardianBundleSelectPopup : public Component {
public:
    static void Describe(Type<UIGuardianBundleSelectPopup>& type);

    void OnClickAll();
    // The position of the grade's check, "0" for grade 1.
    void OnclickGrade(const std::string& index);
    void OnClickOk();
    void OnClickClose();

    Ref<UITabBase> allBtn;
    Ref<UITabBase> resistered;
    std::vector<Ref<UITabBase>> gradeArray;

protected:
    void OnShow() override;
};

}  // namespace halcyra
