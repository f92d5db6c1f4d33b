// The tutorials that the workshop's tabs and the craft screen ask for, played to their end or skipped, by taps.
#include <map>

#include "engine/render/camera.h"
#include "net/network_send.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "sandbox/features/workshop.h"
#include "support/game_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_craft_tutorial.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/blacksmith/ui_item_enchant_tutorial.h"
#include "ui/screens/blacksmith/ui_item_inheritance_tutorial.h"
#include "ui/screens/blacksmith/ui_item_level_up_tutorial.h"
#include "ui/screens/blacksmith/ui_item_option_chanage_tutorial.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 15;  // grade 3, at its highest level at 30
constexpr int kPlainWeapon = 13;
constexpr int kScroll = 13001;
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
    sandbox::Item* ServerItem(int64_t uid) { return sandbox::Inventory::Find(ServerPlayer().character, uid); }

    // As the quest checks do once the quest that names the guide is done; the server's answer opens the tutorial.
    void AskForGuide(int index) {
        Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(index);
        AwaitTutorial();
    }

    // The question, the opening step, and the list's copy: the page lets no tap through, so the tutorial chooses.
    void ChooseItemThroughTheTutorial() {
        Tap("확인");
        Step(2);
        TapAside();
        EXPECT_EQ(UITutorialBase::instance->currStep, 1);
        Tap("PickedItem");
        Step(2);
        EXPECT_EQ(UITutorialBase::instance->currStep, 2);
    }

    bool Shown(std::string_view what) {
        const Ref<Node> node = Find(what);
        return node && node->Active();
    }

    // The current step frames the controls, and its speech box and portrait leave them in sight; then the next.
    void ExpectStepFrames(const std::vector<Ref<Node>>& controls, std::string_view what) {
        Step(30);
        const IngameTutorialObj& step = UITutorialBase::instance->tutorialObjs[UITutorialBase::instance->currStep];
        ASSERT_TRUE(step.obj && step.obj->Active()) << what;
        for (const Ref<Node>& control : controls) {
            ASSERT_TRUE(control) << what;
            const Rect shown = control->Get<Widget>()->WorldRect();
            EXPECT_EQ(step.obj->Get<Widget>()->WorldRect().Intersection(shown), shown) << what << " inside its frame";
            EXPECT_FALSE(UITutorialBase::instance->textBox->Bg->WorldRect().Overlaps(shown)) << what;
            EXPECT_FALSE(UITutorialBase::instance->textBox->npcIcon->WorldRect().Overlaps(shown)) << what;
        }
        TapAside();
    }
    void ExpectEachStepFrames(std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) ExpectStepFrames({Find(part)}, part);
    }

    // The step's own button, which does its part for the player, is left in sight by the speech box and the portrait.
    void ExpectStepButtonInSight(std::string_view button) {
        Step(30);
        const Ref<Node> node = Find(button);
        ASSERT_TRUE(node && node->Active()) << button;
        const Rect shown = node->Get<Widget>()->WorldRect();
        EXPECT_FALSE(UITutorialBase::instance->textBox->Bg->WorldRect().Overlaps(shown)) << button;
        EXPECT_FALSE(UITutorialBase::instance->textBox->npcIcon->WorldRect().Overlaps(shown)) << button;
    }

    bool TapMarkShown() { return UITutorialBase::instance->textBox->touchIcon->Active(); }

    // The reward of the guide, and the page gone with every screen.
    void TakeRewardAndExpectControlsBack() {
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
        Tap("OK_Btn");
        WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
        ExpectControlsBack();
        EXPECT_FALSE(UIBlackSmith::instance);
    }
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

