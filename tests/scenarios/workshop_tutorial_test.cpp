// The tutorials that the workshop's tabs and the craft screen ask for, played to their end or skipped, by taps.
#include "engine/render/camera.h"
#include "sandbox/features/system_guides.h"
#include "sandbox/features/workshop.h"
#include "support/game_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_craft_tutorial.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/blacksmith/ui_item_option_chanage_tutorial.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 15;  // grade 3, at its highest level at 30
constexpr int kFirstFreeSlot = 60;

class WorkshopTutorialScenario : public GameTest {
protected:
    WorkshopTutorialScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    void EnterWithSword() {
        EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                        character.items.push_back({.uid = 9801, .index = kSword, .slot = kFirstFreeSlot, .level = 30});
                    }});
    }

    void OpenWorkshopTab(std::string_view tab) {
        Tap("Btn_Menu");
        Tap("Btn_blacksmith");
        WaitUntil([] { return static_cast<bool>(UIBlackSmith::instance); }, "the workshop");
        Tap(Format("Tabs/{0}", tab));
    }

    void AwaitTutorial() {
        hudWasShown_ = UIGame::instance->GetNode().ActiveSelf();
        camera_ = Camera::Main();
        WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the tutorial", 10);
        WaitFor("확인");
    }

    // A tap on the shade, where no control of the tutorial lies.
    void TapAside() {
        TapAt({620, 40});
        Step(2);
    }

    // Every step, then the reward of the guide.
    void PlayToTheEnd(int steps) {
        Tap("확인");
        Step(2);
        for (int step = 0; step < steps; ++step) {
            EXPECT_EQ(UITutorialBase::instance->currStep, step);
            TapAside();
        }
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
        Tap("OK_Btn");
        WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
    }

    // The page is gone, the camera and the HUD are as they were, and the screen below takes taps again.
    void ExpectControlsBack() {
        EXPECT_FALSE(UITutorialBase::instance);
        EXPECT_EQ(Camera::Main(), camera_);
        EXPECT_EQ(UIGame::instance->GetNode().ActiveSelf(), hudWasShown_);
    }

    bool hudWasShown_ = false;
    Ref<Camera> camera_;

    int GuideState(int index) { return sandbox::GuideState(ServerPlayer().character, index); }
};

TEST_F(WorkshopTutorialScenario, TheCraftTutorialChoosesTheFirstRecipeAndPlaysToItsReward) {
    EnterWithSword();
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    AwaitTutorial();
    EXPECT_TRUE(UITutorialBase::instance->Get<UICraftTutorial>());
    // The first recipe of the tab is chosen while the question waits.
    ASSERT_TRUE(UIItemCraft::instance->m_CurrentData);
    PlayToTheEnd(4);
    ExpectControlsBack();
    EXPECT_EQ(GuideState(9), sandbox::kGuideRewarded);
    Tap("Tabs/3");
    EXPECT_EQ(UIItemCraft::instance->curTabNum, UIItemCraft::CONSUME);
}

TEST_F(WorkshopTutorialScenario, TheOptionChangeTutorialStandsOverTheTabItWasAskedFrom) {
    EnterWithSword();
    OpenWorkshopTab("4");
    Tap("Item_9801");
    AwaitTutorial();
    EXPECT_TRUE(UITutorialBase::instance->Get<UIItemOptionChanageTutorial>());
    EXPECT_EQ(UIBlackSmith::instance->_tabStatusNum, 4);
    PlayToTheEnd(6);
    ExpectControlsBack();
    EXPECT_TRUE(UIBlackSmith_OptionChange::instance->MODE_OPTIONCHANGE());
    Tap("NextInfo/1");
    EXPECT_EQ(UIBlackSmith_OptionChange::instance->m_nSlotNumber, 1);
}

TEST_F(WorkshopTutorialScenario, ASkippedPromotionTutorialGivesNoRewardAndLeavesTheTabWorking) {
    EnterWithSword();
    OpenWorkshopTab("2");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("취소");
    Step(2);
    TapAside();
    WaitUntil([] { return !UITutorialBase::instance; }, "the tutorial to close", 10);
    Step(5);
    EXPECT_FALSE(UISystemGguideReward::instance);
    ExpectControlsBack();
    EXPECT_TRUE(UIBlackSmith_Promotion::instance->MODE_PROMOTION());
    Tap("Remove");
    EXPECT_FALSE(UIBlackSmith_Promotion::instance->MODE_PROMOTION());
}

}  // namespace
}  // namespace halcyra::test
