/*
 * Runs a craft station for one craft type. The list is filled both when the type is set and after
 * the base start, so whichever comes last leaves the recipes of the current type shown.
 */
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"

#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UITimeDungeonCraft);

void UITimeDungeonCraft::Describe(Type<UITimeDungeonCraft>& type) {
    type.Base<UICraftStation>();
    type.Method("OnClickClose", &UITimeDungeonCraft::OnClickClose);
}

void UITimeDungeonCraft::SetCraftTypeNum(int craftType) {
    SetCraftType(craftType);
    SetItemList(true);
}

void UITimeDungeonCraft::OnStart() {
    UICraftStation::OnStart();
    SetItemList(true);
}

void UITimeDungeonCraft::OnClickClose() {
    if (UIGameMenu::instance) UIGameMenu::instance->CloseMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
}

}  // namespace halcyra
