// The tutorials that the beginner missions open over the training ground, the challenge hub and the arena, played by
// taps from the mission to its reward.
#include "data/records/player_data.h"
#include "engine/ui/widget.h"
#include "modes/dungeons/dungeon_base.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/core/paths.h"
#include "support/game_test.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/dungeons/ui_challenge_tutorial.h"
#include "ui/screens/dungeons/ui_training_tutorial.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

class GuideTutorialScenario : public GameTest {
protected:
    static UI_TYPE Shown() {
        const auto& screens = UIGameMenu::instance->uilist;
        return screens.empty() ? UI_TYPE::MAIN : screens.back().type;
    }

    static int TutorialStep() { return UITutorialBase::instance ? UITutorialBase::instance->currStep : -1; }

    void AwaitTutorial() {
        WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the tutorial", 10);
        WaitFor("확인");
    }

    // The new level's show plays first; the guide's question follows once it has ended.
    void AwaitTutorialAfterLevelUp() {
        WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the level-up show", 10);
        WaitUntil([] { return !UILevelupShow::instance; }, "the end of the show", 10);
        AwaitTutorial();
    }

    // A tap on the shade, where no control of the tutorial lies.
    void TapAside() {
        TapAt({620, 40});
        Step(2);
    }

    int GuideState(int index) { return sandbox::GuideState(ServerPlayer().character, index); }

    // The hero reaches the level that brings a guide, whose question the player answers with 확인.
    void TakeUpTheGuideOfLevel(int level) {
        EnterWorld({.level = level - 1});
        Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), level);
        AwaitTutorialAfterLevelUp();
        Tap("확인");
        Step(2);
    }

    // Level 10 brings the training guide: the player takes it up and taps through its first steps, which open the
    // gold dungeon's page and leave the guide on its entry button.
    void WalkTheTrainingGuideToItsDungeon() {
        TakeUpTheGuideOfLevel(10);
        TapAside();
        TapAside();
    }

    // The popup comes after a level's show that is on or due.
    void TakeReward() {
        WaitUntil([this] { return CanReach("OK_Btn"); }, "the reward", 10);
        Tap("OK_Btn");
        WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
    }
};

// The mission of a new level is taken up as the level's show begins, but its question waits for the show to end rather
// than lie over it, its shade on the show's.
TEST_F(GuideTutorialScenario, TheGuideOfANewLevelWaitsForTheLevelsShow) {
    EnterWorld({.level = 9});
    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 10);
    WaitUntil([&] { return GuideState(10) == sandbox::kGuideUnderWay; }, "the mission", 10);
    bool showed = false;
    bool covered = false;
    WaitUntil(
        [&] {
            showed = showed || UILevelupShow::instance;
            covered = covered || (UITutorialBase::instance && UILevelupShow::instance);
            return showed && !UILevelupShow::instance && UITutorialBase::instance;
        },
        "the show, then the guide", 10);
    EXPECT_FALSE(covered) << "the guide over the show";
    WaitFor("확인");
}

// The level of the mission: the server's level-up brings the client to ask for it, and its tutorial opens.
TEST_F(GuideTutorialScenario, TheTrainingGuideOpensAtItsLevelAndLeadsToTheGoldDungeon) {
    EnterWorld({.level = 9});
    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 10);
    AwaitTutorialAfterLevelUp();
    EXPECT_TRUE(UITutorialBase::instance->Get<UITrainingTutorial>());
    // Shown is shown done: the mission is completed and rewarded as the tutorial starts.
    WaitUntil([&] { return GuideState(10) == sandbox::kGuideRewarded; }, "the mission's reward", 10);
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    // The purse has it before the player has taken a step.
    Step(2);
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), static_cast<uint64_t>(gold));

    Tap("확인");
    Step(2);
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_EQ(Shown(), UI_TYPE::MAIN);
    TapAside();
    EXPECT_EQ(Shown(), UI_TYPE::TRAINING);
    EXPECT_TRUE(Sees("Dungeons"));
    TapAside();
    EXPECT_EQ(Shown(), UI_TYPE::GOLDDUNGEON);
    EXPECT_EQ(UIGameMenu::instance->uiTypeList.back(), UI_TYPE::TRAINING) << "the way back";
    TapAside();
    TakeReward();
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_EQ(gold, sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold));
    EXPECT_EQ(Shown(), UI_TYPE::GOLDDUNGEON) << "the player goes on from where the tutorial left";
}

