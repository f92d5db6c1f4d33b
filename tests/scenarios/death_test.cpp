// A death is paid once: a character that left the game dead comes back dead, and a run lost in a dungeon leaves its
// wounds behind.
#include <optional>

#include "modes/dungeons/dungeon_base.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/dungeons.h"
#include "support/core/paths.h"
#include "support/game_test.h"
#include "ui/hud/controls/ui_message_box_revival.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

constexpr int kMeadow = 3;
constexpr int kTown = 1;
// The middle of the wolves' ground in the meadow, where they find a hero at once.
constexpr Vec3 kWolvesGround{44, 0, 78};
constexpr Vec3 kMeadowCamp{110, 0, 98};

sandbox::Player& ServerPlayerOf(Driver& game) {
    sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
    if (!player) throw Error("the client is not in the world");
    return *player;
}

TEST(DeathAcrossLaunches, AHeroThatLeftDeadComesBackDeadAndPaysForItsDeathOnce) {
    TempDir folder;
    const Hero hero{.level = 3, .prepare = [](sandbox::Character& character) {
                        character.exp = 300;
                        character.map = kMeadow;
                        character.position = kWolvesGround;
                    }};
    std::optional<Driver> game(std::in_place, DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    EnterWorld(*game, hero);
    game->WaitUntil([] { return LocalObject()->isDead(); }, "the wolves to win", 120);
    const int expAfterDeath = ServerPlayerOf(*game).character.exp;
    ASSERT_LT(expAfterDeath, 300) << "the death cost experience";

    // The player quits while dead, and launches the game again.
    game.reset();
    game.emplace(DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    EnterWorld(*game, hero);
    EXPECT_TRUE(LocalObject()->isDead());
    EXPECT_TRUE(ServerPlayerOf(*game).IsDead());
    game->WaitFor("마을에서 부활", 5);
    // The wolves stand round the body, and leave it alone.
    game->Wait(10);
    EXPECT_EQ(ServerPlayerOf(*game).character.exp, expAfterDeath);

    game->Tap("마을에서 부활");
    game->WaitUntil([] { return LocalPlayer()->nMapID() == kTown; }, "the town");
    WaitUntilInWorld(*game);
    game->WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 5);
    EXPECT_EQ(LocalObject()->status.cur_hp, LocalObject()->status.max_hp());
    EXPECT_EQ(ServerPlayerOf(*game).character.exp, expAfterDeath);
}

class DungeonDeathScenario : public GameTest {};

// The hero went in hurt from the meadow's fights and lost the run; it comes out whole where it went in.
TEST_F(DungeonDeathScenario, ARunLostInADungeonLeavesItsWoundsBehind) {
    EnterWorld({.level = 12, .prepare = [](sandbox::Character& character) {
                    character.map = kMeadow;
                    character.position = kMeadowCamp;
                }});
    Server().Get<sandbox::Attributes>().SetHp(ServerPlayer(), 29);
    WaitUntil([] { return LocalObject()->status.cur_hp == 29; }, "the wounds");
    Tap("Btn_Menu");
    for (const char* tap : {"Btn_training", "골드 던전", "Btn_Enter"}) {
        WaitFor(tap);
        Tap(tap);
    }
    WaitUntil([] { return DungeonBase::instance && DungeonBase::instance->limitTime > 0; }, "the dungeon", 20);
    // The clock runs out.
    WaitUntil([] { return DungeonBase::instance->playTime < DungeonBase::instance->limitTime; }, "the clock");
    DungeonBase::instance->playTime = 0.5f;
    WaitFor("OK_Btn", 60);
    Tap("OK_Btn");
    WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
    WaitUntilInWorld(*this);
    Step(10);
    EXPECT_EQ(LocalPlayer()->nMapID(), kMeadow);
    EXPECT_FALSE(LocalObject()->isDead());
    EXPECT_EQ(ServerPlayer().hp, ServerPlayer().stats[A_MAX_HP]);
    EXPECT_EQ(LocalObject()->status.cur_hp, LocalObject()->status.max_hp());
}

// The town shares its scene with nothing to load, so the revival there ends on the spot.
TEST_F(DungeonDeathScenario, AHeroKilledInTheTownRisesThereAtTheTownRevival) {
    EnterWorld({.level = 12});
    ASSERT_EQ(LocalPlayer()->nMapID(), kTown);
    Server().Get<sandbox::Combat>().Kill(ServerPlayer());
    WaitFor("마을에서 부활", 10);
    Tap("마을에서 부활");
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 10);
    Step(10);
    EXPECT_FALSE(LocalPlayer()->isTelRevival);
    EXPECT_EQ(LocalObject()->status.cur_hp, LocalObject()->status.max_hp());
    EXPECT_FALSE(ServerPlayer().IsDead());
}

class PriestScenario : public GameTest {};

// The priest counts her recoveries for gold: after one, her box reads one use of three.
TEST_F(PriestScenario, ARecoveryForGoldIsCountedInHerBox) {
    EnterWorld({.level = 25, .prepare = [](sandbox::Character& character) { character.exp = 5000; }});
    Server().Get<sandbox::Combat>().Kill(ServerPlayer());
    WaitFor("마을에서 부활", 10);
    Tap("마을에서 부활");
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 10);
    const int lost = 5000 - ServerPlayer().character.exp;
    ASSERT_GT(lost, 0);

    UIGameMenu::instance->OpenMenu(UI_TYPE::DEATHPENALTY);
    WaitFor("(이용횟수 0/3)", 5);
    Tap("경험치 복구");
    WaitUntil([&] { return ServerPlayer().character.exp == 5000; }, "the recovery", 5);
    Step(10);
    UIGameMenu::instance->OpenMenu(UI_TYPE::DEATHPENALTY);
    WaitFor("(이용횟수 1/3)", 5);
}

}  // namespace
}  // namespace halcyra::test
