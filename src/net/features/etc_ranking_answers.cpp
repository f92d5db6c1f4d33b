// The etc answers that bring other players: arena and honor-tower opponents, one player's whole record, a target's
// character sheet, and the rankings.
#include "data/records/members.h"
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "net/features/etc_announcements.h"
#include "net/features/etc_answers.h"
#include "net/features/item_record.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

// The answer to a request for a whole record repeats this type, and RecordFor uses it to choose
// the list in which the record is kept.
enum REQUEST_PLAYER_ALL_INFO_TYPE { RPAIT_DEFAULT, RPAIT_PVP, RPAIT_INFINITY_HONNOR };

// Ids above this name the ready-made opponents of the dummy table.
constexpr int kLastRealPlayerID = 100000000;
// The most floors that HonorOpponents builds; a shorter dummy table gives a lower tower.
constexpr size_t kHonorFloors = 60;
// Gear that the client makes up itself has no uid from an answer, so it gets these negative ones,
// different for weapon and costume.
constexpr int64_t kWeaponUID = -100;
constexpr int64_t kCostumeUID = -101;

// Without a local player no id counts as local.
bool IsLocal(int pid) {
    const Shared<PlayerData> local = LocalPlayer();
    return local && local->nPID == pid;
}

// A player is a pair of records that point at each other, and both hold the id and the name. Code
// that renames such a player later has to set both names, as the dummy paths below do.
Shared<PlayerData> MakePlayer(int pid, std::string name, int byClass, int level) {
    auto player = MakeShared<PlayerData>();
    auto object = MakeShared<ObjectData>();
    player->nPID = object->nPID = pid;
    player->szName = object->szName = std::move(name);
    player->charType.byClass = static_cast<uint8_t>(byClass);
    object->status.level = level;
    player->objectData = object;
    object->SetPlayerData(player);
    return player;
}

// The order of the reads is the layout of the message: 31 Int32 values, shared by the whole record
// and the target's sheet. The flat increases go to the status itself and the rest to its base.
// Adding, dropping or moving a read would shift every field after it, including the item list that
// follows.
void ReadStats(PacketReader& packet, CharacterStatus& status) {
    BaseStats& base = status.base;
    base.max_hp = packet.ReadInt32();
    base.max_mp = packet.ReadInt32();
    base.hp_absorb = packet.ReadInt32();
    base.mp_absorb = packet.ReadInt32();
    base.move_speed = packet.ReadInt32();
    base.attack_speed = packet.ReadInt32();
    base.physical_dmg = packet.ReadInt32();
    status.physical_dmg_inc = packet.ReadInt32();
    base.physical_dmg_per = packet.ReadInt32();
    base.magic_dmg = packet.ReadInt32();
    status.magic_dmg_inc = packet.ReadInt32();
    base.magic_dmg_per = packet.ReadInt32();
    base.physical_ac = packet.ReadInt32();
    status.physical_ac_inc = packet.ReadInt32();
    base.physical_ac_per = packet.ReadInt32();
    base.magic_ac = packet.ReadInt32();
    status.magic_ac_inc = packet.ReadInt32();
    base.magic_ac_per = packet.ReadInt32();
    base.dmg_all_per = packet.ReadInt32();
    base.dmg_all_reduced_per = packet.ReadInt32();
    base.critical_prob = packet.ReadInt32();
    base.critical_prob_resist = packet.ReadInt32();
    base.critical_dmg = packet.ReadInt32();
    base.critical_dmg_resist = packet.ReadInt32();
    base.accuracy = packet.ReadInt32();
    base.dodge = packet.ReadInt32();
    base.hp_recovery = packet.ReadInt32();
    base.mp_recovery = packet.ReadInt32();
    base.gold_inc = packet.ReadInt32();
    base.exp_inc = packet.ReadInt32();
    base.skill_cooltime_dec = packet.ReadInt32();
}

// A stat and its percentage, as the dummy table gives them.
int Boosted(int value, int percent) {
    // A percentage equal to kFullRate doubles the value, and half of kFullRate turns 200 into 300.
    // The product is formed in float, so it cannot overflow an int, but a float holds whole
    // numbers exactly only up to 16777216. The cast of kFullRate also keeps the division from
    // being a whole-number one.
    return value + Truncate(static_cast<float>(value) * static_cast<float>(percent) / static_cast<float>(kFullRate));
}

