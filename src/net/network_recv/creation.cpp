/*
 * Turns the packets that create and remove players and NPCs into entries of the object registry
 * and bodies in the scene. A creation is read to its end, in wire order, before anything is
 * registered, and the body is built only after the registration. Both kinds share the reading and
 * applying of position, health, speeds and state. They differ on repetition: a player who is
 * created again is thrown away and rebuilt, while a known NPC is refreshed and shown again.
 * Removal fits this, since ordinary NPCs are hidden and only castle objects leave the registry.
 */
#include <vector>

#include "base/numbers.h"
#include "characters/char_animator.h"
#include "data/tables/char_tables.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "engine/scene/node.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/world/world_packets.h"
#include "presentation/effects/char_events.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

// Compared with the distance between the local player and a new NPC; at exactly 20 the summon
// effect is already left out.
constexpr float kSummonEffectRange = 20;
constexpr const char* kGateBreakEffect = "Assets/Design/Fx/Prefabs/Hit_Eff/warfare_castle_door_Hit_ray.prefab";
constexpr const char* kCrystalBreakEffect = "Assets/Design/Fx/Prefabs/Hit_Eff/warfare_crystal_ray_Hit.prefab";

// The fields that the creation of a player and of an NPC have in common.
struct Appearance {
    Vec3 position;
    int facing = 0;
    int hp = 0;
    int maxHp = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    uint64_t state = 0;
};

// The order of the reads is the wire layout. Each read moves the packet on, so swapping two of
// them would garble every field that follows.
Appearance ReadAppearance(PacketReader& packet) {
    Appearance appearance;
    appearance.position = packet.ReadPosition();
    appearance.facing = packet.ReadShort();
    appearance.hp = packet.ReadInt32();
    appearance.maxHp = packet.ReadInt32();
    appearance.moveSpeed = packet.ReadShort();
    appearance.attackSpeed = packet.ReadShort();
    appearance.state = packet.ReadLong();
    return appearance;
}

std::vector<sBuffPacket> ReadBuffs(PacketReader& packet) {
    // One count byte sizes the list, so a packet brings at most 255 buffs, and a count of 0 gives
    // an empty list.
    std::vector<sBuffPacket> buffs(packet.ReadByte());
    for (sBuffPacket& buff : buffs) buff = sBuffPacket::Read(packet);
    return buffs;
}

void ApplyCondition(const Appearance& appearance, ObjectData& object) {
    object.status.base.max_hp = appearance.maxHp;
    object.status.cur_hp = appearance.hp;
    object.status.base.move_speed = appearance.moveSpeed;
    object.status.base.attack_speed = appearance.attackSpeed;
    object.SetGState(appearance.state);
    // Also for an object that comes back, or its last death would still count.
    object.serverState = object.waitState = appearance.state;
    // Taken last, once health and state hold the packet's values, so that isDead() is not asked
    // about older ones.
    object.state.isDead = object.isDead();
}

// The server's height counts only where the map has no ground.
Shared<ObjectData> MakeObject(int oid, const Appearance& appearance) {
    auto object = MakeShared<ObjectData>();
    object->isNetworkObject = true;
    object->nOID = oid;
    object->orgPos.pos = appearance.position;
    if (const auto ground = GroundAt(appearance.position)) {
        // Only the height is replaced, cut to two decimals: 12.347 becomes 1234 and then 12.34.
        object->orgPos.pos.y = static_cast<float>(Truncate(ground->y * 100)) * 0.01f;
    }
    object->orgPos.setAngle(appearance.facing);
    ApplyCondition(appearance, *object);
    return object;
}

// A player as the packet describes it, not yet registered.
struct NewPlayer {
    // Made together with the struct, so each NewPlayer owns a fresh PlayerData and ReadPlayer can
    // dereference it without a check.
    Shared<PlayerData> player = MakeShared<PlayerData>();
    std::vector<sBuffPacket> buffs;
    // Kept apart from the player because BuildPlayer has to set it in two steps around the buffs.
    int guardianIndex = 0;
};

