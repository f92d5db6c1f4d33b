// A stay in the world: teleports, a lost connection, the sleep mode and the ways out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/boxes/ui_forced_warnning.h"
#include "app/boxes/ui_reconnect_box.h"
#include "app/loading/ui_loading_page.h"
#include "app/sign_in_manager.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "net/connector.h"
#include "net/network_send.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/options/option_manager.h"
#include "support/game_test.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// Teleport rows, whose maps have the same numbers.
constexpr int kTown = 1;
// Requesting row 3 lands the player on nMapID 3, so a test can compare the player's map with the
// row it asked for.
constexpr int kMeadow = 3;
constexpr int kCrypt = 11;

class Session : public GameTest {
protected:
    // The hero is in the world before a test's first line runs, so the entry made here already
    // counts in Requests: a C2G_START of 1 is this one alone.
    Session() { EnterWorld(); }

    static HalcyraManager& Flow() { return *HalcyraManager::instance; }
    // The tally runs on through teleports and reconnects, so the tests expect totals for the whole
    // stay and not differences from an earlier point.
    long Requests(C2G_PROTOCOL id) {
        return std::ranges::count(Server().sessions.requests, id, &NetMessage::packetType);
    }

    // Returns with the reconnect box open, which is the state that Reconnect and the plain taps on
    // 재접속 need.
    void LoseServer() {
        Servers().GoDown();
        WaitFor("재접속");
    }
    // Needs the box on screen and the server back up. While the server is down the tap closes the
    // box only for it to come again, and the first wait would not prove a reconnect.
    void Reconnect() {
        Tap("재접속");
        WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect");
        WaitUntilInWorld(*this);
        Wait(1);
    }
    void FallAsleep() {
        // The short timeout holds only until the sleep screen shows. Left at 2, it could dim the
        // screen again just after a test has woken it.
        OptionManager::instance->sleepTimeout = 2;
        WaitFor("밀어서 절전 해제");
        OptionManager::instance->sleepTimeout = 0;
        ASSERT_TRUE(IsDim());
    }
    // Either sign is enough to count as asleep, so expecting false demands both back: full
    // brightness and a frame cap other than 20.
    static bool IsDim() { return Platform::instance->device->Brightness() < 1 || Window::instance->FrameCap() == 20; }
};

// Doesn't sign in by itself, unlike Session: the listener has to be in place before the entry that
// writes the login line.
class Stamps : public GameTest {};

// The lobby's login comes before the game server tells its time: it is stamped by the device's clock, not by none.
TEST_F(Stamps, TheLoginIsStampedWithTheDaysDate) {
    std::vector<std::string> lines;
    // Declared after the lines it fills, so it is destroyed first and can't write to a vector that
    // is gone.
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.starts_with("Analytics: Login")) lines.emplace_back(line);
    });
    EnterWorld();
    // Stops the test here when the count is wrong, since the next check reads the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr(" TIME=" + Time::LocalNow().ToString("yyyy/MM/dd")));
}

TEST_F(Session, ATeleportShowsTheLoadingPageAndIsConfirmed) {
    // The server starts the move and the client has to answer it, which is the one C2G_R_TELEPORT
    // counted below.
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), kMeadow);
    WaitUntil([] { return UILoadingPage::instance->root->ActiveSelf(); }, "the loading page");
    EXPECT_FALSE(Flow().checkStart());
    WaitUntilInWorld(*this);
    Step();

    EXPECT_FALSE(UILoadingPage::instance->root->ActiveSelf());
    EXPECT_EQ(Scenes::ActiveName(), "field_meadow");
    EXPECT_EQ(Requests(C2G_R_TELEPORT), 1);
    EXPECT_EQ(Requests(C2G_START), 1) << "only the first entry starts";
    EXPECT_TRUE(Flow().isCombatArea);
    // The client's body must stand where the server has the player, within one unit, and the
    // camera must follow the body of the new map.
    EXPECT_LT(glm::distance(LocalObject()->Position(), ServerPlayer().position), 1);
    EXPECT_EQ(Scenes::FindComponent<OrbitRig>()->follow, LocalObject()->gameObject);
}

