#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/display_names.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra {
namespace {

// The success flag of a raise that reached its level.
constexpr int kRaised = 1;

}  // namespace

HALCYRA_COMPONENT(UIDirectionRuneEnchant);

void UIDirectionRuneEnchant::Describe(Type<UIDirectionRuneEnchant>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("runeicon", &UIDirectionRuneEnchant::runeicon);
    type.Field("runeName", &UIDirectionRuneEnchant::runeName).Optional();
    type.Field("changeLabel", &UIDirectionRuneEnchant::changeLabel).Optional();
}

// The answer names the level that was tried for; a failed raise leaves the rune at the one below it.
std::string UIDirectionRuneEnchant::ChangeText(int runeLevel, int success) {
    const int before = std::max(runeLevel - 1, 0);
    return CommonUtil::LevelText(before) + " ▶ " + CommonUtil::LevelText(success == kRaised ? runeLevel : before);
}

void UIDirectionRuneEnchant::PlayDirection() {
    runeicon->GetNode().SetActive(true);
    if (runeName) {
        // Every level of a rune bears the rune's name.
        const auto& levels = GetTable<XML_GameData_Table>()->RuneLevels();
        const auto row = std::ranges::find(levels, rune_index, &XML_GameData_rune_info::rune_index);
        runeName->SetText(row != levels.end() ? row->name : "");
    }
    if (changeLabel) changeLabel->SetText(ChangeText(rune_level, rune_up_grade_success));
    if (UIRune::instance) UIRune::instance->OffEffect();
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionRuneEnchant::OpenResult() {
    UIDirectionPageBase::OpenResult();
    if (UIRune::instance) UIRune::instance->OpenEnchantResult(rune_index, rune_level, rune_up_grade_success);
}

}  // namespace halcyra
