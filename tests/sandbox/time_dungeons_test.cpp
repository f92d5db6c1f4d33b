// The sandbox's time dungeons: the free starts, the tickets after them, the map of each, and the admissions and
// other buffs that a character keeps across sign-ins.
#include "sandbox/features/time_dungeons.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

constexpr int kTicket = 13104;
constexpr int kAdmission = 11601;

class SandboxTimeDungeons : public SandboxTest {
protected:
    void Start(int dungeon, bool byTicket) {
        game.Handle(hero, Packet(C2G_ETC).Byte(ETCP_TIME_DUNGEON_START).Int32(dungeon).Int32(byTicket ? 1 : 0));
    }

    bool HasAdmission() const {
        return std::ranges::any_of(hero.buffs, [](const Buff& buff) { return buff.index == kAdmission; });
    }

    Player& hero = AtLevel(game.AddScriptedPlayer("Hero", PC_LANCER), 30);

private:
    static Player& AtLevel(Player& player, int level) {
        player.character.level = level;
        return player;
    }
};

TEST_F(SandboxTimeDungeons, TheFreeStartIsCountedAndTheNextTakesATicket) {
    const TimeDungeons& dungeons = game.Get<TimeDungeons>();
    // A ticket is not taken while a free start is left.
    game.Get<Inventory>().Give(hero, kTicket, 1);
    Start(0, true);
    EXPECT_FALSE(HasAdmission());
    Start(0, false);
    EXPECT_TRUE(HasAdmission());
    EXPECT_EQ(dungeons.StartsUsed(hero.character, 0), 1);
    EXPECT_EQ(Take(hero, G2C_ETC_COUNT).size(), 1u);

    game.Get<Buffs>().Remove(hero, kAdmission);
    Start(0, false);
    EXPECT_FALSE(HasAdmission());
    Start(0, true);
    EXPECT_TRUE(HasAdmission());
    EXPECT_EQ(Inventory::Count(hero.character, kTicket), 0);
    game.Get<Buffs>().Remove(hero, kAdmission);
    Start(0, true);
    EXPECT_FALSE(HasAdmission());
}

// The client only covers a dungeon below its level; the server refuses the start itself.
TEST_F(SandboxTimeDungeons, AStartBelowTheDungeonsLevelIsRefusedWithItsWarning) {
    hero.character.level = 14;
    Start(1, false);
    EXPECT_FALSE(hero.zone.map == 36);
    EXPECT_EQ(game.Get<TimeDungeons>().StartsUsed(hero.character, 1), 0);
    const std::vector<Bytes> warnings = Take(hero, G2C_MESSAGE);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].at(0) | warnings[0].at(1) << 8, TimeDungeons::kTooLowText);
    hero.character.level = 15;
    Start(1, false);
    EXPECT_EQ(hero.zone.map, 36);
}

TEST_F(SandboxTimeDungeons, EachDungeonSendsThePlayerIntoItsOwnMapAndNoOtherNumberStarts) {
    for (const int dungeon : {-1, TimeDungeons::kDungeonCount}) {
        Start(dungeon, false);
        EXPECT_TRUE(Take(hero, G2C_ETC_COUNT).empty()) << dungeon;
    }
    for (int dungeon = 0; dungeon < TimeDungeons::kDungeonCount; ++dungeon) {
        Start(dungeon, false);
        EXPECT_EQ(hero.zone.map, 35 + dungeon);
        EXPECT_EQ(game.Get<TimeDungeons>().StartsUsed(hero.character, dungeon), 1);
    }
}