ItemList ReadWornItems(PacketReader& packet) {
    // The count creates empty pointers; the loop must give every one an item before the list is
    // handed on.
    ItemList items(packet.ReadByte());
    for (Shared<ItemData>& item : items) {
        item = MakeShared<ItemData>(packet.ReadInt32());
        item->itemEnchat_Level = packet.ReadByte();
        item->SetInventory(IT_WEAR);
    }
    return items;
}

// Touches no registry, so the caller can still drop the result after looking at its IDs.
NewPlayer ReadPlayer(PacketReader& packet) {
    NewPlayer read;
    PlayerData& player = *read.player;
    player.nOID = packet.ReadInt32();
    player.nPID = packet.ReadInt32();
    player.szName = packet.ReadString();
    player.charType.byRealm = packet.ReadByte();
    player.charType.byRace = packet.ReadByte();
    player.charType.byGander = packet.ReadByte();
    player.charType.byClass = packet.ReadByte();
    player.charType.byShape = packet.ReadByte();
    // Held back in a local, since the object that carries the level is not made until the next
    // statement.
    const int level = packet.ReadByte();
    // The appearance is read as an argument here, which keeps its place on the wire between the
    // level and the worn items. It also needs nOID, read above.
    player.objectData = MakeObject(player.nOID, ReadAppearance(packet));
    player.activeItemList = ReadWornItems(packet);
    read.buffs = ReadBuffs(packet);
    read.guardianIndex = packet.ReadInt32();
    player.SetGuardianLevel(packet.ReadInt32());
    player.pkp_grade = packet.ReadByte();

    ObjectData& object = *player.objectData;
    object.status.cur_mp = packet.ReadInt32();
    object.status.base.max_mp = packet.ReadInt32();
    player.GID = packet.ReadInt32();
    player.G_Mark = packet.ReadInt32();
    player.G_Name = packet.ReadString();
    player.G_Rank = packet.ReadInt32();

    // The object repeats the player's identity, so code that holds only the object can still tell
    // whose it is.
    object.nPID = player.nPID;
    object.szName = player.szName;
    object.status.level = level;
    return read;
}

// The parameter is const, but the player behind its pointer is not, and this fills it in. It
// expects the objectData that ReadPlayer has set.
void BuildPlayer(const NewPlayer& read) {
    PlayerData& player = *read.player;
    ObjectData& object = *player.objectData;
    // Walking and running both start from the class table's base speed; the speed from the packet
    // stays in status.base.move_speed.
    object.runSpeed = object.walkSpeed = GetTable<XML_ClassDataTable>()->getMoveSpeed_Base(player.charType.byClass);
    if (const auto body = GetTable<XML_Char_Table>()->Find(player.charType.byClass, player.charType.byRace)) {
        object.objHeight = body->dmguiheight;
        object.bodyFilePath = body->path;
    }
    // The game object comes before the buffs and the model after them. Without a table row the
    // path stays empty and neither is made, yet the buffs and the guardian are still applied.
    if (!object.bodyFilePath.empty()) object.MakeGameObject();

    // A transformation buff must know the guardian, but the guardian is summoned only if there is no such buff.
    player.setGuardian_Index(read.guardianIndex);
    for (const sBuffPacket& buff : read.buffs) buff.AddTo(object);
    // Back to 0, so that ChangeGuardian starts from no guardian and not from the index lent to the
    // buffs.
    player.setGuardian_Index(0);
    player.ChangeGuardian(read.guardianIndex);

    // Can be decided only now: the buffs above may have set BSF_TRANSFORM, and then the usual
    // model is not made.
    if (!object.bodyFilePath.empty() && !object.HasBuffState(BSF_TRANSFORM)) object.MakeModel();
}

