/*
 * Shows the player's surroundings by sliding the map's picture under a fixed view. OnRecvMapInfo
 * loads the picture and its scale for the current map, and has to succeed before positions mean
 * anything. FixedUpdate then walks the world's objects, placing the player's arrow and marking
 * other players. Both kinds of mark go through GetCurrPos, so they share the picture's pixels. The
 * icons of other players form a pool that grows with the largest crowd met and is used again on
 * each pass.
 */
#include "ui/hud/maps/ui_rader.h"

#include <algorithm>

#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIRader);

namespace {

// Players further away get no mark.
constexpr float kRadarRange = 64;

bool IsRaid(const TXGameTable::XML_Map& map) {
    return map.map_sub_type == "mst_raid_dungeon" || map.map_sub_type == "mst_guild_raid_dungeon";
}

bool IsShownOnRadar(const ObjectData& object, const PlayerData& player) {
    // An adminType above 2 keeps a player off the radar, as does the invisible GM state.
    return player.adminType <= 2 && !object.HasState(CGSF_INVISIBLE_GM);
}

}  // namespace

void UIRader::Describe(Type<UIRader>& type) {
    type.Field("rootPanel", &UIRader::rootPanel);
    type.Field("radarRoot", &UIRader::radarRoot);
    type.Field("map", &UIRader::map);
    type.Field("playerIcon", &UIRader::playerIcon);
    type.Field("opcIcon", &UIRader::opcIcon);
    type.Method("OnRecvMapInfo", &UIRader::OnRecvMapInfo);
}

void UIRader::OnShow() {
    OnRecvMapInfo();
}

void UIRader::OnRecvMapInfo() {
    const Shared<PlayerData> player = LocalPlayer();
    const Row<TXGameTable::XML_Map_Table> maps = GetTable<TXGameTable::XML_Map_Table>();
    if (!player || !maps) return;
    const Row<TXGameTable::XML_Map> row = maps->Find(player->nMapID());
    if (!row) return;
    // An instance switches the radar off unless it is a raid. A raid switches it on, since this
    // method can also be called while the radar is hidden.
    if (row->type == "instance" && !IsRaid(*row)) return GetNode().SetActive(false);
    if (IsRaid(*row)) GetNode().SetActive(true);

    minimap_.Read(*row);
    if (!UIGame::instance) return;
    map->SetAtlas(UIGame::instance->GetAtlas(row->minimapat));
    map->SetSprite(row->minimapat);
    const Vec2 size = map->SpriteSize();
    map->SetSize(size);
    // The picture spans 0 to its size under the root, as the points do.
    map->GetNode().SetLocalPosition(Vec3(size.x / 2, size.y / 2, 0));
    // PixelOf multiplies by this size, so it has to be that of the sprite just set, not of the
    // previous map's.
    minimap_.picture = size;
}

Vec3 UIRader::GetCurrPos(float x, float y) const {
    const Vec2 pixel = minimap_.PixelOf(x, y);
    return Vec3(pixel.x, pixel.y, 0);
}

// The first match wins, so a friend in the party gets the party's mark. A GID of 0 means no guild,
// which keeps two players without one from counting as fellow members. Somebody who has only asked
// to join is not a member yet and goes on to the friend check.
const char* UIRader::RelationSprite(const PlayerData& own, const PlayerData& other) {
    if (own.CheckPartyMember(other.nPID)) return "System_Map_006";
    if (own.GID != 0 && other.GID == own.GID && other.G_Rank != GR_JOIN_REQUEST) {
        return other.G_Rank == GR_MASTER ? "System_Map_007" : "System_Map_008";
    }
    if (own.CheckMyFriend(other.nPID)) return "System_Map_002";
    return "System_Map_009";
}

void UIRader::FixedUpdate() {
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<ObjectData> self = LocalObject();
    if (!own || !self || !self->gameObject || !ObjectManager::instance) return;
    const Vec3 origin = self->Position();

    // Counts the icons used in this pass, and is also the index of the next one.
    size_t n = 0;
    // Walked in place: marking the radar changes no object.
    ObjectManager::instance->ForEachObject([&](const Shared<ObjectData>& object) {
        if (!object || object->isObject) return;
        // Only players are marked, so a monster's place is not read at all: in a crowd that spares most of the walk.
        if (object->nPID == 0 && object->nOID != self->nOID) return;
        if (!object->gameObject) return;
        const Vec3 position = object->Position();
        if (Distance(position, origin) > kRadarRange) return;
        const Vec3 point = GetCurrPos(position.x, position.z);
        // The player is at distance 0 and so passes the range check, then takes the arrow and uses
        // no icon from the pool.
        if (object->nOID == self->nOID) return PlacePlayer(point, *object);
        const Shared<PlayerData> other = object->nPID != 0 ? object->playerData() : nullptr;
        if (!other || !IsShownOnRadar(*object, *other)) return;
        // The count rises only when a mark is really placed, so the icons in use are 0 to n - 1
        // without gaps.
        MarkOther(point, *own, *other, n++);
    });
    // Icons left from a larger crowd are blanked and kept. After five marks and then three, icons
    // 3 and 4 lose their sprites.
    for (size_t i = n; i < useIcon_OPC.size(); ++i) useIcon_OPC[i]->SetSprite("");
}

void UIRader::PlacePlayer(Vec3 point, const ObjectData& player) {
    playerIcon->SetLocalPosition(point);
    const float yaw = ToEuler(player.gameObject->Rotation()).y;
    // A turn about the vertical axis becomes one about the screen's z in the opposite sense: a yaw
    // of 90 gives 270.
    playerIcon->SetLocalRotation(FromEuler(Vec3(0, 0, 360 - yaw)));

    const Vec2 view = rootPanel->Size();
    // The picture moves against the player but stops where its edge meets the view's. With a view
    // of 200 and a picture of 1000, x stays between -900 and -100: a player at 500 gives -500, one
    // at 30 gives -100 and one at 980 gives -900. Near an edge the arrow therefore leaves the
    // middle.
    const float x = std::max(std::min(-point.x, -view.x / 2), -(minimap_.picture.x - view.x / 2));
    const float y = std::max(std::min(-point.y, -view.y / 2), -(minimap_.picture.y - view.y / 2));
    radarRoot->SetLocalPosition(Vec3(x, y, 0));
}

void UIRader::MarkOther(Vec3 point, const PlayerData& own, const PlayerData& other, size_t n) {
    // Marks are numbered from 0 without gaps, so n is at most the pool's size and one new icon is
    // enough.
    if (n == useIcon_OPC.size()) {
        const Ref<Node> copy = Instantiate(opcIcon, opcIcon->Parent());
        copy->SetActive(true);
        useIcon_OPC.push_back(copy->Get<Sprite>());
    }
    const Ref<Sprite>& icon = useIcon_OPC[n];
    icon->SetSprite(RelationSprite(own, other));
    icon->GetNode().SetLocalTransform(point, kNoRotation, Vec3(1));
}

}  // namespace halcyra
