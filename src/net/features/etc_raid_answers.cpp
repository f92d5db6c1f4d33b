// The etc answers of the party raid: matching, the raid's start, clear and failure, and its trigger steps.
#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "modes/achievements/client_achievement_manager.h"
#include "modes/dungeons/raid_dungeon.h"
#include "net/features/etc_announcements.h"
#include "net/features/etc_answers.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

// What the raid result screen is given for a failed raid.
constexpr int kFailedRaid = 0;
constexpr int kRaidEntered = 9;

void MatchingStarted(PacketReader& packet) {
    EtcAnnouncements::RaidMatchingStarted(packet.ReadByte());
}

void MatchingLeft(PacketReader& packet) {
    // The byte is read but not used, since leaving needs no raid index.
    packet.ReadByte();
    EtcAnnouncements::RaidLeft();
    LogInfo("Raid Leave...!!! ");
}

void RaidStarted(PacketReader& packet) {
    const int raidIndex = packet.ReadByte();
    const auto table = GetTable<XML_GameData_Table>();
    // A missing table and a missing row both end as null here, which becomes the empty time limit
    // below.
    const Row<XML_GameData_raid_dungeonData> raid =
        table ? FindRow(table->RaidDungeons(), &XML_GameData_raid_dungeonData::index, raidIndex) : nullptr;
    EtcAnnouncements::RaidStarted(raidIndex, raid ? std::optional<int>(raid->limit_play_time) : std::nullopt);
    // The entry counts towards achievements even when the raid has no row. The achievement manager
    // must exist by the time a raid starts.
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::DUNGEON_ENTER, kRaidEntered, 1);
}

void RaidCleared(PacketReader& packet) {
    const int raidIndex = packet.ReadByte();
    if (UIGameMenu::instance) UIGameMenu::instance->OpenRaidResult(raidIndex);
}

void RaidFailed(PacketReader& packet) {
    packet.ReadByte();
    // The index in the answer is dropped: the result screen gets kFailedRaid in its place, where a
    // clear passes the raid's own index.
    if (UIGameMenu::instance) UIGameMenu::instance->OpenRaidResult(kFailedRaid);
}

void TriggerExecuted(PacketReader& packet) {
    const int index = packet.ReadInt32();
    const int step = packet.ReadInt32();
    // A step that arrives while no raid dungeon exists is dropped and not kept for one that opens
    // later.
    if (RaidDungeon::instance) RaidDungeon::instance->OnRecvTriggerExecute(index, step);
}

void MatchingState(PacketReader& packet) {
    // This byte stands before the member count and has to be consumed to reach it.
    packet.ReadByte();
    const int members = packet.ReadInt32();
    EtcAnnouncements::RaidMatchingCount(members);
}

// Constructing this object is what registers the handlers, so nothing else needs to name it. Each
// code has one slot in the shared table; if a code were listed twice, the entry registered last
// would win.
const EtcAnswers kAnswers{
    {ETCP_DUNGEON_RAID_MATCHING_ENTER, &MatchingStarted}, {ETCP_DUNGEON_RAID_MATCHING_LEAVE, &MatchingLeft},
    {ETCP_DUNGEON_RAID_DUNGEON_START, &RaidStarted},      {ETCP_DUNGEON_RAID_DUNGEON_CLEAR, &RaidCleared},
    {ETCP_DUNGEON_RAID_DUNGEON_FAIL, &RaidFailed},        {ETCP_TRIGGER_EXECUTE, &TriggerExecuted},
    {ETCP_DUNGEON_RAID_MATCHING_STATE, &MatchingState},
};

}  // namespace
}  // namespace halcyra