bool IsSkillObject(const XML_Npc& row) {
    return row.hclass == "object" && (row.lclass == "object_skill" || row.lclass == "object_function_skill");
}

void ApplyRow(const XML_Npc& row, ObjectData& npc) {
    npc.szName = row.name_index;
    npc.canrot = row.lclass != "monsters_fix" && row.lclass != "killbuff_monster_guild_raid";
    // The table holds speeds in tenths, so 35 becomes 3.5. The cast comes before the division, or
    // the fraction would be lost.
    npc.walkSpeed = static_cast<float>(row.move_speed_base_walk) / 10;
    npc.runSpeed = static_cast<float>(row.move_speed_base_run) / 10;
    npc.objHeight = row.dmguiheight;
    npc.status.level = row.level;
    npc.status.base.accuracy = row.accuracy;
    npc.expUp = row.expup;
    // The table's scale is in percent: 150 gives 1.5.
    npc.orgPos.scale = Vec3(static_cast<float>(row.scale) / 100);
    npc.MonsterType = row.boss;
    npc.isBossMonster = row.boss == static_cast<int>(MONSTERTYPE::BOSS);

    // One call sets exactly one of the three flags. For hclass "object" only the skill classes
    // count as objects and nclass is ignored; for other classes nclass 1 decides. An "object" row
    // with another lclass therefore becomes a monster and gets a castle type from that lclass.
    if (row.hclass == "npc") {
        npc.isNPC = true;
    } else if (row.hclass == "object" ? IsSkillObject(row) : row.nclass == 1) {
        npc.isObject = true;
    } else {
        npc.isMonster = true;
        if (row.hclass == "object") npc.castleObjectType = CommonUtil::stringToCastleObject(row.lclass);
    }
}

// A skill object may look different to those outside its owner's party.
const std::string& ModelPathOf(const XML_Npc& row, const ObjectData& npc) {
    // The result refers into the row, so it must not outlive it. An owner that can no longer be
    // locked counts as none and gives the ordinary path.
    const Shared<ObjectData> owner = npc.ownerObjData.Lock();
    if (!IsSkillObject(row) || row.other_path.empty() || !owner || owner->IsLocalPlayer()) return row.path;
    return LocalPlayer() && LocalPlayer()->CheckPartyMember(owner->nPID) ? row.path : row.other_path;
}

void BuildNpc(ObjectData& npc) {
    // Stays as the name when the table has no row for charID; such an NPC gets no body either.
    npc.szName = "NPC";
    const auto row = GetTable<XML_Npc_Table>()->Find(npc.charID);
    if (!row) return;
    ApplyRow(*row, npc);

    const std::string& path = ModelPathOf(*row, npc);
    if (path.empty()) return;
    const Ref<Node> local = ObjectManager::instance->playerGameObject();
    // Distance decides only about the summon effect; the body is made either way. Without a local
    // player's node nothing counts as near.
    const bool isNear = local && Distance(local->Position(), npc.orgPos.pos) < kSummonEffectRange;
    npc.MakeGameObject(path, isNear ? row->summon_effect : "");
}

// The effect stays behind in the world when the object goes.
void PlayBreakEffect(const ObjectData& object) {
    const CASTLE_OBJECT_INDEX type = object.castleObjectType;
    // Relies on the enum's order: gates first, then ruin balls, then guard balls, without other
    // kinds between. The game object is needed as the place for the effect.
    if (type < COI_CASTLE_GATE_MIN || type > COI_GUARD_BALL_MAX || !object.gameObject) return;
    const auto record = GuildManager::instance->GetCastle_cObjDataByType(type);
    const Shared<ObjectData> local = LocalObject();
    if (!record || record->destoryed != 1 || !local || !local->animator || !local->animator->charEvent()) return;

    const bool isGate = type < COI_RUIN_BALL_MIN;
    // Created through the local player's events, not through the object, which the caller removes
    // right afterwards.
    const Ref<Node> effect = local->animator->charEvent()->CreateEffectObj(
        isGate ? kGateBreakEffect : kCrystalBreakEffect, false, nullptr, 0, false);
    if (effect) CommonUtil::LeaveAt(effect, object.gameObject, isGate ? 180 : 0);
}

}  // namespace