// The last step points at the entry button; a tap on it enters the dungeon, as the player meant.
TEST_F(GuideTutorialScenario, TheEntryThatTheTrainingGuidePointsAtEntersAtTheFirstTap) {
    WalkTheTrainingGuideToItsDungeon();
    EXPECT_EQ(Shown(), UI_TYPE::GOLDDUNGEON);
    // The finger goes where the player sees the button, whatever the tutorial lays over it.
    TapAt(Find("Btn_Enter")->Get<Widget>()->WorldRect().Center());
    // The reward is told before the run begins.
    WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
    Step(30);
    EXPECT_FALSE(DungeonBase::instance);
    EXPECT_EQ(LocalObject()->status.gold_dungeon_entrance_times.Remaining(), 3) << "not entered behind the reward";
    EXPECT_TRUE(CanReach("OK_Btn"));
    TakeReward();
    WaitUntil([] { return static_cast<bool>(DungeonBase::instance); }, "the gold dungeon", 20);
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_EQ(LocalObject()->status.gold_dungeon_entrance_times.Remaining(), 2);
}

TEST_F(GuideTutorialScenario, TheChallengeGuideWalksTheHubAndClosesIt) {
    TakeUpTheGuideOfLevel(15);
    TapAside();
    EXPECT_EQ(Shown(), UI_TYPE::CHALLENGE);
    // The frames take in whole cards, their pictures with them.
    const auto frames = [](std::string_view frame, std::initializer_list<std::string_view> cards) {
        const Rect around = UITutorialBase::instance->GetNode().FindInTree(frame)->Get<Widget>()->WorldRect();
        const Ref<Node> hub = UIGameMenu::instance->GetUIListMember(UI_TYPE::CHALLENGE)->obj;
        for (const std::string_view card : cards) {
            const Rect whole = hub->FindInTree(fmt::format("Btn_{}", card))->Get<Widget>()->WorldRect();
            EXPECT_EQ(around.Intersection(whole), whole) << frame << " takes in " << card;
        }
    };
    frames("Cards", {"infinity_tower", "infinity_honor", "elite", "shadow"});
    TapAside();
    EXPECT_TRUE(Sees("Towers"));
    frames("Towers", {"infinity_tower", "infinity_honor"});
    TapAside();
    EXPECT_TRUE(Sees("Dungeons"));
    TapAside();
    TakeReward();
    EXPECT_EQ(Shown(), UI_TYPE::MAIN) << "its last step closes the hub";
}

// A mission that was accepted before opens its tutorial at the sign-in.
TEST_F(GuideTutorialScenario, TheArenaGuideWaitsForItsEntryButton) {
    EnterWorld({.level = 40, .prepare = [](sandbox::Character& c) { sandbox::GiveGuide(c, 12, 0); }});
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    EXPECT_EQ(Shown(), UI_TYPE::BATTLE);
    TapAside();
    EXPECT_EQ(TutorialStep(), 2);
    TapAside();
    EXPECT_EQ(TutorialStep(), 3);
    // The step waits for its button: a tap elsewhere does nothing, and the screen below stays out of reach.
    TapAside();
    TapAside();
    EXPECT_EQ(TutorialStep(), 3);
    Tap("SoloEntry");
    Step(2);
    EXPECT_EQ(Shown(), UI_TYPE::BATTLE_SOLO);
    EXPECT_EQ(TutorialStep(), 4);
    TapAside();
    TapAside();
    TakeReward();
    EXPECT_FALSE(UITutorialBase::instance);
}

// Cancelling the question skips the steps: the tutorial says so, closes at the next tap and shows no reward.
TEST_F(GuideTutorialScenario, ASkippedGuideShowsNoReward) {
    EnterWorld({.level = 40, .prepare = [](sandbox::Character& c) { sandbox::GiveGuide(c, 12, 0); }});
    AwaitTutorial();
    Tap("취소");
    Step(2);
    EXPECT_EQ(Shown(), UI_TYPE::MAIN);
    TapAside();
    Step(2);
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_FALSE(UISystemGguideReward::instance);
    EXPECT_EQ(GuideState(12), sandbox::kGuideRewarded);
}

// One guide at a time: a mission that comes up while another guide or its reward shows does not open over it. It waits,
// accepted, on the HUD's guide row, where the player takes it up once the first is done.
class GuideQueueScenario : public GuideTutorialScenario, public testing::WithParamInterface<bool> {};

TEST_P(GuideQueueScenario, AGuideThatComesUpWhileAnotherShowsWaitsOnTheGuideRow) {
    const bool atTheReward = GetParam();
    WalkTheTrainingGuideToItsDungeon();
    if (atTheReward) {
        TapAside();
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
    }
    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 15);
    WaitUntil([&] { return GuideState(11) == sandbox::kGuideUnderWay; }, "the second mission", 10);
    Step(10);
    EXPECT_FALSE(Sees("안내를 따라 진행하시겠습니까?")) << "no second question";
    if (!atTheReward) {
        ASSERT_TRUE(UITutorialBase::instance && UITutorialBase::instance->Get<UITrainingTutorial>());
        // The first guide's step is back once the new level's show has ended.
        WaitUntil([] { return !UILevelupShow::IsOnOrDue(); }, "the end of the show", 10);
        Step(2);
        TapAside();
    }
    TakeReward();
    EXPECT_EQ(GuideState(11), sandbox::kGuideUnderWay) << "not shown yet";
    while (!UIGameMenu::instance->uilist.empty()) {
        Back();
        Step(2);
    }
    Tap("도전 안내");
    AwaitTutorial();
    EXPECT_TRUE(UITutorialBase::instance->Get<UIChallengeTutorial>());
    Tap("확인");
    WaitUntil([&] { return GuideState(11) == sandbox::kGuideRewarded; }, "the second mission's reward", 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, GuideQueueScenario, testing::Bool(),
                         [](const auto& info) { return info.param ? "AtTheReward" : "InTheSteps"; });