TEST_F(Session, ACutSceneWithoutItsDirectorGivesTheInterfaceBack) {
    // Makes this arrival count as a first one, so that the meadow brings up the opening cut scene.
    Flow().isFirstConnectGame = true;
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), kMeadow);
    WaitUntil([] { return Scenes::IsLoaded("Opening_village_Cut"); }, "the cut scene");
    // With this node gone, nothing beneath it can report the scene's end. The flow must still
    // reach the world, unload the scene and switch the interface's camera back on.
    Scenes::FindNode("Opening_village_ALL")->DestroyNow();
    WaitUntilInWorld(*this);
    Step();
    EXPECT_FALSE(Scenes::IsLoaded("Opening_village_Cut"));
    EXPECT_TRUE(CameraController::instance->objectUICamera->ActiveSelf());
}

TEST_F(Session, SingleModeFollowsTheMap) {
    TeleportTo(kCrypt);
    EXPECT_TRUE(Network_Send::instance->singleMode());
    EXPECT_TRUE(ObjectManager::instance->isInstancePlay);
    // The way back matters as much as the way in: a flag left set by the crypt would show only on
    // the next shared map.
    TeleportTo(kTown);
    EXPECT_FALSE(Network_Send::instance->singleMode());
    EXPECT_FALSE(Flow().isCombatArea);
}

TEST_F(Session, AWorldBossMapSendsThePlayerHomeOnceItsHoursAreOver) {
    TeleportTo(kMeadow);
    // The hours run from the current one to the next. At 14:20 they are 14 to 15, and the extra
    // 3600 seconds below make it 15:20, past the end.
    Flow().gameData.world_boss2_start = Flow().GetServerDateTime().Hour();
    Flow().gameData.world_boss2_end = Flow().gameData.world_boss2_start + 1;
    Flow().curWorldBossState = 2;
    // Shows that the player stays while the hours last, so the trip to town below can only be put
    // down to their end.
    Wait(1);
    EXPECT_EQ(LocalPlayer()->nMapID(), kMeadow);

    Flow().TimeGap += 3600;
    WaitUntil([] { return Flow().currMapID == kTown && Flow().IsInWorld(); }, "the town");
    EXPECT_FALSE(Network_Send::instance->singleMode());
}

TEST_F(Session, PlayGoesOnWhenTheServerReturns) {
    const size_t townsfolk = ObjectManager::instance->objectList().size();
    // A reference to the body from before the loss. It turns false once that node is destroyed,
    // which is how the test sees that the reconnect left no second body behind.
    const Ref<Node> oldBody = LocalObject()->gameObject;
    LoseServer();
    // A try while the server is still down: the box closes at the tap and returns when the attempt
    // fails, ready for the real one.
    Tap("재접속");
    EXPECT_FALSE(Sees("재접속"));
    WaitFor("재접속");

    Servers().ComeBack();
    Reconnect();
    EXPECT_EQ(ServerPlayer().oid, LocalObject()->nOID);
    // The same count as before means that the old objects weren't kept beside the ones the server
    // sends again.
    EXPECT_EQ(ObjectManager::instance->objectList().size(), townsfolk);
    EXPECT_FALSE(oldBody);
    EXPECT_EQ(Scenes::FindComponent<OrbitRig>()->follow, LocalObject()->gameObject);
    Wait(12);
    EXPECT_FALSE(UIReconnectBox::instance) << "the pings are answered again";
}

TEST_F(Session, ACharacterThatComesBackElsewhereLoadsThatMap) {
    TeleportTo(kCrypt);
    LoseServer();
    Servers().ComeBack();
    Reconnect();
    EXPECT_EQ(Scenes::ActiveName(), "village");
    EXPECT_FALSE(Network_Send::instance->singleMode());
    // One start for the fixture's entry and one for the reconnect; the teleport to the crypt adds
    // none.
    EXPECT_EQ(Requests(C2G_START), 2);
}

