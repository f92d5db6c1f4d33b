// The etc answers of the instance modes: entry counts, the start and end of each run, arena standings and rewards,
// and tower floors.
#include <array>

#include "app/sign_in_manager.h"
#include "base/log.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/etc_announcements.h"
#include "net/features/etc_answers.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::ACHIEVEMENT_TYPE;
using TXGameTable::XML_GameData_Table;

// By the kind byte of the wire, from 0.
constexpr std::array<EntranceCount CharacterStatus::*, 10> kEntranceCounts{
    &CharacterStatus::gold_dungeon_entrance_times,
    &CharacterStatus::exp_dungeon_entrance_times,
    &CharacterStatus::day_dungeon_entrance_times,
    &CharacterStatus::equip_dungeon_entrance_times,
    &CharacterStatus::raid_dungeon_entrance_times,
    &CharacterStatus::infinity_tower_dungeon_entrance_times,
    &CharacterStatus::infinity_honor_dungeon_entrance_times,
    &CharacterStatus::pvp_dungeon_entrance_times,
    &CharacterStatus::shadow_dungeon_entrance_times,
    &CharacterStatus::elite_dungeon_entrance_times,
};
// Indexed by the same kind byte as kEntranceCounts and in the same order, but only for the first
// five kinds. Both arrays must keep their order, since the position is the wire value.
constexpr std::array<uint8_t CharacterStatus::*, 5> kEntranceResets{
    &CharacterStatus::gold_dungeon_entrance_init, &CharacterStatus::exp_dungeon_entrance_init,
    &CharacterStatus::day_dungeon_entrance_init,  &CharacterStatus::equip_dungeon_entrance_init,
    &CharacterStatus::raid_dungeon_entrance_init,
};
constexpr int kRaidKind = 4;

void Achieve(ACHIEVEMENT_TYPE type, int needIndex) {
    ClientAchievementManager::instance->CheckAchieveMentList(type, needIndex, 1);
}

// Gives the player's world object, whose status the answers below update, or null while there is
// no object manager. Callers test the result before writing.
Shared<ObjectData> LocalPlayer() {
    return ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
}

// Sets how often one character has entered one kind of instance. The whole body is read before the
// object is looked up, and an unknown object ends the answer without a message.
void UpdateEntranceTimes(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int kind = packet.ReadByte();
    const int count = packet.ReadByte();
    const Shared<ObjectData> object = ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
    if (!object) return;
    // The kind indexes an array of member pointers, so it must be checked against the size: 9 is
    // the last valid kind. A larger one changes no count, yet the message still goes out.
    if (kind < static_cast<int>(kEntranceCounts.size())) (object->status.*kEntranceCounts[kind]).Set(count);
    CommonUtil::SendMSGObject(Messages::OnRecvDungeonInfo);
}

void UpdateEntranceResets(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int kind = packet.ReadByte();
    const int count = packet.ReadByte();
    const Shared<ObjectData> object = ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
    if (!object) return;
    // The same guard with a shorter array: kinds 5 and above have no reset field and leave the
    // status as it is.
    if (kind < static_cast<int>(kEntranceResets.size())) object->status.*kEntranceResets[kind] = count;
    if (kind == kRaidKind) LogDebug("RAID_COUNT == {}", count);
    CommonUtil::SendMSGObject(Messages::OnRecvDungeonInfo);
}

// --- Starts and ends of the runs ---

template <int Skip, int NeedIndex>
void StartRun(PacketReader& packet) {
    // Some starts carry bytes the client has no use for; Skip is their number. StartRun<4, 5>
    // passes over four bytes and counts an entry for achievement index 5.
    packet.Skip(Skip);
    Network_Send::instance->SetSingleMode(true);
    Achieve(ACHIEVEMENT_TYPE::DUNGEON_ENTER, NeedIndex);
}

// These three say nothing more and count the entry before single mode goes on.
template <int NeedIndex>
void StartRunCountingFirst(PacketReader&) {
    // Counts before switching, the reverse of StartRun. Keep the order when merging or changing
    // the two, as the achievement check here runs with single mode not yet set by this answer.
    Achieve(ACHIEVEMENT_TYPE::DUNGEON_ENTER, NeedIndex);
    Network_Send::instance->SetSingleMode(true);
}

