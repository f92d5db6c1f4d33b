/*
 * Clears the tick for held guardians each time the popup is shown, then on confirmation hands the
 * chosen grades and the tick's state to the decomposition page, or does nothing when no page
 * exists.
 */
#include "ui/screens/guardians/ui_guardian_bundle_select_popup.h"

#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianBundleSelectPopup);

void UIGuardianBundleSelectPopup::Describe(Type<UIGuardianBundleSelectPopup>& type) {
    type.Base<GradeChecksPopup>();
    type.Field("resistered", &UIGuardianBundleSelectPopup::resistered);
}

void UIGuardianBundleSelectPopup::OnShow() {
    GradeChecksPopup::OnShow();
    resistered->NonActive();
}

void UIGuardianBundleSelectPopup::Confirm(const std::vector<int>& grades) {
    if (const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance) {
        page->CardBundleSelect(grades, resistered->IsChecked());
    }
}

}  // namespace halcyra