// Copies the row's stats over those of the player, including level and combat points, so values
// that should outlive it must be set after the call. Name, class, gear and skills are left to the
// caller.
void ApplyDummy(const XML_DummyPlayer& row, PlayerData& player) {
    CharacterStatus& status = player.objectData->status;
    BaseStats& base = status.base;
    status.pvp_rank = row.rank;
    player.combatPoint = row.combat_point;
    status.pvp_score = row.score;
    status.level = row.level;
    base.move_speed = row.move_speed;
    base.attack_speed = row.attack_speed;
    base.dmg_all_per = row.dmg_all_per;
    base.dmg_all_reduced_per = row.dmg_all_reduced_per;
    base.hp_absorb = row.hp_absorb;
    base.mp_absorb = row.mp_absorb;
    base.critical_prob = row.critical_prob;
    base.critical_prob_resist = row.critical_prob_resist;
    base.critical_dmg = row.critical_dmg;
    base.critical_dmg_resist = row.critical_dmg_resist;
    base.accuracy = row.accuracy;
    base.dodge = row.dodge;
    base.hp_recovery = row.recovery_hp;
    base.mp_recovery = row.recovery_mp;
    base.gold_inc = row.gold_inc;
    base.exp_inc = row.exp_inc;
    base.skill_cooltime_dec = row.skill_cooltime_dec;
    base.physical_dmg_per = row.physical_dmg_per;
    base.magic_dmg_per = row.magic_dmg_per;
    base.physical_ac_per = row.physical_ac_per;
    base.magic_ac_per = row.magic_ac_per;
    base.max_hp_per = row.max_hp_per;
    base.max_mp_per = row.max_mp_per;
    // These six stats are stored with their percentage already worked in, while the percentages
    // themselves were stored above as well. The stats that a message brings are stored as they
    // come, without this step.
    base.physical_dmg = Boosted(row.physical_dmg, row.physical_dmg_per);
    base.magic_dmg = Boosted(row.magic_dmg, row.magic_dmg_per);
    base.physical_ac = Boosted(row.physical_ac, row.physical_ac_per);
    base.magic_ac = Boosted(row.magic_ac, row.magic_ac_per);
    base.max_hp = Boosted(row.max_hp, row.max_hp_per);
    base.max_mp = Boosted(row.max_mp, row.max_mp_per);
}

void Wear(PlayerData& player, int index, int64_t uid, int enchant) {
    auto item = MakeShared<ItemData>(index);
    item->itemUID = uid;
    item->slotNum = 0;
    item->SetInventory(0);
    // The enchant level is held in eight bits, so a table value above 255 would wrap; 256 would
    // become 0.
    item->itemEnchat_Level = static_cast<uint8_t>(enchant);
    // Items are appended without looking for one already worn, so callers start from a player with
    // no gear.
    player.activeItemList.push_back(item);
}

void WearDummyGear(const XML_DummyPlayer& row, PlayerData& player) {
    // Zero or less in the table means that the dummy has no such item. Weapon and costume share
    // the row's one enchant level.
    if (row.weapon > 0) Wear(player, row.weapon, kWeaponUID, row.enchant);
    if (row.costume > 0) Wear(player, row.costume, kCostumeUID, row.enchant);
}

// Null means that the table is not loaded or has no such row; callers treat both alike.
Row<XML_DummyPlayer> FindDummy(int pid) {
    const auto table = GetTable<XML_DummyPlayer_Table>();
    return table ? table->FindByPid(pid) : nullptr;
}

// --- One player's whole record ---

Shared<PlayerData> FindIn(const std::vector<Shared<PlayerData>>& list, int pid) {
    const auto found = std::ranges::find(list, pid, [](const Shared<PlayerData>& p) { return p->nPID; });
    return found == list.end() ? nullptr : *found;
}