// The free starts are kept with the character: a client that comes back is told them, and the first sign-in of the
// next day starts them afresh.
TEST_F(SandboxTimeDungeons, TheFreeStartsAreToldOnReturnAndStartAfreshTheNextDay) {
    game.SetNow(DateTime(2026, 3, 4, 23, 0, 0));
    Player* player = &game.AddScriptedPlayer("Daily", PC_LANCER);
    player->character.level = 30;
    const auto startFree = [&] {
        game.Get<Buffs>().Remove(*player, kAdmission);
        game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_TIME_DUNGEON_START).Int32(0).Int32(0));
        return TimeDungeons::StartsUsed(player->character, 0);
    };
    const auto signInAgain = [&] {
        game.Leave(*player);
        player = &game.AddScriptedPlayer("Daily", PC_LANCER);
        return Take(*player, G2C_ETC_COUNT).size();
    };
    EXPECT_EQ(startFree(), 1);
    EXPECT_EQ(signInAgain(), 1u) << "told the start used";
    EXPECT_EQ(TimeDungeons::StartsUsed(player->character, 0), 1) << "the same day";

    game.SetNow(DateTime(2026, 3, 5, 0, 30, 0));
    EXPECT_EQ(signInAgain(), 0u);
    EXPECT_EQ(TimeDungeons::StartsUsed(player->character, 0), 0);
    EXPECT_EQ(startFree(), 1) << "a free start again";
}

// The admission is kept with the character: a client that comes back in the middle of it may enter again with the
// time it had left, and one that comes back after its end finds it gone. The client offers nothing without it once
// the free start is spent, so a lost admission was a lost start.
TEST_F(SandboxTimeDungeons, TheAdmissionOutlastsASignInWithTheTimeItHadLeft) {
    game.SetNow(DateTime(2026, 3, 4, 12, 0, 0));
    Player* player = &game.AddScriptedPlayer("Kept", PC_LANCER);
    player->character.level = 30;
    const auto admission = [&]() -> const Buff* {
        const auto found = std::ranges::find(player->buffs, kAdmission, &Buff::index);
        return found == player->buffs.end() ? nullptr : &*found;
    };
    const auto signInAgain = [&] {
        game.Leave(*player);
        player = &game.AddScriptedPlayer("Kept", PC_LANCER);
    };
    game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_TIME_DUNGEON_START).Int32(0).Int32(0));
    ASSERT_NE(admission(), nullptr);
    RunFor(120);
    signInAgain();
    ASSERT_NE(admission(), nullptr) << "kept";
    EXPECT_NEAR(admission()->endsAt - game.Seconds(), 1800 - 120, 2);
    EXPECT_EQ(Take(*player, G2C_BUFF).size(), 1u) << "told the client";
    game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_TIME_DUNGEON_ENTER).Int32(0));
    EXPECT_EQ(player->zone.map, 35) << "entered again";

    // Away past its end, the admission is gone; the clock set back never lengthens it beyond the table's time.
    game.Leave(*player);
    game.SetNow(game.Now().AddSeconds(1800));
    player = &game.AddScriptedPlayer("Kept", PC_LANCER);
    EXPECT_EQ(admission(), nullptr);
    game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_TIME_DUNGEON_START).Int32(1).Int32(0));
    game.SetNow(game.Now().AddDays(-1));
    signInAgain();
    const auto found = std::ranges::find(player->buffs, 11602, &Buff::index);
    ASSERT_NE(found, player->buffs.end());
    EXPECT_LE(found->endsAt - game.Seconds(), 1800);
}

// A kept buff that raises stats raises them again after the sign-in, whose load makes the stats afresh.
TEST_F(SandboxTimeDungeons, AKeptElixirStillRaisesTheStatsAfterASignIn) {
    constexpr int kElixirOfStrength = 15201;
    Player* player = &game.AddScriptedPlayer("Strong", PC_LANCER);
    const int plain = player->stats[A_PHYSICAL_DMG];
    game.Get<Buffs>().Give(*player, kElixirOfStrength);
    const int raised = player->stats[A_PHYSICAL_DMG];
    ASSERT_GT(raised, plain);
    RunFor(1);
    game.Leave(*player);
    player = &game.AddScriptedPlayer("Strong", PC_LANCER);
    ASSERT_TRUE(std::ranges::any_of(player->buffs, [](const Buff& buff) { return buff.index == kElixirOfStrength; }));
    EXPECT_EQ(player->stats[A_PHYSICAL_DMG], raised);
}

}  // namespace
}  // namespace halcyra::sandbox