TEST_F(Session, AReconnectStopsAtARefusalAShorterServerListAndMaintenance) {
    LoseServer();
    Servers().ComeBack();
    // Each failure must end with the box open again, as the next attempt begins by tapping it, and
    // with no half-made connection on either side.
    const auto expectFailure = [&] {
        Tap("재접속");
        WaitFor("재접속");
        EXPECT_EQ(Server().sessions.ClientPlayer(), nullptr);
        EXPECT_FALSE(Connector::Instance()->IsConnected());
    };
    Servers().lobby.signInAnswer = static_cast<ANSWER>(1);
    expectFailure();
    // The sign-in has to succeed again, or the attempt would stop there and never get as far as
    // the empty server list.
    Servers().lobby.signInAnswer = ANS_OK;
    Servers().lobby.servers.clear();
    expectFailure();

    Servers().web.Steer([](sandbox::WebScript& script) { script.maintenance = true; });
    Tap("재접속");
    WaitFor("2025/06/11 10:00~2025/06/11 14:00");
    Step();
    EXPECT_FALSE(Sees("서버에 다시 접속하는 중입니다.")) << "no waiting page stands behind the maintenance box";
}

TEST_F(Session, AReconnectDoesNotPlayAnotherCharacterInPlaceOfOneThatIsGone) {
    AddHero(*this, {.name = "Second"});
    // Read before the loss, while the local player is still there to ask. Once this character is
    // removed, Second remains as the one the reconnect might wrongly pick.
    const int played = LocalPlayer()->nPID;
    LoseServer();
    Servers().ComeBack();
    Servers().roster.RemoveCharacter(played);
    Tap("재접속");
    WaitFor("재접속");
    EXPECT_EQ(Server().sessions.ClientPlayer(), nullptr);
    EXPECT_FALSE(Connector::Instance()->IsConnected());
}

TEST_F(Session, AKickShowsOnlyItsWarning) {
    Server().sessions.Kick(CC_KICK);
    // Gives the unanswered pings time to raise the reconnect box, which must not appear beside the
    // warning.
    Wait(12);
    EXPECT_FALSE(UIReconnectBox::instance);
    EXPECT_TRUE(Sees("운영자에 의해"));
    Tap("게임 종료");
    EXPECT_TRUE(Engine::Current().Quitting());
}

TEST_F(Session, ClosesThatComeTogetherShowOneWarning) {
    // All three go out without a step between them. The middle reason differs, so the text on show
    // tells which of them won.
    for (const CLOSE_CONNECT reason : {CC_KICK, CC_OVERPOPULATION, CC_KICK}) {
        ServerPlayer().Send(sandbox::Packet(G2C_CLOSE).Byte(reason));
    }
    Wait(1);
    EXPECT_EQ(Scenes::FindComponents<UIForcedWarnning>().size(), 1u);
    EXPECT_TRUE(Sees("운영자에 의해")) << "the first reason is the one shown";
}

// Any other reason only ends the connection; the unanswered pings then offer the reconnect.
TEST_F(Session, AnOrdinaryCloseLeadsToTheReconnectBox) {
    ServerPlayer().Send(sandbox::Packet(G2C_CLOSE).Byte(CC_SAMEUSER));
    WaitFor("재접속", 15);
    EXPECT_FALSE(Sees("운영자에 의해"));
    Reconnect();
}

TEST_F(Session, OnlyAWholeSlideOrALostConnectionEndsTheSleep) {
    FallAsleep();
    const Vec2 knob = Find("Knob")->Position();
    Drag(knob, knob + Vec2(200, 0));
    EXPECT_TRUE(IsDim());
    // Starts from the same point as the short drag, so it also relies on the knob having slid back
    // after 200 of its way.
    Drag(knob, knob + Vec2(480, 0));
    EXPECT_FALSE(IsDim());
    EXPECT_FALSE(Sees("Knob"));

    // Sleeps a second time, because a lost connection has to wake the screen without any slide.
    FallAsleep();
    LoseServer();
    EXPECT_FALSE(IsDim());
}