void Network_Recv::G2C_R_CreatePc_Packet(PacketReader& packet) {
    const Shared<PlayerData> local = LocalPlayer();
    // On such a map the packet is dropped unread, so no other players appear there.
    if (local && local->currentMapSubType == "mst_quest") return;

    const NewPlayer read = ReadPlayer(packet);
    const PlayerData& player = *read.player;
    // Either ID is enough to recognise the player's own character. This must come before the
    // removals below, which would otherwise take him out of the registry.
    if (local && (player.nPID == local->nPID || player.nOID == local->nOID)) return;
    player.objectData->isPlayerFriendMember = local && local->CheckMyFriend(player.nPID);

    // A repeated creation must not leave the earlier body standing.
    ObjectManager& registry = *ObjectManager::instance;
    // Players are registered by nPID and their objects by nOID, so both entries have to be cleared
    // and set again.
    registry.RemovePlayer(player.nPID);
    registry.RemoveObject(player.nOID);
    registry.AddPlayer(player.nPID, read.player);
    registry.AddObject(player.nOID, player.objectData);
    BuildPlayer(read);
}

void Network_Recv::G2C_R_CreateNpc_Packet(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int npcIndex = packet.ReadInt32();
    // The value is not used, but it has to be read to reach the fields behind it.
    packet.ReadInt32();
    const Appearance appearance = ReadAppearance(packet);
    packet.ReadByte();
    const int ownerOID = packet.ReadInt32();
    const std::vector<sBuffPacket> buffs = ReadBuffs(packet);
    // This byte may be absent at the end of the packet, and then counts as 0.
    const uint8_t createFlag = packet.IsEOF() ? 0 : packet.ReadByte();

    ObjectManager& registry = *ObjectManager::instance;
    const Shared<ObjectData> known = registry.GetObject(oid);
    const Shared<ObjectData> npc = known ? known : MakeObject(oid, appearance);
    npc->createFlag = createFlag;
    // Set before BuildNpc, because the choice of the model path looks at the owner.
    npc->SetOwnerID(ownerOID);
    if (known) {
        npc->orgPos.pos = appearance.position;
        npc->orgPos.setAngle(appearance.facing);
        ApplyCondition(appearance, *npc);
        // Only an inactive body is put at the new place; one that is already active is not moved
        // here.
        if (npc->gameObject && !npc->gameObject->ActiveSelf()) {
            npc->gameObject->SetPosition(GroundAt(appearance.position).value_or(appearance.position));
            npc->gameObject->SetRotation(npc->orgPos.rot);
        }
        registry.ShowObject(oid);
    } else {
        // BuildNpc finds its table row by charID, so this has to be set first.
        npc->charID = npc->npcindex = npcIndex;
        registry.AddObject(oid, npc);
        BuildNpc(*npc);
    }
    for (const sBuffPacket& buff : buffs) buff.AddTo(*npc);
}

void Network_Recv::G2C_R_RemovePc_Packet(PacketReader& packet) {
    ObjectManager::instance->RemoveObject(packet.ReadInt32());
}

void Network_Recv::G2C_R_RemoveNpc_Packet(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
    // Hiding is the counterpart of ShowObject in G2C_R_CreateNpc_Packet, which reuses an object it
    // still finds under the same ID.
    if (!object || object->castleObjectType == COI_NONE) {
        ObjectManager::instance->HideObject(oid);
        return;
    }
    // Has to run before the removal, as it takes its place from the object's body.
    PlayBreakEffect(*object);
    ObjectManager::instance->RemoveObject(oid);
}

}  // namespace halcyra