// Pointing at the recipe list, the speech box stands in the room above the chosen recipe's product, its frame and
// corners clear of the product's icon.
TEST_F(WorkshopTutorialScenario, TheCraftTutorialSpeaksOfTheListClearOfTheProduct) {
    EnterWithSword();
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    Step(30);
    ASSERT_EQ(UITutorialBase::instance->currStep, 1);
    const Rect bubble = UITutorialBase::instance->textBox->Bg->WorldRect();
    const Ref<Node> product = Find("Result");
    ASSERT_TRUE(product && product->Active());
    const Rect icon = product->Children().front()->Children().front()->Get<Widget>()->WorldRect();
    EXPECT_GE(bubble.min.y, icon.max.y) << "above the product, not over it";
    EXPECT_LT(bubble.min.y - icon.max.y, 40) << "in the room right above it";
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

// After the list, each step frames the part of the tab that it speaks of, and its speech box leaves that part in sight.
TEST_F(WorkshopTutorialScenario, TheOptionChangeTutorialFramesTheLinesTheButtonsAndTheCosts) {
    EnterWithSword();
    OpenWorkshopTab("4");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    TapAside();
    ExpectEachStepFrames({"Info/NextInfo", "Buttons/RerollOne", "Buttons/RerollAll", "Work/Costs"});
}

// The steps after the list that name a part of the tab or the screen frame it, as the option change's do.
TEST_F(WorkshopTutorialScenario, TheOtherWorkshopTutorialsFrameWhatTheirLaterStepsName) {
    EnterWithSword();
    OpenWorkshopTab("2");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    TapAside();
    ExpectEachStepFrames({"PromoteButton"});
    WaitUntil([] { return !UITutorialBase::instance; }, "the promotion tutorial to close", 10);
    Tap("OK_Btn");

    Tap("Tabs/3");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    TapAside();
    const Ref<Node> material = Find("아이템재료");
    ASSERT_TRUE(material);
    ExpectStepFrames({material->Parent()->Children().front()}, "the material's slot");
    ExpectEachStepFrames({"Compose/Work/Info/NextInfo"});
    WaitUntil([] { return !UITutorialBase::instance; }, "the compose tutorial to close", 10);
    Tap("OK_Btn");

    AskForGuide(14);
    Tap("확인");
    Step(2);
    for (int step = 0; step < 3; ++step) TapAside();
    ExpectEachStepFrames({"Inheritance/Work/Info", "InheritButton"});
    WaitUntil([] { return !UITutorialBase::instance; }, "the inheritance tutorial to close", 10);
    Tap("OK_Btn");
    WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);

    Tap("Btn_Close");
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    AwaitTutorial();
    Tap("확인");
    Step(2);
    TapAside();
    TapAside();
    ExpectStepFrames({Find("MakeOne"), Find("MakeAll")}, "the make buttons");
    ExpectStepFrames({Find("Tabs/2"), Find("Tabs/3"), Find("Tabs/4")}, "the tabs");
}

