#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/node.h"
#include "modes/dungeons/dungeon_modes.h"
#include "modes/quests/quest_manager.h"
#include "net/network_recv.h"
#include "net/network_recv/world_announcements.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/world/network_object_pc.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

void FitPlayerToMap(PlayerData& player, const XML_Map& map) {
    player.rageCurrent = 0;
    const Ref<CharAnimator> controller = player.objectData->animator;
    if (controller) controller->StopSkill();

    if (map.map_sub_type == "mst_guild_raid_dungeon") {
        player.isPartyAttack = false;
        player.isGuildAttack = false;
        player.SendPkState(false);
    } else if (map.map_sub_type == "mst_castle") {
        QuestManager::instance->runningPlayerTask = nullptr;
        if (controller) controller->StopQuest();
        if (controller) controller->StopMoveTarget();
    }
}

void PlaceBody(const PlayerData& player, const ObjectData& object) {
    const Vec3 position = GroundAt(object.orgPos.pos).value_or(object.orgPos.pos);
    object.gameObject->SetPosition(position);
    object.animator->MovePos(position);
    object.animator->StartShow();
    if (player.guardianObject) player.guardianObject->SetPosition(position);
    // The camera stands behind him there at once, as after a load: followed over the ground between, as a walk is, it
    // would glide, and the camera that follows him round would turn with him.
    const Ref<FreeLockGameCamera>& camera = FreeLockGameCamera::instance;
    if (camera && camera->freeLookRig) camera->freeLookRig->Settle();
}

// Within one scene there is nothing to load, so the teleport ends here, and its row with it: the next load is not to
// face by it.
void ArriveInSameScene(PlayerData& player, const XML_Map& map) {
    ObjectManager::instance->tempTeleportIndex = 0;
    if (map.type == "instance" && HalcyraManager::instance) HalcyraManager::instance->currMapID = map.index;
    Network_Send::instance->SetSingleMode(map.IsSinglePlay());

    const ObjectData& object = *player.objectData;
    if (object.animator) PlaceBody(player, object);
    ObjectManager::instance->RemoveObjectAll();
    Network_Send::instance->C2G_Teleport_Packet(1, Truncate(object.orgPos.pos.y * 100), player.channel);
    HalcyraManager::FinishTownRevivalInPlace(player, *player.objectData);
    if (object.animator && object.animator->networkObjectPC) object.animator->networkObjectPC->isPause = false;
}

}  // namespace

void Network_Recv::G2C_R_Teleport_Packet(PacketReader& packet) {
    const int mapIndex = packet.ReadByte();
    const Vec3 position = packet.ReadPosition();
    const int facing = packet.ReadShort();
    const uint8_t channel = packet.ReadByte();
    packet.ReadByte();

    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !player->objectData) throw BadPacket("a teleport outside the world");
    const auto from = GetTable<XML_Map_Table>()->Find(player->nMapID());
    const auto to = GetTable<XML_Map_Table>()->Find(mapIndex);
    if (!to) throw BadPacket(Format("a teleport to the unknown map {0}", mapIndex));
    // A scene whose content is picked by map (the dungeon modes) is loaded again for another of its maps, or the old
    // map's mode would run on in the new one.
    const bool picksByMap = DungeonModes::instance && from && from->index != to->index;
    const bool isSameScene = from && from->scene == to->scene && !picksByMap;

    WorldAnnouncements::TeleportBegins();
    player->channel = channel;
    player->objectData->orgPos.pos = position;
    player->objectData->orgPos.setAngle(facing);
    FitPlayerToMap(*player, *to);

    WorldAnnouncements::HudFitsMap(*to, isSameScene);
    if (isSameScene) ArriveInSameScene(*player, *to);

    // In this order: a teleport to another scene starts loading the player's map at once.
    player->SetMapID(mapIndex);
    if (HalcyraManager::instance) HalcyraManager::instance->SetTeleport(!isSameScene);

    WorldAnnouncements::Teleported(*to, isSameScene);
}

}  // namespace halcyra
