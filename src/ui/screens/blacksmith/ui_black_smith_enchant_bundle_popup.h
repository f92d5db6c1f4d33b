// The level-up tab's popup that ticks item grades, so that the tab picks its materials of those grades in one go.
#pragma once

#include "ui/screens/common/grade_checks_popup.h"

namespace halcyra {

class UIBlackSmith_EnchantBundlePopup : public GradeChecksPopup {
public:
    static void Describe(Type<UIBlackSmith_EnchantBundlePopup>& type);

private:
    void Confirm(const std::vector<int>& grades) override;
};

}  // namespace halcyra