// The promotion tutorial's box stands in the detail panel, further from the lit list than its short tail reaches: a
// straight row of marks leads on from the tail's tip to the list's edge, so that the tail does not stop at the panel's
// border. At every step the tail reaches its control, by itself or by the marks.
TEST_F(WorkshopTutorialScenario, ThePromotionTutorialsTailReachesWhatEachStepLights) {
    EnterWithSword();
    OpenWorkshopTab("2");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("확인");
    int led = 0;
    for (int step = 0; UITutorialBase::instance && step < 4; ++step) {
        Step(30);
        const UITutorialBase& page = *UITutorialBase::instance;
        const UITutorialTextBox& box = *page.textBox;
        const Ref<Node> lit = page.tutorialObjs[page.currStep].obj;
        if (!lit || !box.tail->GetNode().Active()) {
            TapAside();
            continue;
        }
        const Rect control = lit->Get<Widget>()->WorldRect();
        const float unit = box.Bg->WorldRect().Size().x / box.Bg->Size().x;
        const Node& tail = box.tail->GetNode();
        const Vec2 tip =
            Vec2(tail.Position()) + Vec2(tail.Rotation() * Vec3{0, -1, 0}) * (box.tail->Size().y * unit / 2);
        const auto away = [&](Vec2 point) { return glm::distance(point, glm::clamp(point, control.min, control.max)); };
        std::vector<Vec2> marks;
        for (const Node* child : box.GetNode().Children()) {
            if (child->Name() == "PointerMark" && child->Active()) marks.push_back(Vec2(child->Position()));
        }
        if (marks.empty()) {
            EXPECT_LE(away(tip), 22 * unit) << "step " << page.currStep << ": the tail's tip reaches the control";
        } else {
            ++led;
            EXPECT_LE(away(marks.back()), 18 * unit) << "step " << page.currStep << ": the last mark at the control";
            for (const Vec2 mark : marks) EXPECT_LT(glm::distance(mark, tip) - 1, glm::distance(marks.back(), tip));
        }
        TapAside();
    }
    EXPECT_GT(led, 0) << "the list lit beyond the tail's reach is led on to";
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

// The level-up tutorial opens the workshop itself; it chooses the item, puts the material on it and presses the
// button at the taps on its copies, and the result's close ends it with every screen.
TEST_F(WorkshopTutorialScenario, TheLevelUpTutorialRaisesAnItemWithItsMaterial) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9812, .index = kPlainWeapon, .slot = kFirstFreeSlot});
                    character.items.push_back({.uid = 9811, .index = kSword, .slot = kFirstFreeSlot + 1});
                }});
    AskForGuide(4);
    EXPECT_TRUE(UITutorialBase::instance->Get<UIItemLevelUpTutorial>());
    EXPECT_EQ(UIBlackSmith::instance->_tabStatusNum, 0);
    ChooseItemThroughTheTutorial();
    ASSERT_TRUE(UIBlackSmith_Levelup::instance->MODE_LEVELUP);
    ExpectStepButtonInSight("PutMaterial");
    Tap("PutMaterial");
    EXPECT_EQ(UIBlackSmith_Levelup::instance->list_backup.size(), 1u);
    Tap("PressLevelUp");
    EXPECT_EQ(UITutorialBase::instance->currStep, 4);
    WaitUntil([this] { return Shown("Levels"); }, "the result");
    EXPECT_EQ(UITutorialBase::instance->currStep, 4);
    // The sword is raised, not the worn plain weapon listed before it, which is of the material's kind.
    EXPECT_GT(ServerItem(9811)->exp + ServerItem(9811)->level, 1);
    EXPECT_FALSE(LocalPlayer()->itemList.Contains(9812));
    TapAside();
    TakeRewardAndExpectControlsBack();
    EXPECT_EQ(GuideState(4), sandbox::kGuideRewarded);
}

// The template's material is the paladin's plain weapon, which another class's tab does not list: a plain piece of its
// grade stands in, passing over the levelled, the enchanted and the better ones, and the level-up happens.
TEST_F(WorkshopTutorialScenario, TheLevelUpTutorialRaisesAnotherClassesItemWithAPlainPieceOfItsOwnKind) {
    constexpr int kPlainGun = 49;
    constexpr int kSoldiersGun = 50;
    EnterWorld({.pcClass = 3, .level = 30, .prepare = [](sandbox::Character& character) {
                    int slot = kFirstFreeSlot;
                    character.items.push_back({.uid = 9831, .index = kPlainGun, .slot = slot++, .level = 5});
                    character.items.push_back({.uid = 9832, .index = kPlainGun, .slot = slot++, .enchant = 2});
                    character.items.push_back({.uid = 9833, .index = kSoldiersGun, .slot = slot++});
                    character.items.push_back({.uid = 9834, .index = kPlainGun, .slot = slot++});
                }});
    AskForGuide(4);
    ChooseItemThroughTheTutorial();
    ASSERT_TRUE(UIBlackSmith_Levelup::instance->MODE_LEVELUP);
    Tap("PutMaterial");
    ASSERT_EQ(UIBlackSmith_Levelup::instance->list_backup.size(), 1u);
    EXPECT_EQ(UIBlackSmith_Levelup::instance->list_backup.front()->itemUID, 9834);
    std::map<int64_t, std::pair<int, int>> before;
    for (const sandbox::Item& item : ServerPlayer().character.items) before[item.uid] = {item.level, item.exp};
    Tap("PressLevelUp");
    WaitUntil([this] { return Shown("Levels"); }, "the result");
    EXPECT_FALSE(ServerItem(9834));
    int raised = 0;
    for (const sandbox::Item& item : ServerPlayer().character.items) {
        if (before.contains(item.uid) && before[item.uid] != std::pair(item.level, item.exp)) ++raised;
    }
    EXPECT_EQ(raised, 1) << "the chosen item, and no other";
    for (const int64_t kept : {9831, 9832, 9833}) EXPECT_TRUE(ServerItem(kept)) << kept;
    TapAside();
    TakeRewardAndExpectControlsBack();
}

