// The sandbox's dungeon runs: what the end of a run pays, by the rows of the level entered, and that it pays once.
#include "sandbox/features/dungeons.h"

#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_Table;

constexpr int kHonorCoin = 14007;

class SandboxDungeons : public SandboxTest {
protected:
    SandboxDungeons() { hero.character.level = 30; }

    void Handle(const Packet& request) { game.Handle(hero, request); }
    int Held(int index) const { return Inventory::Count(hero.character, index); }
    const XML_GameData_Table& Rows() const { return game.Table<XML_GameData_Table>(); }

    void ReportShadow(int level, bool cleared) {
        Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_SHADOW_PLAY_END).Byte(level).Byte(cleared ? 1 : 0).Int32(60));
    }
    void ReportTower(int floor) {
        Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_INFINITY_TOWER_PLAY_END).Int32(floor).Byte(1).Int32(60));
    }

    Player& hero = game.AddScriptedPlayer("Hero");
};

// The shadow's hardest level, though the report names the easiest; a second report of the run, and a report of a run
// never entered, pay nothing.
TEST_F(SandboxDungeons, AReportPaysTheRunEnteredOnce) {
    const auto& hardest = Rows().ShadowDungeons().at(2);
    ASSERT_EQ(hardest.reward_item_index[0], kHonorCoin);
    ASSERT_EQ(hardest.reward_item_index[1], kGold);
    const int gold = Held(kGold);
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_SHADOW_PLAY_START).Byte(2));
    ReportShadow(0, true);
    EXPECT_EQ(Held(kHonorCoin), hardest.reward_item_num[0]);
    EXPECT_EQ(Held(kGold) - gold, hardest.reward_item_num[1]);
    ReportShadow(2, true);
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_ELITE_PLAY_END).Byte(0).Byte(1).Int32(60));
    EXPECT_EQ(Held(kHonorCoin), hardest.reward_item_num[0]);
    EXPECT_EQ(game.Get<Dungeons>().reports.size(), 3u) << "every report is kept";
}

// The entries of a day, the raid's free ones with them, count afresh at the first sign-in of the next day.
TEST_F(SandboxDungeons, TheEntriesStartAfreshTheNextDay) {
    game.SetNow(DateTime(2026, 3, 4, 23, 0, 0));
    Player* player = &game.AddScriptedPlayer("Daily", PC_LANCER);
    const auto signInAgain = [&] {
        game.Leave(*player);
        player = &game.AddScriptedPlayer("Daily", PC_LANCER);
        return player->character.standing.entries;
    };
    game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_DUNGEON_SHADOW_PLAY_START).Byte(0));
    player->character.standing.entries[Standing::Raid] = 2;
    EXPECT_EQ(signInAgain()[Standing::Shadow], 1) << "the same day";
    EXPECT_EQ(player->character.standing.entries[Standing::Raid], 2);

    game.SetNow(DateTime(2026, 3, 5, 0, 30, 0));
    const auto entries = signInAgain();
    EXPECT_EQ(entries[Standing::Shadow], 0);
    EXPECT_EQ(entries[Standing::Raid], 0);
}

// A failed run pays the gold or experience that comes without a clear, and no items; the experience of many kills
// stops at the level's most.
TEST_F(SandboxDungeons, AFailurePaysNoItemsAndExperienceStopsAtItsMost) {
    const auto& gold = Rows().GoldDungeons().at(0);
    const int held = Held(kGold);
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_GOLD_PLAY_START).Byte(0));
    // A report claiming more than the row pays is paid by the row.
    Handle(Packet(C2G_ETC)
               .Byte(ETCP_DUNGEON_GOLD_PLAY_END)
               .Byte(0)
               .Byte(0)
               .Int32(180)
               .Int32(0)
               .Int32(0)
               .Int32(0)
               .Int32(1'000'000));
    EXPECT_EQ(Held(kGold) - held, gold.reward_default_gold);

    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_SHADOW_PLAY_START).Byte(0));
    ReportShadow(0, false);
    EXPECT_EQ(Held(kHonorCoin), 0);
    EXPECT_EQ(Held(kGold) - held, gold.reward_default_gold);

    const auto& exp = Rows().ExpDungeons().at(0);
    const int kills = exp.max_exp / exp.monster_exp + 3;
    hero.character.exp = 0;
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_EXP_PLAY_START).Byte(0));
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_EXP_PLAY_END).Byte(0).Byte(0).Int32(40).Int32(kills).Int32(kills * 999));
    EXPECT_EQ(hero.character.exp, exp.max_exp);
}

// Of the runs that the client plays by itself, only the experience run's report counts its kills. They go to the event
// mission of any monster, the server's own count, up to its goal; a gold run's kills are never told.
TEST_F(SandboxDungeons, TheKillsOfAnExperienceRunCountForTheEventMissionOfAnyMonster) {
    constexpr int kSnowball = 901;  // ten kills of any monster
    const auto run = [&](ETC_PROTOCOL start, const Packet& report) {
        Handle(Packet(C2G_ETC).Byte(start).Byte(0));
        Handle(report);
    };
    const auto expRun = [&](int kills) {
        run(ETCP_DUNGEON_EXP_PLAY_START,
            Packet(C2G_ETC).Byte(ETCP_DUNGEON_EXP_PLAY_END).Byte(0).Byte(1).Int32(60).Int32(kills).Int32(0));
    };
    run(ETCP_DUNGEON_GOLD_PLAY_START,
        Packet(C2G_ETC).Byte(ETCP_DUNGEON_GOLD_PLAY_END).Byte(0).Byte(1).Int32(60).Int32(0).Int32(0).Int32(0).Int32(0));
    EXPECT_FALSE(AchievementOf(hero.character, kSnowball));

    expRun(4);
    ASSERT_TRUE(AchievementOf(hero.character, kSnowball));
    EXPECT_EQ(AchievementOf(hero.character, kSnowball)->value, 4);
    EXPECT_FALSE(AchievementOf(hero.character, kSnowball)->isComplete);
    expRun(9);
    EXPECT_EQ(AchievementOf(hero.character, kSnowball)->value, 10);
    EXPECT_TRUE(AchievementOf(hero.character, kSnowball)->isComplete);
}

// The top floor's clear raises the floor reached past the top, so that the top floor counts as cleared and may be
// swept, and it pays only the first time.
TEST_F(SandboxDungeons, ATowerFloorPaysItsClearItemOnlyTheFirstTime) {
    const auto& top = Rows().InfinityTowerFloors().back();
    const int before = Held(top.clear_item_index_1);
    hero.character.standing.infinityTowerFloor = top.index;
    for (int run = 0; run < 2; ++run) {
        Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_INFINITY_TOWER_PLAY_START).Int32(top.index));
        ReportTower(top.index);
    }
    EXPECT_EQ(Held(top.clear_item_index_1) - before, top.clear_item_num_1);
    EXPECT_EQ(hero.character.standing.infinityTowerFloor, top.index + 1);
    const int swept = Held(top.mopup_item_index_1);
    Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_INFINITY_TOWER_MOP_UP).Int32(top.index));
    EXPECT_EQ(Held(top.mopup_item_index_1) - swept, top.mopup_item_num_1);
}

}  // namespace
}  // namespace halcyra::sandbox
