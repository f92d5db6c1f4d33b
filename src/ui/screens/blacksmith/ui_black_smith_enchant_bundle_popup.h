// The level-up tab's popup that ticks item grades, so that the tab picks its materials of those grades in one go.
#pragma once

#include <string>

#include "ui/screens/common/tab_switcher.h"

namespace halcyra {

class UIBlackSmith_EnchantBundlePopup : public Component {
public:
    static void Describe(Type<UIBlackSmith_EnchantBundlePopup>& type);

    void OnClickAll();
    // The toggle's place in the list, which stands for the grade one above it.
    void OnclickGrade(const std::string& index);
    void OnClickOk();
    void OnClickClose();

    Ref<UITabBase> allBtn;
    Tabs gradeArray;

private:
    void OnShow() override;
};

}  // namespace halcyra
