/*
 * Builds the account's list of characters and later ties one of them to an object in the world.
 * G2C_MyPcInfo_Packet reads the list, replaces the registered players with it and notes who logged
 * in last. G2C_R_Load_Packet depends on that list, since it looks the character up by id; it then
 * registers the object, clears what an earlier play left and restores what passive skills grant.
 * Both handlers keep their results in ObjectManager.
 */
#include "app/account_events.h"
#include "app/halcyra_manager.h"
#include "base/log.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_recv.h"
#include "net/network_recv/world_announcements.h"
#include "net/packet_reader.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Where the server has put the chosen character.
struct Entry {
    // Names the object in the world, while characterId names the player record from the list.
    int objectId = 0;
    int characterId = 0;
    int mapId = 0;
    Vec3 position;
    float facing = 0;
};

Shared<ItemData> ReadWornItem(PacketReader& packet) {
    const auto item = MakeShared<ItemData>(packet.ReadInt32());
    item->itemEnchat_Level = packet.ReadByte();
    item->SetInventory(IT_WEAR);
    return item;
}

Shared<PlayerData> ReadCharacter(PacketReader& packet) {
    const auto player = MakeShared<PlayerData>();
    player->szName = packet.ReadString();
    player->nPID = packet.ReadInt32();
    player->nAdmin = packet.ReadByte();
    player->charType.byRealm = packet.ReadByte();
    player->charType.byRace = packet.ReadByte();
    player->charType.byGander = packet.ReadByte();
    player->charType.byClass = packet.ReadByte();
    player->charType.byShape = packet.ReadByte();
    player->nLevel = packet.ReadByte();
    player->exp = packet.ReadLong();
    player->curHP = packet.ReadInt32();
    player->maxHP = packet.ReadInt32();
    player->curMP = packet.ReadInt32();
    player->maxMP = packet.ReadInt32();
    player->SetMapID(packet.ReadByte());
    player->nLoginTime = packet.ReadLong();
    player->combatPoint = packet.ReadInt32();
    player->Tutorial = packet.ReadByte();
    // The count comes first, then five bytes for each item, so three worn items take 15 bytes
    // before GID.
    for (int worn = packet.ReadByte(); worn > 0; --worn) player->activeItemList.push_back(ReadWornItem(packet));
    player->GID = packet.ReadInt32();
    player->G_Name = packet.ReadString();
    player->G_Mark = packet.ReadInt32();
    player->G_Rank = packet.ReadInt32();
    return player;
}

void CompleteOwnCharacter(PlayerData& player) {
    player.isMyPlayer = true;
    // The list still has the figure from before the character was last played.
    if (player.szName == HalcyraManager::instance->restartCharName) {
        player.combatPoint = static_cast<int>(HalcyraManager::instance->restartCombatPoint);
    }
    // The packet does not carry the normal attacks, so they are gathered from the skill table by
    // class, in table order.
    for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
        if (skill.class_type == player.charType.byClass && skill._default == XML_Skill::kNormalAttack) {
            player.normalAttackList.push_back(skill.index);
        }
    }
}

Entry ReadEntry(PacketReader& packet) {
    Entry entry;
    entry.objectId = packet.ReadInt32();
    entry.characterId = packet.ReadInt32();
    entry.mapId = packet.ReadByte();
    entry.position = packet.ReadPosition();
    entry.facing = packet.ReadFacing();
    return entry;
}

// With currMapID 4, an entry on map 7 only raises isReLoading and leaves the player's map alone;
// with currMapID 0 or 7 the map is stored at once.
void NoteMap(PlayerData& player, int mapId) {
    HalcyraManager& manager = *HalcyraManager::instance;
    if (manager.currMapID != 0 && manager.currMapID != mapId) {
        manager.isReLoading = true;
    } else {
        player.SetMapID(mapId);
    }
}

