/*
 * Clears the level-up tab's isPlayEffectAnim flag when an effect's timeline ends; if that tab does
 * not exist, the call does nothing.
 */
#include "ui/screens/blacksmith/ui_black_smith_effect.h"

#include "ui/screens/blacksmith/ui_black_smith_levelup.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBlackSmithEffect);

void UIBlackSmithEffect::Describe(Type<UIBlackSmithEffect>& type) {
    type.Method("EndLevelupAnim", &UIBlackSmithEffect::EndLevelupAnim);
}

void UIBlackSmithEffect::EndLevelupAnim() {
    if (UIBlackSmith_Levelup::instance) UIBlackSmith_Levelup::instance->isPlayEffectAnim = false;
}

}  // namespace halcyra
