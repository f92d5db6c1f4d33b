/*
 * Shows the local player's arena count and opens the solo arena window through the game menu.
 */
#include "ui/screens/dungeons/ui_battle.h"

#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBattle);

void UIBattle::Describe(Type<UIBattle>& type) {
    type.Field("pvpCount", &UIBattle::pvpCount);
    type.Method("OpenSolo", &UIBattle::OpenSolo);
}

// The label is filled once, at the start, so a count that changes later is not followed here.
// Without a local player it keeps its template's text.
void UIBattle::OnStart() {
    if (const Shared<PlayerData> player = LocalPlayer())
        pvpCount->SetText(player->objectData->status.ToStringPVPCount());
}

void UIBattle::OpenSolo() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::BATTLE_SOLO);
}

}  // namespace halcyra