// Single mode ends even when there is no menu to show the result in; the two steps are
// independent.
void EndRun(PacketReader&) {
    Network_Send::instance->SetSingleMode(false);
    if (UIGameMenu::instance) UIGameMenu::instance->OpenDungeonResult();
}

// Opens the result while single mode is still on and ends it afterwards, unlike EndRun, so
// whatever opens with the result sees the other mode.
void EndRunShowingFirst(PacketReader&) {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenDungeonResult();
    Network_Send::instance->SetSingleMode(false);
}

// --- The arena ---

void StartDuel(PacketReader&) {
    // Turned off again by EndDuel; the pair must stay balanced on every path through that handler.
    Network_Send::instance->SetSingleMode(true);
    Achieve(ACHIEVEMENT_TYPE::PVP_ENTER, 1);
    SignInManager::AnalyticsEventDungeonStart("pvp");
}

void StoreStanding(CharacterStatus& status, const PvpInfo& info) {
    // A score or place that moved has moved the ranking too, so the next look at it asks afresh instead of showing
    // the ranking from before the duel until its minute is out.
    if ((info.score != status.pvp_score || info.rank != status.pvp_rank) && ObjectManager::instance)
        ObjectManager::instance->pvpRankSendCoolTime = 0;
    // Overwriting starts only here because the comparison above needs the old score and rank.
    // Swapped, the two would always be equal and the cooldown would never be cleared.
    status.pvp_score = info.score;
    status.pvp_daily_score = info.daily_score;
    status.pvp_rank = info.rank;
    status.pvp_rank_total_count = info.rank_total_count;
    status.pvp_tier = info.tier;
    status.pvp_win = info.win;
    status.pvp_draw = info.draw;
    status.pvp_lose = info.lose;
    status.pvp_straight_victory = info.straight_victory;
    status.pvp_reward_tier = info.reward_tier;
}

PvpInfo ReadStanding(PacketReader& packet) {
    PvpInfo info;
    // The order of this list is the wire order, ten numbers in all. Moving a pointer would
    // silently put values in the wrong fields. winCheck is not among them, because only the end of
    // a duel sends it.
    for (int* field : {&info.score, &info.daily_score, &info.rank, &info.rank_total_count, &info.tier, &info.win,
                       &info.draw, &info.lose, &info.straight_victory, &info.reward_tier}) {
        *field = packet.ReadInt32();
    }
    return info;
}

void EndDuel(PacketReader& packet) {
    const uint8_t winCheck = packet.ReadByte();
    // The win byte comes before the standing and so is read first. The record is shared because
    // the result window is given it through Send, while this method goes on using it.
    const auto info = MakeShared<PvpInfo>(ReadStanding(packet));
    info->winCheck = winCheck;
    // Null when there is no menu or the window did not open; then the steps for the window are
    // skipped, but the standing, the achievement and the mode are still dealt with below.
    const Ref<Node> result = UIGameMenu::instance ? UIGameMenu::instance->OpenMenu(UI_TYPE::PVPRESULT) : nullptr;
    if (result) {
        EtcAnnouncements::DuelResultShown();
        result->Send("SetPvpInfo", info);
        if (ObjectManager::instance && ObjectManager::instance->playerData)
            ObjectManager::instance->playerData->playerListByPVP.clear();
        // The old list is emptied before a new one is requested, so the entries from before the
        // duel are gone by the time the reply comes.
        Network_Send::instance->C2G_PlayerList_PVP();
    }
    if (const Shared<ObjectData> player = LocalPlayer()) StoreStanding(player->status, *info);
    // Only a winCheck of 1 counts as PVP_WIN; other values count as PVP_LOSE.
    Achieve(info->winCheck == 1 ? ACHIEVEMENT_TYPE::PVP_WIN : ACHIEVEMENT_TYPE::PVP_LOSE, 1);
    Network_Send::instance->SetSingleMode(false);
}

// The same ten numbers as at the end of a duel, but without the win byte. The arena is told even
// when there is no player object to store them in.
void UpdateStanding(PacketReader& packet) {
    const PvpInfo info = ReadStanding(packet);
    if (const Shared<ObjectData> player = LocalPlayer()) StoreStanding(player->status, info);
    EtcAnnouncements::ArenaStandingChanged();
}