TEST_F(Session, BackAtTheListACharacterIsDeletedByItsExactName) {
    AddHero(*this, {.name = "Second", .pcClass = PC_LANCER});
    Flow().SendReStart();
    WaitFor("게임 시작");
    EXPECT_FALSE(UIGameMenu::instance);
    // In the world, two seconds would be enough to dim the screen with this timeout.
    OptionManager::instance->sleepTimeout = 1;
    Wait(2);
    EXPECT_FALSE(IsDim()) << "there is no sleep screen to wake it with";
    OptionManager::instance->sleepTimeout = 0;

    // Acts on the character chosen in the list, so the caller taps one first. It leaves whatever
    // answer appears on screen for the caller to check.
    const auto deleteAs = [&](std::string_view typed) {
        for (const char* step : {"캐릭터 삭제", "TypedName"}) Tap(step);
        Type(typed);
        Tap("ConfirmDelete");
        Step(2);
    };
    Tap("Second");
    // Differs from the real name only in the case of its first letter, so a comparison that
    // ignores case would delete the character.
    deleteAs("second");
    EXPECT_TRUE(Sees("일치하지 않습니다"));
    Tap("확인");
    deleteAs("Second");
    EXPECT_EQ(Servers().roster.Find("Second"), nullptr);
    EXPECT_FALSE(Sees("Second"));

    Tap("게임 시작");
    WaitUntilInWorld(*this);
    EXPECT_TRUE(UIGameMenu::instance);
    EXPECT_EQ(Requests(C2G_START), 2);
}

// Back at the list, the character played last is the chosen one, which 게임 시작 and 캐릭터 삭제 act on; so it is when
// the server's clock has gone back since another was played, as a stepped clock's does at each launch.
TEST_F(Session, BackAtTheListTheCharacterPlayedLastIsChosen) {
    AddHero(*this, {.name = "Second", .pcClass = PC_LANCER});
    // Ten minutes back: a character played from now on gets an earlier time than the one played
    // before it, so the latest time no longer marks the last played.
    Server().SetNow(Server().Now().AddSeconds(-600));
    // Both characters take a turn as the last played, so a list that simply chose its first or its
    // newest entry would fail one of the rounds.
    for (const std::string& played : {std::string("Second"), Hero().name}) {
        Flow().SendReStart();
        WaitFor("게임 시작");
        Tap(played);
        Tap("게임 시작");
        WaitUntilInWorld(*this);
        Flow().SendReStart();
        WaitFor("게임 시작");
        EXPECT_EQ(Find("ChosenName")->Get<Label>()->Text(), played);
        EXPECT_EQ(ObjectManager::instance->GetPlayer(ObjectManager::instance->playerUID)->szName, played);
        // Leaves the list for a whole new sign-in. No name is tapped this time, so the character
        // who enters is the one chosen by default, and the next round starts in the world again.
        Tap("Back");
        EnterWorld();
        EXPECT_EQ(LocalPlayer()->szName, played) << "after signing in again";
    }
}

TEST_F(Session, ANameThatWasRefusedDoesNotLaterEnterTheWorld) {
    AddHero(*this, {.name = "Second"});
    Flow().SendReStart();
    WaitFor("게임 시작");
    for (const char* step : {"NewCharacter", "다음", "캐릭터 생성", "NameInput"}) Tap(step);
    // The name of a character that exists, so it is still in the list that follows the deletion
    // below. A client that kept it as the name just created would take him for the new character
    // and enter.
    Type(Hero().name);
    Tap("ConfirmName");
    Step(2);
    // What the handler of the server's system message does with the refusal.
    CommonUtil::SendMSG(Messages::OnRecvCreateFail, CommonUtil::GetSystemStr(1));
    WaitFor("이미 사용 중");
    for (const char* step : {"확인", "Back", "Back", "Second", "캐릭터 삭제", "TypedName"}) Tap(step);
    Type("Second");
    Tap("ConfirmDelete");
    WaitUntil([&] { return !Sees("Second"); }, "the list without the deleted character");
    // Leaves time for a wrong entry to begin. The single C2G_LOADPC expected below is the
    // fixture's own.
    Wait(3);
    EXPECT_EQ(Flow().currentState(), HalcyraManager::E_STATE_CHARSELECT);
    EXPECT_EQ(Requests(C2G_LOADPC), 1);
}