// A failed enchant takes a level off: the tutorial passes over the worn gear at +5, listed first, and enchants the
// spare that has no level to lose.
TEST_F(WorkshopTutorialScenario, TheEnchantTutorialEnchantsAnUnenchantedItemWithItsScroll) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    for (sandbox::Item& item : character.items) item.enchant = 5;
                    character.items.push_back({.uid = 9821, .index = kPlainWeapon, .slot = kFirstFreeSlot});
                    character.items.push_back({.uid = 9822, .index = kScroll, .count = 3, .slot = kFirstFreeSlot + 1});
                }});
    Server().luck = sandbox::Luck::Always;
    AskForGuide(5);
    EXPECT_TRUE(UITutorialBase::instance->Get<UIItemEnchantTutorial>());
    EXPECT_EQ(UIBlackSmith::instance->_tabStatusNum, 1);
    const std::vector<Ref<UIBlackSmith_Item>> listed = UIBlackSmith_Enchant::instance->ListedRows();
    ASSERT_FALSE(listed.empty());
    const int64_t worn = listed.front()->data->itemUID;
    ASSERT_EQ(listed.front()->data->itemEnchat_Level, 5) << "the worn gear is listed first";
    ChooseItemThroughTheTutorial();
    ExpectStepButtonInSight("PutScroll");
    Tap("PutScroll");
    Tap("PressEnchant");
    WaitFor("강화성공");
    EXPECT_EQ(LocalPlayer()->itemList.Get(9821)->itemEnchat_Level, 1);
    EXPECT_EQ(LocalPlayer()->itemList.Get(worn)->itemEnchat_Level, 5);
    // The page lies over the result: a tap anywhere ends the tutorial.
    TapAside();
    TakeRewardAndExpectControlsBack();
}

// Every step waits for a tap anywhere, with the mark that asks for it; taps alone choose the item but send nothing,
// and the last one closes the workshop with the tutorial.
TEST_F(WorkshopTutorialScenario, TheLevelUpTutorialGoesOnAtATapAnywhere) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9811, .index = kSword, .slot = kFirstFreeSlot});
                    character.items.push_back({.uid = 9812, .index = kPlainWeapon, .slot = kFirstFreeSlot + 1});
                }});
    AskForGuide(4);
    const int levelBefore = ServerItem(9811)->level;
    Tap("확인");
    Step(2);
    for (int step = 0; step < 5; ++step) {
        ASSERT_EQ(UITutorialBase::instance->currStep, step);
        EXPECT_TRUE(TapMarkShown()) << "step " << step;
        EXPECT_EQ(UITutorialBase::instance->Get<UIItemLevelUpTutorial>()->invenObj->Active(), step == 1);
        if (step == 2) EXPECT_TRUE(UIBlackSmith_Levelup::instance->MODE_LEVELUP);
        TapAside();
    }
    TakeRewardAndExpectControlsBack();
    EXPECT_EQ(ServerItem(9811)->level, levelBefore);
    EXPECT_EQ(ServerItem(9811)->exp, 0);
    EXPECT_TRUE(ServerItem(9812));
}