// Arena and honor records are only looked up, so their opponent lists must have arrived first. For
// RPAIT_DEFAULT an unknown player is created on the spot. An unknown type gives null, as does a
// missing local player or manager where one is needed.
Shared<PlayerData> RecordFor(int type, int pid) {
    const Shared<PlayerData> local = LocalPlayer();
    if (type == RPAIT_PVP) return local ? FindIn(local->playerListByPVP, pid) : nullptr;
    if (type == RPAIT_INFINITY_HONNOR) return local ? FindIn(local->playerListByHonor, pid) : nullptr;
    if (type != RPAIT_DEFAULT || !ObjectManager::instance) return nullptr;
    auto& others = ObjectManager::instance->otherPlayerList;
    if (const Shared<PlayerData>* found = others.Find(pid)) return *found;
    auto player = MakeShared<PlayerData>();
    auto object = MakeShared<ObjectData>();
    player->objectData = object;
    object->SetPlayerData(player);
    // The new record joins the list while still empty; PlayerRecord fills it through the same
    // pointer that is returned here.
    others.Add(pid, player);
    return player;
}

void ReadWornItems(PacketReader& packet, PlayerData& player) {
    const int count = packet.ReadByte();
    std::vector<ItemRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) records.push_back(ItemRecord::Read(packet, ItemRecord::Sockets::Present));
    // The old gear goes once the whole new list has been read, and is replaced, not added to, so a
    // repeated answer does not double the items.
    player.activeItemList.clear();
    for (const ItemRecord& record : records) {
        auto item = MakeShared<ItemData>(record.index);
        record.ApplyTo(*item);
        player.activeItemList.push_back(item);
    }
}

void PlayerRecord(PacketReader& packet) {
    const int type = packet.ReadInt32();
    packet.ReadByte();
    const int pid = packet.ReadInt32();
    std::string name = packet.ReadString();
    // A record that the client does not hold has nothing to fill: the rest of the answer is dropped.
    const Shared<PlayerData> player = RecordFor(type, pid);
    // The fields left unread do no harm, because nothing in this handler reads on after the
    // return.
    if (!player) return;
    player->szName = std::move(name);
    player->charType.byClass = packet.ReadByte();
    player->charType.byShape = packet.ReadByte();
    CharacterStatus& status = player->objectData->status;
    status.level = packet.ReadByte();
    player->combatPoint = packet.ReadInt32();
    ReadStats(packet, status);
    ReadWornItems(packet, *player);
    const int skills = packet.ReadByte();
    for (int i = 0; i < skills; ++i) {
        const int index = packet.ReadInt32();
        const int level = packet.ReadByte();
        player->AddToMySkillList(index, level);
    }
    // The message goes out last, when stats, gear and skills are all in place, and carries the
    // filled record. A record of the default type is filled without a message.
    if (type == RPAIT_PVP) CommonUtil::SendMSGObject(Messages::OnRecvPlayerInfo_PVP, player);
    if (type == RPAIT_INFINITY_HONNOR) CommonUtil::SendMSGObject(Messages::OnRecvPlayerInfo_HONNOR, player);
}

// --- Opponent lists ---

struct ListedPlayer {
    // The field order is the wire layout of one entry. The arena ranking uses it too and reads a
    // score after each entry.
    static ListedPlayer Read(PacketReader& packet) {
        ListedPlayer entry;
        entry.pid = packet.ReadInt32();
        entry.name = packet.ReadString();
        entry.byClass = packet.ReadByte();
        entry.level = packet.ReadByte();
        entry.combatPoint = packet.ReadInt32();
        entry.rank = packet.ReadInt32();
        return entry;
    }

    // The rank is left out because each list keeps it in a different field: rankByPVP, rankByHonor
    // or the status's pvp_rank. The caller has to store it.
    Shared<PlayerData> Make() const {
        Shared<PlayerData> player = MakePlayer(pid, name, byClass, level);
        player->combatPoint = combatPoint;
        return player;
    }

    int pid = 0;
    std::string name;
    int byClass = 0;
    int level = 0;
    int combatPoint = 0;
    int rank = 0;
};

std::vector<ListedPlayer> ReadList(PacketReader& packet) {
    // The count is a single byte, so a list holds at most 255 entries. Zero gives an empty list,
    // which the callers handle like any other.
    std::vector<ListedPlayer> list(packet.ReadByte());
    for (ListedPlayer& entry : list) entry = ListedPlayer::Read(packet);
    return list;
}

