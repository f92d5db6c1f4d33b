/*
 * Writes one bonus as a single coloured line, where the colour alone tells an unlocked bonus from
 * a locked one.
 */
#include "ui/screens/progress/ui_rune_type_option_list_item.h"

#include "data/tables/game_data_table.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

// Both begin with a colour tag that SetInfo closes with "[-]"; an unlocked level 10 starts
// "[FFC000]LV 10 : ".
constexpr std::string_view kUnlocked = "[FFC000]LV ";
constexpr std::string_view kLocked = "[D8D7DC]LV ";

}  // namespace

HALCYRA_COMPONENT(UIRune_TypeOptionListItem);

void UIRune_TypeOptionListItem::Describe(Type<UIRune_TypeOptionListItem>& type) {
    type.Field("descLabel", &UIRune_TypeOptionListItem::descLabel);
}

void UIRune_TypeOptionListItem::SetInfo(const TXGameTable::XML_GameData_rune_typeinfo& info, bool equip) {
    GetNode().SetActive(true);
    descLabel->SetText(std::string(equip ? kUnlocked : kLocked) + std::to_string(info.rune_type_level) + " : " +
                       info.desc + "[-]");
}

}  // namespace halcyra
