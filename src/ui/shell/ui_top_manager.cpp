/*
 * Runs the title bar: on creation it fits the title and sets a guide icon beside it, and
 * afterwards it handles the clicks on close, back and guide. Closing clears the bag's "new" marks
 * and closes the screens, while going back first gives the world map a chance to step out of an
 * area. Both then send the message that saves the volume.
 */
#include "ui/shell/ui_top_manager.h"

#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/map_tables.h"
#include "data/util/message_names.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_world_map.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/outside_services.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kGuideTouchSize = 50;

// A castle does not count as an area here, so from a castle the back button leaves through the
// menu.
bool WorldMapShowsArea() {
    const Ref<UIWorldMap>& map = UIWorldMap::instance;
    return map && map->SelectMapinfo && map->SelectMapinfo->map_sub_type != "mst_castle";
}

}  // namespace

HALCYRA_COMPONENT(UITopManager);

void UITopManager::Describe(Type<UITopManager>& type) {
    type.Base<TouchEffects<>>();
    type.Field("Title", &UITopManager::Title).Optional();
    type.Field("icon", &UITopManager::icon).Optional();
    type.Field("forumPageNum", &UITopManager::forumPageNum);
    type.Method("OnClose", &UITopManager::OnClose);
    type.Method("ClickBackBtn", &UITopManager::ClickBackBtn);
    type.Method("OpenForumGuide", &UITopManager::OpenForumGuide);
    type.Method("CloseItemStateShown", &UITopManager::CloseItemStateShown);
}

void UITopManager::OnCreate() {
    if (!Title) return;
    // Must come before the icon is placed, which depends on the fitted width.
    Title->FitContent();
    if (!icon) return;
    // Leaves a gap of one font size after the title: with a width of 200 and a font size of 30,
    // the icon stands 230 to the right of the title's position.
    icon->GetNode().SetPosition(Title->GetNode().Position() + kRight * (Title->Width() + Title->FontSize()));
    icon->SetTouchable(true);
    // An icon 30 wide gets a margin of 10, which brings its touch area to 50 across.
    icon->SetTouchMargin((kGuideTouchSize - icon->Width()) / 2);
    icon->onClick.Set(this, [this] { OpenForumGuide(); });
}

void UITopManager::OnClose() {
    // Has to precede `Close_Window`, since it does nothing unless the menu still finds the
    // inventory.
    CloseItemStateShown();
    UIGameMenu::instance->Close_Window();
    PlayUISound("UI_Menu_02");
    CommonUtil::SendMSG(Messages::SaveVolumeToDevice);
}

void UITopManager::ClickBackBtn() {
    if (WorldMapShowsArea()) {
        UIWorldMap::instance->ClickWorldMap();
    } else {
        UIGameMenu::instance->Goto_BackMenu();
    }
    CommonUtil::SendMSG(Messages::SaveVolumeToDevice);
}

void UITopManager::OpenForumGuide() {
    // Page 0 means that the screen has no guide, and the click is ignored.
    if (forumPageNum != 0) CommonUtil::OpenForumArticle(forumPageNum);
}

void UITopManager::CloseItemStateShown() {
    if (!UIGameMenu::instance->Find<UIInventory>() || !LocalPlayer()) return;
    for (const Shared<ItemData>& item : LocalPlayer()->itemList.Values()) {
        // Costumes keep their marks.
        if (item->maintype != INVEN_TAB_TYPE::COSTUME) item->IsNewItem = false;
    }
}

}  // namespace halcyra
