/*
 * Opens one popup for three kinds of destination and carries out the button pressed in it. Each
 * Open has OpenBox replace the earlier popup and hide the buttons that do not apply, then stores
 * the destination in a static member, where the popup's click handlers find it later. The map of a
 * townsperson is not stored: it is the one selected on the world map at the moment of the click. A
 * completed choice ends in CloseEverything, while a refused teleport closes the popup alone.
 */
#include "ui/hud/maps/ui_message_box_chase.h"

#include "characters/char_animator.h"
#include "characters/walking.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/price_reduction.h"
#include "data/util/system_text.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/maps/map_points.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_world_map.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/guild/castle_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox_Chase);

namespace {

// In blue diamonds, before any discount.
constexpr int kFullPrice = 30;
constexpr int kTooPoorText = 5003;

int SelectedMap() {
    const Ref<UIWorldMap>& map = UIWorldMap::instance;
    return map && map->SelectMapinfo ? map->SelectMapinfo->index : 0;
}

// The middle of the townsperson's spawn area on the chosen map, if the map has one for it.
std::optional<Vec2> NpcPlace(int npc) {
    const auto respawns = GetTable<TXGameTable::XML_Respawn_Table>();
    const auto map = respawns ? respawns->FindByMap(SelectedMap()) : nullptr;
    if (!map) return std::nullopt;
    for (const TXGameTable::XML_Respawn_Npc& row : map->resp) {
        // The first row for this npc decides, even if its shape has no centre.
        if (row.npc == npc) return SpawnCentre(row);
    }
    return std::nullopt;
}

// The middle of a spawn area is where the townsperson stands: the player arrives beside it, at the height `ground`.
Vec3 BesideNpc(int npcIndex, Vec2 npc, float ground) {
    const auto row = GetTable<XML_Npc_Table>()->Find(npcIndex);
    const float width = row ? FromTenths(static_cast<float>(row->attack_volume)) : 0;
    // The height of the bar over its head, in hundredths, is that of the body.
    const float tall = row ? static_cast<float>(row->dmguiheight) * 0.01f : 0;
    // Only this map's mesh is at hand.
    const Shared<PlayerData> player = LocalPlayer();
    const bool isHere = player && player->nMapID() == SelectedMap();
    // The place holds x and z, so npc.y goes into the third coordinate and the height into the
    // second.
    return LandingBeside({npc.x, ground, npc.y}, width, tall, isHere ? &Navigation::Mesh() : nullptr);
}

}  // namespace

void UIMessageBox_Chase::Describe(Type<UIMessageBox_Chase>& type) {
    type.Base<TouchEffects<>>();
    type.Method("ClickMove", &UIMessageBox_Chase::ClickMove);
    type.Method("ClickImmediatelyMove", &UIMessageBox_Chase::ClickImmediatelyMove);
    type.Method("CilckPortalMove", &UIMessageBox_Chase::CilckPortalMove);
    type.Method("ClickCastleMove", &UIMessageBox_Chase::ClickCastleMove);
    type.Method("ClickClose", &UIMessageBox_Chase::ClickClose);
}

int UIMessageBox_Chase::Price(int discount) {
    return ReducedPrice(kFullPrice, discount);
}

// Gives null when there is no menu to hold the popup or the pool returns none. The callers then
// leave the stored destination as it was.
Ref<Node> UIMessageBox_Chase::OpenBox(std::initializer_list<const char*> hidden) {
    if (!UIGameMenu::instance) return nullptr;
    if (goUIPopWnd) goUIPopWnd->Destroy();
    goUIPopWnd = UIObjectPool::instance->OpenUI(UI_TYPE::MSGBOX_CHASE, UIGameMenu::instance->goMenuRoot);
    if (!goUIPopWnd) return nullptr;
    // The names must be spelt as the popup's nodes are, odd spellings included, because one that
    // is not found is passed over silently.
    for (const char* name : hidden) {
        if (const Ref<Node> child = goUIPopWnd->FindInTree(name)) child->SetActive(false);
    }
    // The buttons that are left close up in the middle, rather than stand where the row of all four put them.
    if (const Ref<Node> dialog = goUIPopWnd->Find("Popup")) dialog->Get<Widget>()->Reflow();
    return goUIPopWnd;
}

