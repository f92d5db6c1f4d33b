/*
 * Lists the bonuses of one rune type and marks those that the player's summed level has reached.
 * OpenPage puts out the glows of the rune screen behind it, hides the rows of the last showing and
 * fills them again in table order. OnHide lights the runes again, so the two must stay a pair.
 */
#include "ui/screens/progress/ui_rune_type_info_page.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/progress/ui_rune_type_option_list_item.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIRune_TypeInfoPage);

void UIRune_TypeInfoPage::Describe(Type<UIRune_TypeInfoPage>& type) {
    type.Field("grid", &UIRune_TypeInfoPage::grid);
    type.Method("OpenPage", &UIRune_TypeInfoPage::OpenPage);
    type.Method("Offpage", &UIRune_TypeInfoPage::Offpage);
}

void UIRune_TypeInfoPage::OpenPage(int rune_type) {
    GetNode().SetActive(true);
    if (UIRune::instance) UIRune::instance->OffEffect();
    UIGameMenu::PushPopup(&GetNode());
    const Shared<PlayerData> player = LocalPlayer();
    const int summed = player ? player->GetRunTypeLevel(rune_type) : 0;
    for (const Ref<UIRune_TypeOptionListItem>& item : itemlist) item->GetNode().SetActive(false);
    size_t used = 0;
    for (const auto& row : GetTable<XML_GameData_Table>()->RuneTypes()) {
        // A table row without a text has nothing to show and takes no list item.
        if (row.rune_type != rune_type || row.desc.empty()) continue;
        // The pool is asked for a row only when those made earlier are used up; with 3 items and 5
        // bonuses, two more are opened and kept for later.
        if (used == itemlist.size()) {
            const Ref<Node> node =
                UIObjectPool::instance->OpenUI(UI_TYPE::UIRUNE_TYPEOPTION_LISTITEM, &grid->GetNode());
            if (!node) break;
            CommonUtil::InitTransform(node);
            itemlist.push_back(node->Get<UIRune_TypeOptionListItem>());
        }
        // The bonus counts as unlocked from its own level on: a summed level of 10 meets a row of
        // level 10.
        itemlist[used++]->SetInfo(row, summed >= row.rune_type_level);
    }
    grid->RepositionAndRewind();
}

void UIRune_TypeInfoPage::Offpage() {
    GetNode().SetActive(false);
}

// However the page goes, by its button or by the back key, the runes light up again.
void UIRune_TypeInfoPage::OnHide() {
    if (UIRune::instance) UIRune::instance->RefreshRuneicon();
}

}  // namespace halcyra