void ArenaOpponents(PacketReader& packet) {
    const Shared<PlayerData> local = LocalPlayer();
    for (const ListedPlayer& entry : ReadList(packet)) {
        // The player may be in the list that the server sends, but is not an opponent of their
        // own.
        if (IsLocal(entry.pid)) continue;
        const Shared<PlayerData> player = entry.Make();
        player->rankByPVP = entry.rank;
        // The limit itself still counts as a real player: 100000000 is real, 100000001 is a dummy.
        // A dummy without a row keeps what the list said about it and gets no gear.
        if (entry.pid > kLastRealPlayerID) {
            if (const Row<XML_DummyPlayer> row = FindDummy(entry.pid)) {
                // The row's name and class replace those of the list, and ApplyDummy then replaces
                // level and combat points. The rank stored above in rankByPVP stays as the list
                // gave it.
                player->szName = player->objectData->szName = row->name;
                player->charType.byClass = static_cast<uint8_t>(row->_class);
                ApplyDummy(*row, *player);
                WearDummyGear(*row, *player);
            }
        }
        // The list is not cleared between answers, and an opponent already in it keeps the older
        // record, so details that PlayerRecord filled in are not lost. The new record is then
        // simply dropped, and its rank with it.
        if (local && !FindIn(local->playerListByPVP, entry.pid)) local->playerListByPVP.push_back(player);
    }
    EtcAnnouncements::ArenaOpponentsListed();
}

// The items are pairs of item index and uid, and the six skills line up with the first six skill
// levels of a dummy row.
struct ClassKit {
    std::vector<std::pair<int, int64_t>> items;
    std::array<int, 6> skills{};
};

// What a real honor-tower opponent fights with, by class; other classes fight bare.
const ClassKit* KitOf(int byClass) {
    // The position in this array is the class number, so the order matters. It is built on the
    // first call and lives until the program ends, which keeps the returned pointers valid.
    static const std::array<ClassKit, 4> kits{{
        {{{1006, kWeaponUID}, {301, kCostumeUID}}, {4, 5, 6, 7, 8, 9}},
        {{{1212, kWeaponUID}}, {204, 205, 206, 207, 208, 209}},
        {{{1112, kWeaponUID}, {402, kCostumeUID}}, {104, 105, 106, 107, 108, 109}},
        {{{1306, kWeaponUID}}, {304, 305, 306, 307, 308, 309}},
    }};
    // Four kits cover classes 0 to 3; class 4 gives null, and the floor then has neither gear nor
    // skills.
    return byClass >= 0 && byClass < static_cast<int>(kits.size()) ? &kits[byClass] : nullptr;
}

// Each floor takes its id, level and stats from the dummy row. A real opponent adds only name,
// class, rank, combat points and the class kit, so the floor is later found in playerListByHonor
// by the dummy's id and not by the real player's.
Shared<PlayerData> MakeHonorFloor(const XML_DummyPlayer& row, const PlayerData* real) {
    Shared<PlayerData> player = MakePlayer(row.pid, row.name, static_cast<int>(row._class), row.level);
    ApplyDummy(row, *player);
    if (!real) {
        WearDummyGear(row, *player);
        for (size_t i = 0; i < row.skill.size(); ++i) {
            // Skill and level are parallel columns of the row, and an empty skill slot is skipped
            // without shifting the others.
            if (row.skill[i] > 0) player->AddToMySkillList(row.skill[i], row.skill_level[i]);
        }
        return player;
    }
    // This has to follow ApplyDummy, which would otherwise put the row's combat points over the
    // real ones.
    player->szName = player->objectData->szName = real->szName;
    player->charType.byClass = real->charType.byClass;
    player->rankByHonor = real->rankByHonor;
    player->combatPoint = real->combatPoint;
    if (const ClassKit* kit = KitOf(real->charType.byClass)) {
        for (const auto& [index, uid] : kit->items) Wear(*player, index, uid, row.enchant);
        // The skills are the kit's, but their levels are the row's, matched by position, so the
        // strength of a floor depends on the row and not on the opponent who stands there.
        for (size_t i = 0; i < kit->skills.size(); ++i) player->AddToMySkillList(kit->skills[i], row.skill_level[i]);
    }
    return player;
}