void UIMessageBox_Chase::Open(int ID) {
    const Ref<Node> box = OpenBox({"ProtalMoveBtn", "CastleMoveBtn"});
    if (!box) return;
    const Ref<Node> price = box->FindInTree("moneylabel");
    moneyLabel = price ? price->Get<Label>() : nullptr;
    const Shared<ObjectData> self = LocalObject();
    if (moneyLabel) diamove_cost = Price(self ? self->status.blue_dia_dec_for_npc_tel : 0);
    npcID = ID;
}

void UIMessageBox_Chase::Open(Row<TXGameTable::XML_Portal_Data> Data) {
    if (OpenBox({"MoveBtn", "ImmediatelyMoveBtn", "WarningLabel", "CastleMoveBtn"})) portalData = Data;
}

void UIMessageBox_Chase::Open(Row<TXGameTable::XML_GameData_castle_object_info> Data) {
    if (OpenBox({"MoveBtn", "ImmediatelyMoveBtn", "WarningLabel", "ProtalMoveBtn"})) castleobjinfo = Data;
}

void UIMessageBox_Chase::OnStart() {
    UIGameMenu::instance->uiPopupObjList.push_back(&GetNode());
}

void UIMessageBox_Chase::OnHide() {
    // ActiveSelf is the node's own switch: the popup closes for good when it is switched off
    // itself, but not when only something above it is hidden.
    if (!GetNode().ActiveSelf()) ClickClose();
}

void UIMessageBox_Chase::ClickMove() {
    if (const Ref<CharAnimator> controller = LocalController()) controller->MoveNpcTask(npcID, SelectedMap());
    CloseEverything();
}

// The refusals for money, for an obstructing state and for a missing place all come before
// anything is changed, and each closes just the popup. With a cost of 30, a player who has exactly
// 30 may go. A cost of -1 is widened to 64 bits and then made unsigned, which gives
// 18446744073709551615, so the comparison refuses it.
void UIMessageBox_Chase::ClickImmediatelyMove() {
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> self = LocalObject();
    // A negative price counts as more than anyone has.
    if (!player || player->GetMyMoney(IMT_DIAMOND_BLUE) < static_cast<uint64_t>(static_cast<int64_t>(diamove_cost))) {
        CommonUtil::OpenWarningMsg(kTooPoorText);
        return ClickClose();
    }
    if (self && (self->buff_state() & BSF_OBSTACLE) != 0) return ClickClose();
    // Without a place to go to there is nothing to pay for.
    const std::optional<Vec2> place = NpcPlace(npcID);
    if (!place) return ClickClose();

    // The quest, its task and the walk end before the request is sent; otherwise they could still
    // be steering the body when it arrives.
    QuestManager::instance->runningPlayerTask = nullptr;
    if (const Ref<CharAnimator> controller = LocalController()) {
        controller->StopQuest();
        controller->StopMoveTarget();
    }
    if (UIGame::instance) UIGame::instance->ReleaseAutoBtn();
    // SpawnCentre yields no height, so the player's present one stands in for the ground at the
    // destination, or 0 while there is no body.
    const float height = self && self->gameObject ? self->gameObject->LocalPosition().y : 0;
    Network_Send::instance->C2G_CashTeleport(SelectedMap(), BesideNpc(npcID, *place, height));
    CloseEverything();
}

void UIMessageBox_Chase::CilckPortalMove() {
    PlayUISound("UI_Button_Click_01");
    const Ref<CharAnimator> controller = LocalController();
    // The walk is to the portal's map rather than to a point on it. Without a controller or a
    // stored portal the click just closes the windows.
    if (controller && portalData) controller->MoveMapTask(portalData->map);
    CloseEverything();
}

void UIMessageBox_Chase::ClickCastleMove() {
    const Ref<CharAnimator> controller = LocalController();
    const Shared<PlayerData> player = LocalPlayer();
    if (controller && player && castleobjinfo && CastleManager::instance) {
        // The position is taken to lie on the map the player is on now, unlike in ClickMove, which
        // uses the map selected on the world map.
        controller->MovePosTask(CastleManager::instance->GetCastleObjPos(castleobjinfo->index), player->nMapID());
    }
    CloseEverything();
}

void UIMessageBox_Chase::ClickClose() {
    // Only this popup goes; the window it was opened from stays.
    GetNode().Destroy();
}

// Ends a completed choice: it removes the popup and then has the menu close its window too. Being
// static, it reaches the popup through goUIPopWnd.
void UIMessageBox_Chase::CloseEverything() {
    if (goUIPopWnd) goUIPopWnd->Destroy();
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