// The packet names only the tier; the items shown come from the client's own table. A tier without
// a row shows nothing.
void ReceiveTierReward(PacketReader& packet) {
    const int tier = packet.ReadByte();
    for (const auto& row : GetTable<XML_GameData_Table>()->PvpTiers()) {
        if (row.tier != tier) continue;
        std::vector<std::pair<int, int>> items;
        for (size_t i = 0; i < row.reward_item_index.size(); ++i) {
            // Index 0 marks an unused slot. Items 501, 0, 502 with numbers 1, 0, 3 give the pairs
            // (501, 1) and (502, 3). The two arrays run in parallel, so the number is taken from
            // the same position.
            if (row.reward_item_index[i] != 0) items.emplace_back(row.reward_item_index[i], row.reward_item_num[i]);
        }
        return EtcAnnouncements::RewardItemsArrived(items);
    }
}

// --- Towers ---

// A floor without a row has no mop-up reward to show.
void ShowMopUp(PacketReader& packet) {
    const int floor = packet.ReadInt32();
    for (const auto& row : GetTable<XML_GameData_Table>()->InfinityTowerFloors()) {
        if (row.index == floor)
            return EtcAnnouncements::RewardItemsArrived({{row.mopup_item_index_1, row.mopup_item_num_1}});
    }
    LogWarning("No tower floor {} to mop up", floor);
}

// One body for both towers; the template argument names the status field to set. The message is
// sent even without a player object.
template <int CharacterStatus::* Floor>
void UpdateFloor(PacketReader& packet) {
    const int floor = packet.ReadInt32();
    if (const Shared<ObjectData> player = LocalPlayer()) player->status.*Floor = floor;
    CommonUtil::SendMSG(Messages::OnRecvResetFloor);
}

// Pairs each code with its handler. The numbers in the start entries are achievement indexes 1 to
// 8, one for each kind of run, preceded by the bytes to skip where StartRun is used. A new run
// needs an index of its own and both a start and an end entry, or single mode stays on after it.
const EtcAnswers kAnswers{
    {ETCP_UPDATE_DUNGEON_ENTRANCE_TIMES, &UpdateEntranceTimes},
    {ETCP_UPDATE_DUNGEON_ENTRANCE_INIT, &UpdateEntranceResets},
    {ETCP_DUNGEON_GOLD_PLAY_START, &StartRun<1, 1>},
    {ETCP_DUNGEON_EXP_PLAY_START, &StartRun<1, 2>},
    {ETCP_DUNGEON_DAY_PLAY_START, &StartRun<2, 3>},
    {ETCP_DUNGEON_EQUIP_PLAY_START, &StartRunCountingFirst<4>},
    {ETCP_DUNGEON_INFINITY_TOWER_PLAY_START, &StartRun<4, 5>},
    {ETCP_DUNGEON_INFINITY_HONOR_PLAY_START, &StartRun<4, 6>},
    {ETCP_DUNGEON_SHADOW_PLAY_START, &StartRunCountingFirst<7>},
    {ETCP_DUNGEON_ELITE_PLAY_START, &StartRunCountingFirst<8>},
    {ETCP_DUNGEON_GOLD_PLAY_END, &EndRun},
    {ETCP_DUNGEON_EXP_PLAY_END, &EndRun},
    {ETCP_DUNGEON_DAY_PLAY_END, &EndRun},
    {ETCP_DUNGEON_EQUIP_PLAY_END, &EndRun},
    {ETCP_DUNGEON_INFINITY_TOWER_PLAY_END, &EndRun},
    {ETCP_DUNGEON_INFINITY_HONOR_PLAY_END, &EndRun},
    {ETCP_DUNGEON_SHADOW_PLAY_END, &EndRunShowingFirst},
    {ETCP_DUNGEON_ELITE_PLAY_END, &EndRunShowingFirst},
    {ETCP_DUNGEON_PVP_PLAY_START, &StartDuel},
    {ETCP_DUNGEON_PVP_PLAY_END, &EndDuel},
    {ETCP_PVP_INFO, &UpdateStanding},
    {ETCP_PVP_REQUEST_RECEIVE_REWARD, &ReceiveTierReward},
    {ETCP_DUNGEON_INFINITY_TOWER_MOP_UP, &ShowMopUp},
    {ETCP_UPDATE_INFINITY_TOWER_FLOOR, &UpdateFloor<&CharacterStatus::infinity_tower_floor>},
    {ETCP_UPDATE_INFINITY_HONOR_FLOOR, &UpdateFloor<&CharacterStatus::infinity_honor_floor>},
};

}  // namespace
}  // namespace halcyra