void HonorOpponents(PacketReader& packet) {
    const std::vector<ListedPlayer> list = ReadList(packet);
    const Shared<PlayerData> local = LocalPlayer();
    if (ObjectManager::instance) ObjectManager::instance->PowerRankingList.clear();
    if (local) {
        local->playerListByHonor.clear();
        // The rank stays -1 when the answer does not list the player.
        local->rankByHonor = -1;
    }
    std::vector<Shared<PlayerData>> real;
    for (const ListedPlayer& entry : list) {
        if (local && IsLocal(entry.pid)) local->rankByHonor = entry.rank;
        // Called once for each list, so the ranking and the tower work from separate records and a
        // change to one does not show in the other.
        const auto make = [&] {
            Shared<PlayerData> player = entry.Make();
            player->rankByHonor = entry.rank;
            return player;
        };
        if (ObjectManager::instance) ObjectManager::instance->PowerRankingList.push_back(make());
        // The ranking above includes the local player; the tower does not, as nobody fights
        // themselves there.
        if (!IsLocal(entry.pid)) real.push_back(make());
    }
    if (!local) return;

    // One floor for each dummy row, in id order, until the tower is full. The table may hold fewer than a tower's
    // worth, so the search ends with its rows rather than running on for ever.
    std::vector<const XML_DummyPlayer*> dummies;
    if (const auto table = GetTable<XML_DummyPlayer_Table>()) {
        for (const XML_DummyPlayer& row : table->pvpdummy) {
            // Plain pointers into the table's rows are kept, so the table has to stay loaded and
            // unchanged until the floors are built.
            if (row.pid > kLastRealPlayerID) dummies.push_back(&row);
        }
    }
    std::ranges::sort(dummies, {}, &XML_DummyPlayer::pid);
    auto& floors = local->playerListByHonor;
    for (const XML_DummyPlayer* row : dummies) {
        if (floors.size() >= kHonorFloors) break;
        const size_t k = floors.size();
        // Real opponents take the rows with the lowest ids, in the order of the answer, and the
        // remaining rows become pure dummies. Real opponents beyond the number of floors are left
        // out.
        floors.push_back(MakeHonorFloor(*row, k < real.size() ? real[k].Get() : nullptr));
    }
    // Reversing must wait until here, since the loop pairs rows and opponents by the growing size.
    // With 60 floors and 3 real opponents, those built at 0, 1 and 2 end up at 59, 58 and 57, so
    // the first opponent listed stands last.
    std::ranges::reverse(floors);
    CommonUtil::SendMSGObject(Messages::OnRecvPlayerListByHONOR);
    EtcAnnouncements::PowerRankingChanged();
}

// --- A target's character sheet ---

void TargetSheet(PacketReader& packet) {
    packet.ReadInt32();
    // The pair is made for this one sheet and does not enter otherPlayerList, so looking at a
    // player leaves the records of those in the world alone.
    auto object = MakeShared<ObjectData>();
    auto player = MakeShared<PlayerData>();
    player->objectData = object;
    object->SetPlayerData(player);
    packet.ReadInt32();
    object->szName = player->szName = packet.ReadString();
    player->charType.byClass = packet.ReadByte();
    player->charType.byShape = packet.ReadByte();
    object->status.level = packet.ReadByte();
    player->combatPoint = packet.ReadInt32();
    player->GID = packet.ReadInt32();
    player->G_Rank = packet.ReadInt32();
    player->G_Name = packet.ReadString();
    ReadStats(packet, object->status);
    const int items = packet.ReadByte();
    std::vector<ItemRecord> records;
    records.reserve(static_cast<size_t>(items));
    for (int i = 0; i < items; ++i) records.push_back(ItemRecord::Read(packet, ItemRecord::Sockets::Present));
    const int skills = packet.ReadByte();
    for (int i = 0; i < skills; ++i) {
        packet.ReadInt32();
        packet.ReadByte();
    }
    // Each record is copied because the loop changes it before applying it.
    for (ItemRecord record : records) {
        // The sheet shows neither the data word, the transcend bonus nor the sockets.
        record.itemData = 0;
        record.itemTrans_Bonus = 0;
        record.socketContents.reset();
        auto item = MakeShared<ItemData>(record.index);
        record.ApplyTo(*item);
        // The key is taken from the item, so this has to come after ApplyTo. The items go to
        // itemList here, whereas a whole record fills activeItemList.
        player->itemList.Set(item->itemUID, item);
    }
    EtcAnnouncements::TargetSheetArrived(*object);
}

// --- Rankings ---

