/*
 * Plays the client from its start screen into the world against servers held by the same Driver,
 * which a test can reconfigure through Servers() or Server(). Tests tap and look for nodes by name
 * or by the text on screen, and wait for a result before the step that relies on it. The long
 * first test builds its own Driver twice over one data folder, while the later ones start from a
 * fixture. Server answers and heroes are set up before the tap that makes the client ask for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/server_select/ui_server_select_mobile.h"
#include "base/format.h"
#include "data/records/account_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

// Replaces the whole list, so the port is read from its first entry beforehand; the list must not
// be empty. All three names lead to that one port, and only the third carries the maintenance
// state.
void ListThreeServers(Driver& game) {
    auto& servers = game.Servers().lobby.servers;
    const int port = servers.front().port;
    constexpr int kInMaintenance = 4;
    servers = {{"첫째", port}, {"둘째", port}, {"셋째", port, kInMaintenance}};
}

// Starts from the page with the create button and leaves the outcome to the caller. After a
// refusal the message has to be closed before the next try.
void TryName(Driver& game, std::string_view name) {
    game.Tap("캐릭터 생성");
    game.Tap("NameInput");
    game.Type(name);
    game.Tap("ConfirmName");
}

TEST(FirstLaunch, LeadsFromTheLogoToTheTownAndTheSecondRemembersTheWay) {
    const TempDir folder;
    // Optional, so that this game can be ended and a second one started within the test. The
    // folder is declared first and so outlives both.
    std::optional<Driver> game(std::in_place, DriverOptions{.dataDir = folder.Path()});
    ListThreeServers(*game);
    game->Step();
    EXPECT_EQ(Scenes::ActiveName(), "Logo");
    game->WaitFor("ConsentBox");
    EXPECT_TRUE(game->Sees("MB"));
    game->Tap("Download");
    game->WaitFor("다운로드중");
    game->WaitUntil([&] { return game->Sees("MB/S)"); }, "the download's progress");
    game->WaitFor("Guest");
    game->Tap("Google");
    game->WaitFor("다른 방법을 선택해 주세요");
    game->Tap("Guest");

    game->WaitFor("Agree");
    EXPECT_FALSE(game->Sees("로그인처리중")) << "signing in is over while the terms wait";
    EXPECT_FALSE(game->Sees("HALCYRA")) << "the logo would show cut off above the terms";
    game->Tap("Service");
    game->Tap("Agree");
    // Something that must not happen can't be waited for, so a second passes to give a premature
    // sign-in its chance.
    game->Wait(1);
    EXPECT_THAT(AccountManager::instance->gameserverList, testing::IsEmpty()) << "one agreement is not enough";
    game->Tap("Privacy");
    game->Tap("Agree");
    ReachConnectPage(*game);
    EXPECT_TRUE(game->Sees("HALCYRA"));

    game->Tap("ChosenServer");
    game->Tap("Grid/2");
    // The third server is in maintenance, so this tap must not replace the choice of the second;
    // the later run finds "둘째" remembered.
    game->Tap("Grid/3");
    EXPECT_FALSE(game->Sees("Grid/4"));
    game->Tap("확인");
    game->Tap("ConnectButton");

    game->WaitFor("NewCharacter");
    for (const char* step : {"NewCharacter", "거너", "코스튬 미리보기", "Skill2"}) game->Tap(step);
    EXPECT_FALSE(game->Sees("다음")) << "the skill has the stage";
    game->WaitFor("다음");
    for (const char* step : {"다음", "Face/03", "Hair/02", "HairColor/08"}) game->Tap(step);
    const Ref<Node> hairToggle = game->Find("Hair/02");
    // A missing toggle gives null here and fails the assertion below, which ends the test before
    // the icon is dereferenced.
    const Ref<Node> hairIcon = hairToggle ? hairToggle->FindInTree("HairIcon") : nullptr;
    ASSERT_TRUE(hairIcon);
    EXPECT_EQ(hairIcon->Get<Sprite>()->SpriteName(), "choice_hair_4_02") << "the gunner's own second style";
    TryName(*game, "a_b");
    EXPECT_TRUE(game->Sees("한글, 영문, 숫자만 입력 가능합니다."));
    game->Tap("확인");
    TryName(*game, "아리아");

    game->WaitFor("긴 여정 끝에");
    WaitUntilInWorld(*game);
    game->Step();
    EXPECT_EQ(Scenes::ActiveName(), "village");
    EXPECT_FALSE(Scenes::IsLoaded("Opening_village_Cut"));
    EXPECT_EQ(LocalPlayer()->charType.byClass, PC_GUNNER);
    EXPECT_EQ(LocalPlayer()->charType.byShape, 121);
    EXPECT_TRUE(LocalObject()->isLoadingComplete);

    // The folder is all the test hands on to the second game. The new Driver has a server list of
    // its own, so the three are listed again.
    game.reset();
    game.emplace(DriverOptions{.dataDir = folder.Path()});
    ListThreeServers(*game);
    game->WaitFor("Guest");
    game->Tap("Guest");
    game->WaitFor("둘째");
    EnterWorld(*game);
    EXPECT_EQ(LocalPlayer()->szName, "아리아");
    EXPECT_THAT(game->Servers().web.Script().requests, Each(Not(testing::HasSubstr("/tb_"))));
}

using SignIn = GameTest;

TEST_F(SignIn, ARefusedGameLoginShowsItsCodeAndCanBeTriedAgain) {
    ReachConnectPage(*this);
    Server().sessions.signInAnswer = ANS_ERR_BLOCKEDUSER_AUTH;
    Tap("ConnectButton");
    WaitFor("로그인에러CODE: 15");

    Server().sessions.signInAnswer = ANS_OK;
    // Qualified to pick the free function that takes a driver, not a fixture member of that name.
    test::EnterWorld(*this);
    EXPECT_TRUE(HalcyraManager::instance->checkStart());
}

TEST_F(SignIn, LosingTheServerAtTheCharacterListEndsTheGame) {
    ReachConnectPage(*this);
    Tap("ConnectButton");
    WaitFor("NewCharacter");
    // Silenced only once the character list has arrived, so that the loss falls on this page and
    // not on the connecting.
    Server().sessions.isSilent = true;
    WaitFor("게임을 다시 실행해 주세요");
    Tap("게임 종료");
    EXPECT_TRUE(Engine::Current().Quitting());
}

// Is a Driver itself, so the free helpers take *this. The constructor stops before connecting,
// which lets a test add its hero before Connect asks for the list.
class ClassTree : public testing::Test, public Driver {
protected:
    ClassTree() : Driver({.skipPatch = true, .classTree = true}) { ReachConnectPage(*this); }

    void Connect() {
        Tap("ConnectButton");
        WaitFor("게임 시작");
    }
};

TEST_F(ClassTree, DeletesAndCreatesCharacters) {
    AddHero(*this, {});
    Connect();
    // A slot offers a new character only while it holds none.
    const auto offersNew = [&](int slot) { return Sees(Format("Slots/{0}/new_slot", slot)); };
    WaitFor("용사");
    EXPECT_FALSE(offersNew(0));
    EXPECT_TRUE(offersNew(1));
    for (const char* step : {"캐릭터 삭제", "ConfirmDelete"}) Tap(step);
    WaitUntil([&] { return !Sees("용사"); }, "the new list");
    EXPECT_TRUE(offersNew(0));

    for (const char* step : {"Slots/0", "Grid/3", "Grid/1"}) {
        Tap(step);
        Wait(1);
    }
    Tap("NameInput");
    Type("ab");
    Tap("ConfirmName");
    EXPECT_TRUE(Sees("3자 이상"));
    for (const char* step : {"OK_Btn", "NameInput"}) Tap(step);
    // The refused "ab" is still in the field. End moves the caret behind it, so "c" makes "abc",
    // just long enough at three characters.
    Press(Key::End);
    Type("c");
    Tap("ConfirmName");
    // A new character has the intro ahead of it.
    WaitUntil([] { return HalcyraManager::instance->checkStart(); }, "the intro's map");
    EXPECT_EQ(HalcyraManager::instance->currentState(), HalcyraManager::E_STATE_TUTORIALMODE);
    EXPECT_EQ(LocalPlayer()->szName, "abc");
    EXPECT_EQ(LocalPlayer()->charType.byClass, PC_LANCER);
}

TEST_F(ClassTree, TheIntroStartsWithoutWaitingForTheServer) {
    AddHero(*this, {});
    Connect();
    Tap("게임 시작");
    EXPECT_TRUE(Network_Send::instance->singleMode());
    WaitUntil([] { return HalcyraManager::instance->checkStart(); }, "the intro's map");
    EXPECT_EQ(HalcyraManager::instance->currentState(), HalcyraManager::E_STATE_TUTORIALMODE);
    EXPECT_EQ(LocalObject()->nOID, -10000);
    // The server has no player for this client although the intro already runs, so the character
    // there is the client's own.
    EXPECT_EQ(Servers().game.sessions.ClientPlayer(), nullptr);
    EXPECT_TRUE(HalcyraManager::instance->firstConnect) << "the entry after the intro still has to start";
}

TEST_F(ClassTree, ACharacterThatHasBeenInTheWorldEntersItAgain) {
    // The tutorial mark is the only difference from the hero of the test above, and the same
    // button now leads to the main game.
    AddHero(*this, {.prepare = [](sandbox::Character& character) { character.tutorial = 1; }});
    Connect();
    Tap("게임 시작");
    WaitUntilInWorld(*this);
    EXPECT_EQ(HalcyraManager::instance->currentState(), HalcyraManager::E_STATE_MAINGAME);
    EXPECT_FALSE(Network_Send::instance->singleMode());
}

}  // namespace
}  // namespace halcyra::test
