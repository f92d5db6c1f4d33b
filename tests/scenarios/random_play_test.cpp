// A careless player on a failing network: whatever happens, the game logs no error and the player gets home.
// HALCYRA_PLAY_SECONDS and HALCYRA_PLAY_SEED make a longer or another run; see docs/testing-screens.md.

#include <gtest/gtest.h>

#include "app/boxes/ui_reconnect_box.h"
#include "app/halcyra_manager.h"
#include "engine/scene/engine.h"
#include "net/connector.h"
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
    EXPECT_GT(counts.texts, 0);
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

class HostileServer : public GameTest {};

// A flood of packets that fail costs the client only those packets: the others, the pings among them, are handled,
// and nothing piles up.
TEST_F(HostileServer, AFloodThatTheClientKeepsUpWithCostsOnlyItsPackets) {
    EnterWorld();
    Server().sessions.flood = {FailingFrame(), 2};
    Wait(12);
    Server().sessions.flood = {};
    Step();
    const Shared<Connector> connector = Connector::Instance();
    EXPECT_TRUE(connector->IsConnected());
    EXPECT_FALSE(UIReconnectBox::instance) << "the answers to the pings came in time";
    EXPECT_LT(connector->max_WaitingBytes, 1u << 20);
}

// A server that sends faster than the client can handle is cut off before the client holds much of it, and the
// player reconnects once it behaves.
TEST_F(HostileServer, AFloodThatOutrunsTheClientEndsInTheReconnectBox) {
    EnterWorld();
    Server().sessions.flood = {FailingFrame(), 200};
    WaitUntil([] { return !Connector::Instance()->IsConnected(); }, "the end of the connection", 2);
    EXPECT_TRUE(Connector::Instance()->OnUpdate_DoRead_Fail());
    EXPECT_LT(Connector::Instance()->max_WaitingBytes, 16u << 20);
    WaitFor("재접속", 15);
    Server().sessions.flood = {};
    Tap("재접속");
    WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect");
    WaitUntilInWorld(*this);
    EXPECT_EQ(ServerPlayer().oid, LocalObject()->nOID);
}

// A game server that takes the login and then says nothing, or sends a character list that cannot be read, leaves
// the player the box of a lost connection, not a screen without a way on.
TEST(SilentLogin, EndsInTheBoxOfALostConnection) {
    for (const bool sendsBrokenList : {false, true}) {
        SCOPED_TRACE(sendsBrokenList ? "a broken list" : "silence");
        Driver game({.skipPatch = true});
        ReachConnectPage(game);
        sandbox::Sessions& sessions = game.Servers().game.sessions;
        sessions.isSilent = true;
        game.Tap("Connect/ConnectButton");
        game.Wait(1);
        if (sendsBrokenList) {
            sessions.isSilent = false;
            // Three characters are announced, and none follows.
            sessions.SendToAll(sandbox::Packet(G2C_MYPCINFO).Byte(0).Long(0).Byte(3));
        }
        game.Wait(5);
        EXPECT_FALSE(game.Sees("서버와의 연결이 끊어졌습니다")) << "a slow server gets its time";
        game.WaitFor("서버와의 연결이 끊어졌습니다", 10);
        game.Tap("게임 종료");
        EXPECT_TRUE(Engine::Current().Quitting());
    }
}

// The wait ends with the list: a player who logs out soon after it came is asked nothing.
TEST(SilentLogin, AnAnsweredLoginLeavesNoBoxBehind) {
    Driver game({.skipPatch = true});
    ReachConnectPage(game);
    game.Tap("Connect/ConnectButton");
    game.WaitFor("게임 시작");
    HalcyraManager::instance->LogOut();
    game.WaitFor("Guest");
    game.Wait(12);
    EXPECT_FALSE(game.Sees("서버와의 연결이 끊어졌습니다"));
}

}  // namespace
}  // namespace halcyra::test
