#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"

#include "engine/ui/sprite.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra {
HALCYRA_COMPONENT(UIDirectionRuneEnchant);

void UIDirectionRuneEnchant::Describe(Type<UIDirectionRuneEnchant>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("runeicon", &UIDirectionRuneEnchant::runeicon);
}

void UIDirectionRuneEnchant::PlayDirection() {
    runeicon->GetNode().SetActive(true);
    if (UIRune::instance) UIRune::instance->OffEffect();
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionRuneEnchant::OpenResult() {
    UIDirectionPageBase::OpenResult();
    if (UIRune::instance) UIRune::instance->OpenEnchantResult(rune_index, rune_level, rune_up_grade_success);
}

}  // namespace halcyra
