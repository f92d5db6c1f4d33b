// A careless player on a failing network: whatever happens, the game logs no error and the player gets home.
// HALCYRA_PLAY_SECONDS and HALCYRA_PLAY_SEED make a longer or another run; see docs/testing-screens.md.

#include <gtest/gtest.h>

#include "app/boxes/ui_reconnect_box.h"
#include "support/game_test.h"
#include "support/random_play.h"
#include "ui/hud/maps/ui_message_box_chase.h"

namespace halcyra::test {
namespace {

TEST(RandomPlay, KeepsAWayHomeWhileTheServersFail) {
    RandomPlay play(RandomPlayOptions::FromEnvironment({.seed = 1, .gameSeconds = 300}));
    play.Run();
    const RandomPlayCounts& counts = play.Counts();
    std::cout << fmt::format(
        "taps {} keys {} backs {} drags {} texts {} faults {} escapes {} relaunches {} "
        "reconnects {} in the world {:.0f} s\n",
        counts.taps, counts.keys, counts.backs, counts.drags, counts.texts, counts.faults, counts.escapes,
        counts.relaunches, counts.reconnects, counts.secondsInWorld);
    EXPECT_GT(counts.faults, 0);
    EXPECT_GT(counts.escapes, 1);
    EXPECT_GT(counts.taps, 50);
    EXPECT_GT(counts.reconnects, 0);
}

class DroppedLink : public GameTest {};

TEST_F(DroppedLink, IsNoticedAndTheReconnectLeadsBackIntoTheWorld) {
    EnterWorld();
    Servers().DropLinks();
    WaitFor("재접속");
    Tap("재접속");
    WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect");
    WaitUntilInWorld(*this);
    EXPECT_EQ(ServerPlayer().oid, LocalObject()->nOID);
}

// Seed 22 found a box of the world map that outlived the reconnect, where Back only asked whether to quit.
TEST_F(DroppedLink, TheReconnectLeavesNoBoxThatBackCannotClose) {
    EnterWorld();
    Open(UI_TYPE::WORLDMAP);
    UIMessageBox_Chase::Open(1);
    WaitFor("걸어서 이동");
    Servers().DropLinks();
    WaitFor("재접속");
    Tap("재접속");
    WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect");
    WaitUntilInWorld(*this);
    EXPECT_FALSE(Sees("걸어서 이동"));
    Back();
    EXPECT_TRUE(Sees("게임을 종료하시겠습니까?"));
    Back();
    EXPECT_FALSE(Sees("게임을 종료하시겠습니까?"));
}

}  // namespace
}  // namespace halcyra::test