Shared<ObjectData> RegisterOwnObject(const Shared<PlayerData>& player, const Entry& entry) {
    ObjectManager& registry = *ObjectManager::instance;
    // This lookup goes through the player of the previous load, so it must come before
    // registry.playerData is replaced below.
    Shared<ObjectData> object = registry.playerData ? registry.GetObject(registry.playerData->nOID) : nullptr;
    // Only the character's own object is taken over: a monster that the map placed may hold an id that the server
    // gives out later.
    if (!object || object->nPID != entry.characterId) object = MakeShared<ObjectData>();
    object->isNetworkObject = true;
    object->nOID = entry.objectId;
    object->nPID = entry.characterId;
    // Whoever names the object by its record reads the character's name there, as for every other player.
    object->szName = player->szName;
    object->orgPos.pos = entry.position;
    object->orgPos.rot = FromYaw(entry.facing);

    registry.AddObject(entry.objectId, object);
    registry.playerData = player;
    registry.playerUID = entry.characterId;
    object->SetPlayerData(player);
    player->objectData = object;
    return object;
}

void ForgetEarlierPlay(PlayerData& player) {
    player.rageCurrent = 0;
    player.isinititem = false;
    player.itemList.clear();
    std::ranges::fill(player.itemBaseSlot, 0);
    ObjectManager::instance->SystemGuideList.clear();
    ClientAchievementManager::instance->DataClear();
    if (GuildManager::isInstance) GuildManager::isInstance->Clear();
}

// The value is assigned, not added, so loading the same character again does not pile it up. A
// skill or level without a table row is passed over.
void RestoreExtraTargets(PlayerData& player) {
    for (const auto& [index, level] : player.PassiveSkillList) {
        const Row<XML_Skill> skill = GetTable<XML_Skill_Table>()->Find(index);
        const Row<XML_Level_Info> info = skill ? skill->getLevelInfo(level) : nullptr;
        if (!info) continue;
        for (const XML_Passive& passive : info->Passives()) {
            if (passive.attr_type[0] == "a_target_count_inc") player.target_count_inc = passive.value[0];
        }
    }
}

}  // namespace

void Network_Recv::G2C_MyPcInfo_Packet(PacketReader& packet) {
    packet.Skip(sizeof(uint8_t) + sizeof(int64_t));
    std::vector<Shared<PlayerData>> characters(packet.ReadByte());
    // All records are read before the registry is emptied, so a packet that ends early leaves the
    // old list in place.
    for (Shared<PlayerData>& character : characters) character = ReadCharacter(packet);

    ObjectManager& registry = *ObjectManager::instance;
    registry.RemovePlayerAll();
    // Starting at -1 lets a login time of 0 count. The comparison is strict, so for times 0, 50
    // and 50 the second character is chosen; an empty list leaves playerUID as it was.
    int64_t latestLogin = -1;
    for (const Shared<PlayerData>& character : characters) {
        CompleteOwnCharacter(*character);
        if (character->nLoginTime > latestLogin) {
            latestLogin = character->nLoginTime;
            registry.playerUID = character->nPID;
        }
        registry.AddPlayer(character->nPID, character);
    }
    CommonUtil::SendMSG(Messages::OnRecvPlayerSlot);
    WorldAnnouncements::GuardianChanged();
    HalcyraManager::instance->StartClientPingCheck();
}

void Network_Recv::G2C_R_Load_Packet(PacketReader& packet) {
    LogDebug("Load!");
    const Entry entry = ReadEntry(packet);
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(entry.characterId);
    // Thrown before anything has changed, so an unknown id leaves the current play as it is.
    if (!player) throw BadPacket(Format("the account has no character {0}", entry.characterId));

    player->nOID = entry.objectId;
    NoteMap(*player, entry.mapId);
    const Shared<ObjectData> object = RegisterOwnObject(player, entry);
    ForgetEarlierPlay(*player);
    RestoreExtraTargets(*player);
    // Without a row for this class and race the object keeps the height it has.
    if (const auto body = GetTable<XML_Char_Table>()->Find(player->charType.byClass, player->charType.byRace)) {
        object->objHeight = body->dmguiheight;
    }

    HalcyraManager& manager = *HalcyraManager::instance;
    manager.LoadCounterAttack();
    manager.LoadUsedPotion();
    manager.LoadShowTargetUI();
    // Runs once the player, its object and the saved settings are in place, so the callback can
    // use them.
    manager.callback_EnterGame();
    SendAccountEvent("CharLogin", {{"PID", std::to_string(entry.characterId)}});
}

}  // namespace halcyra