// A new level and the guide's reward popup come one after the other, the show first, whenever the level comes: the
// popup never lies over the show nor under it, and it is up, over the HUD it puts away, once the show has ended. A
// level that comes at the guide's last step holds that step back until the show has ended: a tap meanwhile is
// dropped, and the tap after the show ends it.
enum class LevelMoment { ShowOnAtTheLastTap, ShowDueAtTheLastTap, WhileThePopupIsUp };

class GuideRewardAndLevelScenario : public GuideTutorialScenario, public testing::WithParamInterface<LevelMoment> {};

TEST_P(GuideRewardAndLevelScenario, TheLevelsShowPlaysBeforeTheGuidesRewardPopup) {
    const LevelMoment moment = GetParam();
    TakeUpTheGuideOfLevel(15);
    TapAside();
    TapAside();
    TapAside();
    ASSERT_TRUE(UITutorialBase::instance) << "at the guide's last step";
    const std::string words = UITutorialBase::instance->textBox->textLabel->Text();
    const auto levelUp = [this] { Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 16); };
    if (moment != LevelMoment::WhileThePopupIsUp) levelUp();
    if (moment == LevelMoment::ShowOnAtTheLastTap) {
        WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the level-up show", 10);
    }
    TapAside();
    if (moment == LevelMoment::WhileThePopupIsUp) {
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
        Step(2);
        levelUp();
    }

    const auto popupDrawn = [] {
        return UISystemGguideReward::instance && UISystemGguideReward::instance->GetNode().Active();
    };
    bool showed = false;
    bool overlapped = false;
    WaitUntil(
        [&] {
            showed = showed || UILevelupShow::instance;
            overlapped = overlapped || (UILevelupShow::instance && (popupDrawn() || Sees(words)));
            return showed && !UILevelupShow::IsOnOrDue();
        },
        "the show's end", 20);
    EXPECT_FALSE(overlapped) << "the popup or the guide's words drawn with the show";
    Step(2);
    if (moment != LevelMoment::WhileThePopupIsUp) {
        ASSERT_TRUE(UITutorialBase::instance) << "the guide's last step, held back";
        EXPECT_TRUE(Sees(words));
        TapAside();
        WaitUntil(popupDrawn, "the reward", 10);
    }
    ASSERT_TRUE(popupDrawn()) << "the popup once the show has ended";
    EXPECT_FALSE(UIGame::instance->GetNode().ActiveSelf()) << "the HUD put away under the popup";
    TakeReward();
    EXPECT_TRUE(UIGame::instance->GetNode().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Moments, GuideRewardAndLevelScenario,
                         testing::Values(LevelMoment::ShowOnAtTheLastTap, LevelMoment::ShowDueAtTheLastTap,
                                         LevelMoment::WhileThePopupIsUp),
                         [](const auto& info) {
                             switch (info.param) {
                                 case LevelMoment::ShowOnAtTheLastTap: return "ShowOnAtTheLastTap";
                                 case LevelMoment::ShowDueAtTheLastTap: return "ShowDueAtTheLastTap";
                                 case LevelMoment::WhileThePopupIsUp: return "WhileThePopupIsUp";
                             }
                             return "";
                         });

// The guide that waited is no lost one: closed before the player took it up, the app offers it at the next sign-in.
TEST(GuideRelaunch, AGuideThatWaitedBehindAnotherIsOfferedAtTheNextSignIn) {
    const TempDir data;
    const Hero hero{.level = 9};
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, hero);
        sandbox::Player& player = *game.Servers().game.sessions.ClientPlayer();
        game.Servers().game.Get<sandbox::Attributes>().SetLevel(player, 10);
        game.WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the first guide", 10);
        game.WaitFor("확인");
        game.Tap("확인");
        game.Servers().game.Get<sandbox::Attributes>().SetLevel(player, 15);
        game.WaitUntil([&] { return sandbox::GuideState(player.character, 11) == sandbox::kGuideUnderWay; },
                       "the second guide", 10);
        game.Step(10);
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, hero);
    game.WaitUntil([] { return UITutorialBase::instance && UITutorialBase::instance->Get<UIChallengeTutorial>(); },
                   "the waiting guide", 10);
    game.WaitFor("안내를 따라 진행하시겠습니까?");
}

}  // namespace
}  // namespace halcyra::test
