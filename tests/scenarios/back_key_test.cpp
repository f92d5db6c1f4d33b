// The back key (Escape) before and in the world, and what a screen keeps when it is left that way.
#include <gtest/gtest.h>

#include "app/character_select/ui_char_select_scene.h"
#include "engine/scene/engine.h"
#include "engine/ui/slider.h"
#include "presentation/sound/sound_manager.h"
#include "support/core/paths.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

constexpr const char* kQuitQuestion = "게임을 종료하시겠습니까?";

void TryName(Driver& game, std::string_view name) {
    game.Tap("캐릭터 생성");
    game.Tap("NameInput");
    game.Type(name);
    game.Tap("ConfirmName");
}

float MusicVolume() {
    return SoundManager::instance->channels[SoundManager::BGM].uiVolume;
}

// A change of page, and Escape, leave the sound page as the title bar's buttons do: with what was changed kept.
TEST(BackKey, TheSoundPageKeepsItsChangesHoweverItIsLeft) {
    const TempDir data;
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, Hero{.level = 30});
        game.Tap("Btn_Menu");
        game.Tap("Btn_option");
        game.Tap("사운드");
        game.Find("Channel1/Volume")->Get<Slider>()->SetValue(0.3f);
        game.Tap("그래픽");
        game.Tap("사운드");
        EXPECT_FLOAT_EQ(game.Find("Channel1/Volume")->Get<Slider>()->Value(), 0.3f);

        game.Find("Channel1/Volume")->Get<Slider>()->SetValue(0.4f);
        game.Back();
        game.Step(2);
        EXPECT_FALSE(game.Sees("사운드")) << "the window is closed";
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, Hero{.level = 30});
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
}

// From the character scene back to the terms of a new device, by the back key alone; each step does what the
// page's own back or close button does.
TEST(BackKey, StepsBackThroughThePagesBeforeTheWorld) {
    const TempDir data;
    Driver game({.dataDir = data.Path(), .skipPatch = true});
    game.WaitFor("SignIn/Guest");
    game.Back();
    game.WaitFor(kQuitQuestion, 1);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees(kQuitQuestion));
    EXPECT_FALSE(Engine::Current().Quitting());
    game.Tap("SignIn/Guest");

    // The terms have no way back but leaving.
    game.WaitFor("Agree");
    game.Back();
    game.WaitFor(kQuitQuestion, 1);
    game.Tap("취소");
    for (const char* step : {"Service", "Privacy", "Agree"}) game.Tap(step);
    ReachConnectPage(game);
    game.Tap("ChosenServer");
    game.WaitFor("ServerList");
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("ServerList"));
    EXPECT_FALSE(game.Sees(kQuitQuestion)) << "one press, one step";

    // The character scene's pages and the name box's notices.
    game.Tap("ConnectButton");
    game.WaitFor("NewCharacter");
    game.Tap("NewCharacter");
    game.WaitFor("클래스 선택");
    game.Back();
    game.WaitFor("캐릭터 선택", 2);
    game.Tap("NewCharacter");
    game.WaitFor("다음");
    game.Tap("다음");
    game.WaitFor("외형 선택");
    TryName(game, "a_b");
    game.WaitFor("한글, 영문, 숫자만 입력 가능합니다.", 1);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("한글, 영문, 숫자만 입력 가능합니다."));
    EXPECT_TRUE(game.Sees("외형 선택"));
    TryName(game, "a");
    game.WaitFor("캐릭터 명은", 1);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("캐릭터 명은"));
    EXPECT_TRUE(game.Sees("NameWindow")) << "the notice was over the name box";
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("NameWindow"));
    game.Back();
    game.WaitFor("클래스 선택", 2);
    game.Back();
    game.WaitFor("캐릭터 선택", 2);

    // The character list goes back to the server select, as its back button does.
    game.Back();
    game.WaitUntil([&] { return !UI_CharSelectScene::instance && game.Sees("SignIn/Guest"); }, "the server select");
}

// The class-tree screen, the other character screen: its delete question, a box over its create pop-up, and the
// pop-up itself.
TEST(BackKey, ClosesTheClassTreeScreensPopups) {
    Driver game({.skipPatch = true, .classTree = true});
    ReachConnectPage(game);
    AddHero(game, {});
    game.Tap("ConnectButton");
    game.WaitFor("게임 시작");
    game.Tap("캐릭터 삭제");
    game.WaitFor("ConfirmDelete", 1);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("ConfirmDelete"));
    EXPECT_TRUE(game.Sees("용사")) << "nothing was deleted";

    for (const char* step : {"Slots/1", "Grid/3", "Grid/1"}) {
        game.Tap(step);
        game.Wait(1);
    }
    game.Tap("NameInput");
    game.Type("ab");
    game.Tap("ConfirmName");
    game.WaitFor("3자 이상", 1);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("3자 이상"));
    EXPECT_TRUE(game.Sees("ConfirmName")) << "the box was over the pop-up";
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.Sees("ConfirmName"));
    EXPECT_TRUE(game.Sees("게임 시작"));
}

// Its list, as the other character list, goes back to the server select: by its back button and by the key.
TEST(BackKey, TheClassTreeListGoesBackToTheServerSelect) {
    Driver game({.skipPatch = true, .classTree = true});
    ReachConnectPage(game);
    AddHero(game, {});
    for (const bool byKey : {false, true}) {
        game.Tap("ConnectButton");
        game.WaitFor("게임 시작");
        if (byKey) {
            game.Back();
        } else {
            game.Tap("Back");
        }
        game.WaitUntil([&] { return !game.Sees("게임 시작") && game.Sees("SignIn/Guest"); }, "the server select");
        game.Tap("SignIn/Guest");
        game.WaitFor("ConnectButton");
    }
}

}  // namespace
}  // namespace halcyra::test