void ArenaRanking(PacketReader& packet) {
    const int count = packet.ReadByte();
    for (int i = 0; i < count; ++i) {
        const ListedPlayer entry = ListedPlayer::Read(packet);
        const int score = packet.ReadInt32();
        const Shared<PlayerData> player = entry.Make();
        CharacterStatus& status = player->objectData->status;
        status.pvp_rank = entry.rank;
        status.pvp_score = score;
        // The ranking entry is a separate object, so the player's own record has to be updated by
        // hand when they appear in the list. Their score and rank stay as they were when they do
        // not.
        if (const Shared<PlayerData> local = LocalPlayer(); local && local->nPID == entry.pid) {
            local->objectData->status.pvp_rank = entry.rank;
            local->objectData->status.pvp_score = score;
        }
        // Skips just the storing: the loop must go on to read the other entries, any of which may
        // be the local player's.
        if (!ObjectManager::instance) continue;
        auto& ranking = ObjectManager::instance->pvpRankList;
        // A player who moved goes to the end, as a new entry.
        ranking.Remove(entry.pid);
        ranking.Add(entry.pid, player);
    }
    CommonUtil::SendMSGObject(Messages::OnRecvPvPRankInfo);
    EtcAnnouncements::ArenaRankingChanged();
}

void LevelRanking(PacketReader& packet) {
    // The player's own rank comes apart from the rows, so it is known even when they are not among
    // those listed.
    const int ownRank = packet.ReadInt32();
    const int count = packet.ReadByte();
    std::vector<Shared<LevelMember>> members;
    for (int i = 0; i < count; ++i) {
        auto member = MakeShared<LevelMember>();
        member->Rank = packet.ReadInt32();
        member->PID = packet.ReadInt32();
        member->Name = packet.ReadString();
        member->Class = packet.ReadByte();
        member->Level = packet.ReadByte();
        member->Exp = packet.ReadInt32();
        members.push_back(member);
    }
    if (ObjectManager::instance) {
        ObjectManager::instance->MyLevelRanking = ownRank;
        // The new list takes the place of the old one as a whole. The rows are gathered locally
        // first, so the message is read to its end even without a manager.
        ObjectManager::instance->LevelRankingList = std::move(members);
    }
    EtcAnnouncements::LevelRankingChanged();
}

std::vector<RankInfoLevel> ReadWindowRows(PacketReader& packet) {
    // The leading number is not used, but it has to be read to reach the count.
    packet.ReadInt32();
    std::vector<RankInfoLevel> rows(packet.ReadByte());
    // Both window rankings share this row layout of eleven fields; they differ only in the list to
    // which the rows are handed.
    for (RankInfoLevel& row : rows) {
        row.R_Rank = packet.ReadInt32();
        row.R_PID = packet.ReadInt32();
        row.R_Name = packet.ReadString();
        row.R_Class = packet.ReadByte();
        row.R_Level = packet.ReadByte();
        row.R_Exp = packet.ReadInt32();
        row.R_CombatPoint = packet.ReadInt32();
        row.R_GID = packet.ReadInt32();
        row.R_GRank = packet.ReadInt32();
        row.R_GuildName = packet.ReadString();
        row.R_GuildMark = packet.ReadInt32();
    }
    return rows;
}

void WindowLevelRanking(PacketReader& packet) {
    EtcAnnouncements::LevelRankPage(ReadWindowRows(packet));
}

void WindowPowerRanking(PacketReader& packet) {
    EtcAnnouncements::PowerRankPage(ReadWindowRows(packet));
}

// The window's rankings have sub-codes of their own, apart from LevelRanking, so one answer does
// not overwrite the list of another.
const EtcAnswers kAnswers{
    {ETCP_REQUEST_PLAYER_ALL_INFO, &PlayerRecord},
    {ETCP_REQUEST_PLAYER_LIST_BY_PVP, &ArenaOpponents},
    {ETCP_REQUEST_PLAYER_LIST_BY_INFINITY_HONOR, &HonorOpponents},
    {ETCP_REQUEST_TARGET_PLAYER_INFO_ALL, &TargetSheet},
    {ETCP_PVP_REQUEST_RANKING_LIST, &ArenaRanking},
    {ETCP_REQUEST_RANKING_BY_PC_LEVEL, &LevelRanking},
    {ETCP_REQUEST_RANKING_BY_PC_LEVEL_2, &WindowLevelRanking},
    {ETCP_REQUEST_RANKING_BY_PC_COMBAT_POINT_2, &WindowPowerRanking},
};

}  // namespace
}  // namespace halcyra