// Without its material, or a plain piece of its grade, in the bag the tutorial still goes on: the level-up button's own
// check warns and sends nothing.
TEST_F(WorkshopTutorialScenario, TheLevelUpTutorialGoesOnWithoutItsMaterial) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9811, .index = kSword, .slot = kFirstFreeSlot});
                }});
    AskForGuide(4);
    const int levelBefore = ServerItem(9811)->level;
    ChooseItemThroughTheTutorial();
    Tap("PutMaterial");
    EXPECT_EQ(UITutorialBase::instance->currStep, 3);
    EXPECT_TRUE(UIBlackSmith_Levelup::instance->list_backup.empty());
    Tap("PressLevelUp");
    EXPECT_EQ(UITutorialBase::instance->currStep, 4);
    EXPECT_TRUE(UIBlackSmith_Levelup::instance->isRecv) << "no request in flight";
    TapAside();
    TakeRewardAndExpectControlsBack();
    EXPECT_EQ(ServerItem(9811)->level, levelBefore);
    EXPECT_EQ(ServerItem(9811)->exp, 0);
}

// Asked over another tab, the inheritance tutorial turns the open workshop to its own.
TEST_F(WorkshopTutorialScenario, TheInheritanceTutorialTurnsTheOpenWorkshopToItsTab) {
    EnterWithSword();
    OpenWorkshopTab("1");
    AskForGuide(14);
    EXPECT_TRUE(UITutorialBase::instance->Get<UIItemInheritanceTutorial>());
    EXPECT_EQ(UIBlackSmith::instance->_tabStatusNum, 9);
    PlayToTheEnd(5);
    ExpectControlsBack();
    EXPECT_EQ(GuideState(14), sandbox::kGuideRewarded);
    Tap("Item_9801");
    EXPECT_TRUE(UIBlackSmith_Inheritance::instance->MODE_INHERITANCE());
}

// The step on the list speaks from the work panel's well, clear of the slots' captions above and of the hint in it.
TEST_F(WorkshopTutorialScenario, TheInheritanceTutorialSpeaksOfTheListClearOfTheSlotsAndTheHint) {
    EnterWithSword();
    OpenWorkshopTab("1");
    AskForGuide(14);
    Tap("확인");
    Step(2);
    TapAside();
    Step(30);
    ASSERT_EQ(UITutorialBase::instance->currStep, 1);
    const UITutorialTextBox& box = *UITutorialBase::instance->textBox;
    for (const std::string_view text :
         {"계승아이템", "재료아이템", "계승 후", "계승할 장비를 고른 뒤 재료 아이템을 올려 주세요."}) {
        const Ref<Node> label = Find(text);
        ASSERT_TRUE(label) << text;
        const Rect shown = label->Get<Widget>()->WorldRect();
        EXPECT_FALSE(box.Bg->WorldRect().Overlaps(shown)) << text;
        EXPECT_FALSE(box.npcIcon->WorldRect().Overlaps(shown)) << text;
    }
}

// The compose tab asks for its guide as the item is chosen; skipped, it gives no reward and leaves the tab working.
TEST_F(WorkshopTutorialScenario, ASkippedComposeTutorialLeavesTheChosenItem) {
    EnterWithSword();
    OpenWorkshopTab("3");
    Tap("Item_9801");
    AwaitTutorial();
    Tap("취소");
    Step(2);
    TapAside();
    WaitUntil([] { return !UITutorialBase::instance; }, "the tutorial to close", 10);
    Step(5);
    EXPECT_FALSE(UISystemGguideReward::instance);
    ExpectControlsBack();
    EXPECT_EQ(GuideState(7), sandbox::kGuideRewarded);
    EXPECT_TRUE(UIBlackSmith_Compose::instance->MODE_COMPOSE);
}

}  // namespace
}  // namespace halcyra::test
