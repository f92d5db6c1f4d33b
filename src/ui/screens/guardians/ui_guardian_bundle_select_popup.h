// The popup of the decomposition page in which the player ticks the card grades to choose in one go, and whether only
// cards of guardians already held count.
#pragma once

#include "ui/screens/common/grade_checks_popup.h"

namespace halcyra {

class UIGuardianBundleSelectPopup : public GradeChecksPopup {
public:
    static void Describe(Type<UIGuardianBundleSelectPopup>& type);

    Ref<UITabBase> resistered;

protected:
    void OnShow() override;
    void Confirm(const std::vector<int>& grades) override;
};

}  // namespace halcyra
