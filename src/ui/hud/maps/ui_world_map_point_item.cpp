/*
 * Turns a table row or a party member's id into an icon with a name, and opens the matching
 * message box when the icon is clicked. The setters store what identifies the point, choose sprite
 * and text, and finish with SetSize, which measures the chosen sprite and so has to come last.
 * ClickIcon later tests the stored fields in a fixed order to decide what to open.
 */
#include "ui/hud/maps/ui_world_map_point_item.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/screens/social/ui_message_box_party_tel.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldMapPointItem);

namespace {

// A castle object of this kind cannot be reached.
constexpr int kUnreachableCastleObject = 1;

Row<TXGameTable::XML_Npc> FindNpc(int index) {
    const auto table = GetTable<TXGameTable::XML_Npc_Table>();
    return table ? table->Find(index) : nullptr;
}

// Gives null without a local player or a match. The result points into an object that the player's
// list holds, so use it at once and don't store it.
const PartyMember* FindPartyMember(int pid) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return nullptr;
    for (const Shared<PartyMember>& member : player->List_PartyMembers) {
        if (member && member->Member_PID == pid) return &*member;
    }
    return nullptr;
}

}  // namespace

void UIWorldMapPointItem::Describe(Type<UIWorldMapPointItem>& type) {
    type.Field("iconSpr", &UIWorldMapPointItem::iconSpr);
    type.Field("nameLabel", &UIWorldMapPointItem::nameLabel);
    type.Field("pvemapPortalIcon", &UIWorldMapPointItem::pvemapPortalIcon);
    type.Method("ClickIcon", &UIWorldMapPointItem::ClickIcon);
}

void UIWorldMapPointItem::OnCreate() {
    // Stays hidden until SetPortal meets a row that names its own icon.
    pvemapPortalIcon->GetNode().SetActive(false);
}

// The id is stored before the lookup, so a click still passes it on when the table has no such
// row. Without `isName` the label is blank, but `name` keeps the text for later.
void UIWorldMapPointItem::SetData(int id, bool isName) {
    portalData = nullptr;
    npcID = id;
    partyPID = -1;
    const Row<TXGameTable::XML_Npc> npc = FindNpc(id);
    if (!npc) return;
    if (npc->hclass == "monster") iconSpr->SetSprite("System_Map_016");
    if (npc->hclass == "npc") iconSpr->SetSprite("System_Map_009");
    nameLabel->SetText(isName ? npc->name_index : std::string());
    name = npc->name_index;
    SetSize();
}

void UIWorldMapPointItem::SetPortal(Row<TXGameTable::XML_Portal_Data> data) {
    portalData = data;
    if (!data) return;
    if (!data->use_icon.empty()) {
        pvemapPortalIcon->GetNode().SetActive(true);
        pvemapPortalIcon->SetSprite(data->use_icon);
        pvemapPortalIcon->SetSize(pvemapPortalIcon->SpriteSize());
        // The portal's own picture stands in for its name here, so the label is left blank.
        nameLabel->SetText(" ");
    } else {
        nameLabel->SetText(data->name);
    }
    iconSpr->SetSprite("System_Map_015");
    SetSize();
}

void UIWorldMapPointItem::SetPartymember(int PID) {
    portalData = nullptr;
    partyPID = PID;
    // ClickIcon tests partyPID before it falls back to npcID, so a member's point needs only the
    // former.
    npcID = -1;
    const PartyMember* member = FindPartyMember(PID);
    if (!member) return;
    iconSpr->SetSprite("System_Map_002");
    nameLabel->SetText(member->Member_Name);
    SetSize();
}

void UIWorldMapPointItem::SetCastleObjInfo(Row<TXGameTable::XML_GameData_castle_object_info> info) {
    partyPID = -1;
    castleobjinfo = info;
    if (!info) return;
    // The object's type is part of the sprite's name: type 3 shows "castle_3".
    iconSpr->SetSprite("castle_" + std::to_string(info->obj_type));
    if (const Row<TXGameTable::XML_Npc> npc = FindNpc(info->npc_index)) nameLabel->SetText(npc->name_index);
    SetSize();
}

void UIWorldMapPointItem::SetSize() {
    const Vec2 size = iconSpr->SpriteSize();
    iconSpr->SetSize(size);
    // NameAbove reads the icon's drawn size, so the size must be set before the label is placed.
    nameLabel->GetNode().SetLocalPosition(Vec3(NameAbove(), 0));
}

Vec2 UIWorldMapPointItem::IconSize() const {
    return iconSpr->Size();
}

// The integer division drops the remainder: a height of 25 gives 12, not 12.5.
Vec2 UIWorldMapPointItem::NameAbove() const {
    // Half the icon's height in whole pixels, so that the name sits on a pixel.
    const int half = static_cast<int>(iconSpr->Size().y) / 2;
    return {0, static_cast<float>(half)};
}

// A castle object of type 1 ignores the click, and one of another type except 0 opens with its
// castle row. Type 0 falls through to the portal, then the party member, then the npc.
void UIWorldMapPointItem::ClickIcon() {
    if (castleobjinfo && castleobjinfo->obj_type == kUnreachableCastleObject) return;
    if (castleobjinfo && castleobjinfo->obj_type != 0) return UIMessageBox_Chase::Open(castleobjinfo);
    if (portalData) return UIMessageBox_Chase::Open(portalData);
    if (partyPID >= 0) return UIMessageBox_PartyTel::Open(partyPID);
    UIMessageBox_Chase::Open(npcID);
}

}  // namespace halcyra