// The list that answers a creation still has the character chosen before; until the loading page covers it, it shows
// the new one that enters.
TEST_F(Session, TheListShowsANewCharacterChosenAsItEnters) {
    Flow().SendReStart();
    WaitFor("게임 시작");
    for (const char* step : {"NewCharacter", "다음", "캐릭터 생성", "NameInput"}) Tap(step);
    Type("Newcomer");
    Tap("ConfirmName");
    // Waits for both, as the roster alone doesn't tell that the list is on screen. The label is
    // then read at once, before the loading page covers it.
    WaitUntil([&] { return Servers().roster.Find("Newcomer") && Sees("ChosenName"); },
              "the list with the new character");
    EXPECT_EQ(Find("ChosenName")->Get<Label>()->Text(), "Newcomer");
    WaitUntilInWorld(*this);
    EXPECT_EQ(LocalPlayer()->szName, "Newcomer");
}

TEST_F(Session, LoggingOutAndChangingServerBothLeadBackIn) {
    Flow().LogOut();
    WaitFor("Guest");
    EXPECT_EQ(SignInManager::instance->userID(), "");
    EXPECT_FALSE(UIGameMenu::instance);
    EXPECT_EQ(Server().sessions.ClientPlayer(), nullptr);

    ReachConnectPage(*this);
    Tap("ConnectButton");
    WaitFor("게임 시작");
    // The second way out: back from the character list to the choice of server, with the account
    // still signed in.
    Tap("Back");
    EnterWorld();
    EXPECT_EQ(ServerPlayer().oid, LocalObject()->nOID);
}

// The start button waits for the character's entry. A request lost in a short outage, after which the pings are
// answered again, ends in the box of a lost connection rather than on a start button that stays off.
TEST_F(Session, AnEntryThatIsNeverAnsweredEndsInTheBoxOfALostConnection) {
    Flow().LogOut();
    WaitFor("Guest");
    ReachConnectPage(*this);
    Tap("ConnectButton");
    WaitFor("게임 시작");
    // Set before the tap, so that the entry request itself is lost.
    Server().sessions.isSilent = true;
    Tap("게임 시작");
    Wait(1);
    // A single second of silence is too short for the pings to give up, so the box can only come
    // from the wait for the entry.
    Server().sessions.isSilent = false;
    // Six seconds after the tap there must be no box yet; the wait below then allows ten more, so
    // it has to come between about 6 and 16 seconds.
    Wait(5);
    EXPECT_FALSE(Sees("서버와의 연결이 끊어졌습니다")) << "a slow server gets its time";
    WaitFor("서버와의 연결이 끊어졌습니다", 10);
}

// The loading page waits for the server's answer to the start of the map. An answer lost in a short outage, after
// which the server answers again, ends in the box of a lost connection rather than on a loading page that stays up.
TEST_F(Session, AMapStartThatIsNeverAnsweredEndsInTheBoxOfALostConnection) {
    Flow().SendReStart();
    WaitFor("게임 시작");
    Tap("게임 시작");
    // Lets the entry be answered before the silence begins, so that what gets lost is the answer
    // to the map's start and not the entry of the test above.
    Wait(1);
    Server().sessions.isSilent = true;
    Wait(3);
    Server().sessions.isSilent = false;
    WaitFor("서버와의 연결이 끊어졌습니다", 15);
}

}  // namespace
}  // namespace halcyra::test
