/*
 * Passes the grades ticked in the popup on to the level-up tab, which does the picking; while that
 * tab has no instance, confirming does nothing.
 */
#include "ui/screens/blacksmith/ui_black_smith_enchant_bundle_popup.h"

#include "ui/screens/blacksmith/ui_black_smith_levelup.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBlackSmith_EnchantBundlePopup);

void UIBlackSmith_EnchantBundlePopup::Describe(Type<UIBlackSmith_EnchantBundlePopup>& type) {
    type.Base<GradeChecksPopup>();
}

void UIBlackSmith_EnchantBundlePopup::Confirm(const std::vector<int>& grades) {
    if (UIBlackSmith_Levelup::instance) UIBlackSmith_Levelup::instance->BundleSelect(grades);
}

}  // namespace halcyra
