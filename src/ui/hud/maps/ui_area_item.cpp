/*
 * Fills one row of the world map's list from the kind of data it is given, and answers the clicks
 * on it. Each setter leaves at most one of _npcID, _mapID and portalData set, and ClickArea and
 * MoveArea choose what to do from these, so a setter has to reset the ones it does not use. A
 * castle object resets all three and is kept in a record of its own for ClickCastleMove. The
 * chosen row is shared through UIWorldMap::ClickItem, so that a new choice can switch off the mark
 * of the last one.
 */
#include "ui/hud/maps/ui_area_item.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/maps/map_points.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/hud/maps/ui_world_map_point_item.h"
#include "ui/hud/ui_world_map.h"

namespace halcyra {

HALCYRA_COMPONENT(UIAreaItem);

namespace {

constexpr uint8_t kBoss = 2;
constexpr int kUnreachableCastleObject = 1;
constexpr Color kAggressiveColor = Color::FromBytes(241, 95, 95);
constexpr Color kHighlightedNpcColor = Color::FromBytes(123, 181, 208);

Row<TXGameTable::XML_Npc> FindNpc(int index) {
    const auto table = GetTable<TXGameTable::XML_Npc_Table>();
    return table ? table->Find(index) : nullptr;
}

}  // namespace

void UIAreaItem::Describe(Type<UIAreaItem>& type) {
    type.Field("areaName", &UIAreaItem::areaName);
    type.Field("moveBtn", &UIAreaItem::moveBtn);
    type.Field("castleMoveBtn", &UIAreaItem::castleMoveBtn);
    type.Field("ActiveSpr", &UIAreaItem::ActiveSpr);
    type.Field("expicon", &UIAreaItem::expicon);
    type.Field("bossicon", &UIAreaItem::bossicon);
    type.Field("agroicon", &UIAreaItem::agroicon);
    type.Method("ClickArea", &UIAreaItem::ClickArea);
    type.Method("MoveArea", &UIAreaItem::MoveArea);
    type.Method("ClickCastleMove", &UIAreaItem::ClickCastleMove);
}

void UIAreaItem::SetData(Row<TXGameTable::XML_Respawn_Npc> respNpc) {
    HideMarks();
    expicon->SetSprite(" ");
    portalData = nullptr;
    respNpcData = respNpc;
    _mapID = -1;
    if (!respNpc) {
        _npcID = -1;
        return;
    }
    _npcID = respNpc->npc;
    const Row<TXGameTable::XML_Npc> npc = FindNpc(_npcID);
    // The id stays set though its row is missing; ClickArea looks the row up again and stops at
    // the same point.
    if (!npc) return;
    if (npc->hclass != "monster") {
        areaName->SetText(npc->name_index);
        if (npc->font_color == 1) areaName->SetColor(kHighlightedNpcColor);
        return;
    }
    expicon->SetSprite(BonusFontSprite(npc->expup));
    // The size is read from the sprite set just before, so these two lines cannot change places.
    expicon->SetSize(expicon->SpriteSize());
    const std::string level = "Lv." + std::to_string(npc->level) + " " + npc->name_index;
    // Being a boss outranks aggression: an aggressive boss gets the boss mark alone, since
    // HideMarks has already switched off the aggression icons.
    if (npc->boss == kBoss) {
        bossicon->SetActive(true);
        areaName->SetText("[FFAA68]" + level + "[-]");
    } else if (npc->aggression != 0) {
        // F15F5F is 241, 95, 95, the same as kAggressiveColor, so a change to one needs the other
        // to keep name and icons alike.
        areaName->SetText("[F15F5F]" + level + "[-]");
        ShowAgroIcons(kAggressiveColor);
    } else {
        areaName->SetText(level);
        ShowAgroIcons(kWhite);
    }
}

void UIAreaItem::HideMarks() {
    bossicon->SetActive(false);
    for (const Ref<Sprite>& icon : agroicon) icon->GetNode().SetActive(false);
}

void UIAreaItem::ShowAgroIcons(Color color) {
    for (const Ref<Sprite>& icon : agroicon) {
        icon->GetNode().SetActive(true);
        icon->SetColor(color);
    }
}

void UIAreaItem::SestCastle_Object_info(Row<TXGameTable::XML_GameData_castle_object_info> info) {
    portalData = nullptr;
    _npcID = -1;
    _mapID = -1;
    curCastleObjInfo = info;
    if (!info) return;
    const Row<TXGameTable::XML_Npc> npc = FindNpc(info->npc_index);
    if (!npc) return;
    areaName->SetText(npc->name_index);
    expicon->SetSprite(" ");
    moveBtn->SetActive(false);
    HideMarks();
    // For a castle object this button takes the place of moveBtn, and an object of the unreachable
    // type is left with neither.
    castleMoveBtn->SetActive(info->obj_type != kUnreachableCastleObject);
}

void UIAreaItem::SetMap(int mapID) {
    expicon->SetSprite(" ");
    moveBtn->SetActive(false);
    portalData = nullptr;
    _mapID = mapID;
    _npcID = -1;
    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    if (const auto map = maps ? maps->Find(mapID) : nullptr) areaName->SetText(map->name);
    HideMarks();
}

void UIAreaItem::SetPortal(Row<TXGameTable::XML_Portal_Data> data) {
    _npcID = -1;
    _mapID = -1;
    portalData = data;
    // Without a portal there is nothing to list, so the row removes itself.
    if (!data) return GetNode().Destroy();
    areaName->SetText(data->name);
    HideMarks();
}

void UIAreaItem::Highlight() {
    const Ref<UIWorldMap>& map = UIWorldMap::instance;
    if (!map) return;
    // The old mark goes off before the new one goes on. When the same row is clicked twice both
    // are one sprite, and the other order would leave it dark.
    if (map->ClickItem) map->ClickItem->ActiveSpr->GetNode().SetActive(false);
    ActiveSpr->GetNode().SetActive(true);
    map->ClickItem = this;
}

void UIAreaItem::ClickArea() {
    if (_npcID >= 0) {
        const Row<TXGameTable::XML_Npc> npc = FindNpc(_npcID);
        if (!npc) return;
        Highlight();
        // Whatever is not a townsperson hands its spawn row to the map; a townsperson changes the
        // name labels instead.
        if (npc->hclass != "npc") {
            if (UIWorldMap::instance) UIWorldMap::instance->SetclickPoint(respNpcData);
        } else if (UIWorldMap::instance) {
            // Only the chosen townsperson keeps its name on the map.
            for (const Ref<UIWorldMapPointItem>& point : UIWorldMap::instance->npcPointList) {
                // The match is on the spawn row, not on the npc's id, and the other points get an
                // empty name until one of them is chosen.
                if (point) point->nameLabel->SetText(point->respNpcData == respNpcData ? point->name : std::string());
            }
        }
    }
    if (_mapID >= 0 && UIWorldMap::instance) UIWorldMap::instance->ClickMap(std::to_string(_mapID));
    if (portalData) Highlight();
}

void UIAreaItem::MoveArea() {
    // Pressing the button also selects the row, just as a click on it would, before the box opens.
    // A portal is then passed on as its row, anything else as an npc id.
    ClickArea();
    if (portalData) return UIMessageBox_Chase::Open(portalData);
    UIMessageBox_Chase::Open(_npcID);
}

void UIAreaItem::ClickCastleMove() {
    UIMessageBox_Chase::Open(curCastleObjInfo);
}

}  // namespace halcyra
