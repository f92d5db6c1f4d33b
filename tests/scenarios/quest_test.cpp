#include "app/boxes/ui_reconnect_box.h"
#include "characters/char_animator.h"
#include "data/records/character_status.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/util/nodes.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "modes/quests/world_tasks.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/system_guides.h"
#include "scenarios/field_scenario.h"
#include "support/core/paths.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/guardians/ui_guardian_tutorial.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/loot/collect_item_manager.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

constexpr int kFirstQuest = 1;
constexpr int kSecondQuest = 2;
constexpr int kPotionStep = 4;
constexpr int kStageQuest = 4;
constexpr int kStageStep = 1;
constexpr int kHerbQuest = 5;
constexpr int kTrialQuest = 6;
constexpr int kLevelStep = 1;
constexpr int kDungeonStep = 2;
constexpr int kNextQuest = 7;
constexpr int kTown = 1;
// One task: five of the canyon's spiders.
constexpr int kSpiderQuest = 10;
constexpr int kSpider = 113;
constexpr int kSpiderCount = 5;
// The guide that the spider quest's reward opens.
constexpr int kGuardianGuide = 3;
constexpr int kStageMap = 12;
constexpr int kSlime = 101;
constexpr int kBurningSkill = 141;

class QuestScenario : public FieldScenario {
protected:
    void EnterAsNewcomer() {
        // The skill tutorials that the early levels bring are played elsewhere; here they would come between the
        // taps at a moment of the server's choosing.
        EnterWorld({.hasQuests = true, .prepare = [](sandbox::Character& hero) {
                        for (const int guide : {1, 2}) sandbox::GiveGuide(hero, guide, sandbox::kGuideRewarded);
                    }});
        // The first quest's accept talk plays over the field.
        WaitFor("Letterbox");
        while (Sees("Letterbox")) Tap("Letterbox");
        WaitUntil([] { return CurrentStep(kFirstQuest) == 1; }, "the first task");
    }

    static Shared<QuestData> QuestOf(int index) { return QuestManager::instance->FindQuest(index); }
    static int CurrentStep(int index) {
        const Shared<QuestData> quest = QuestOf(index);
        return quest ? quest->step() : -1;
    }

    void TapTracker() { Tap("QuestList/QuestItem"); }

    // A hero of that level on the spider quest, with the guides of its level and those below played.
    void EnterOnSpiderQuest(int level, int exp = 0) {
        EnterWorld({.level = level, .hasQuests = true, .prepare = [level, exp](sandbox::Character& hero) {
                        for (const int guide : {1, 2, 10, 13}) sandbox::GiveGuide(hero, guide, sandbox::kGuideRewarded);
                        if (level >= 15) sandbox::GiveGuide(hero, 11, sandbox::kGuideRewarded);
                        sandbox::GiveQuest(hero, kSpiderQuest, 1);
                        hero.exp = exp;
                    }});
        WaitUntil([] { return CurrentStep(kSpiderQuest) == 1; }, "the spider quest");
    }

    // The spiders' quest finished and its reward taken, which opens the guardians' guide.
    void TakeTheSpiderRewardToItsGuide() {
        FinishSpiderQuest();
        WaitUntil([&] { return static_cast<bool>(UIQuestReward::instance) || Sees("Letterbox"); }, "the reward", 30);
        while (Sees("Letterbox")) Tap("Letterbox");
        WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward screen", 10);
        Tap("보상 받기");
        WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the guardians' guide", 10);
    }

    // A Lv.30 hero on the trial's gold run, entered by the tracker and cleared, its result up.
    void ClearTheTrialRun() {
        EnterWorld({.level = 30, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                        sandbox::GiveQuest(hero, kTrialQuest, kDungeonStep);
                    }});
        WaitFor("황금의 묘실 클리어");
        TapTracker();
        WaitFor("Btn_Enter");
        Tap("Btn_Enter");
        WaitUntil([] { return static_cast<bool>(DungeonBase::instance); }, "the run", 20);
        WaitFor("OK_Btn", 300);
    }

    // Takes the run's result and waits until the player stands in the world again.
    void LeaveTheRun() {
        Tap("OK_Btn");
        WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
        WaitUntilInWorld(*this);
    }

    void FinishSpiderQuest() {
        for (int kill = 0; kill < kSpiderCount; ++kill) QuestManager::instance->killMonster(kSpider);
        WaitUntil([] { return QuestOf(kSpiderQuest)->isComplete; }, "the completion");
    }
};

TEST_F(QuestScenario, ANewcomerPlaysTheFirstQuestToItsRewardAndGetsTheNext) {
    EnterAsNewcomer();
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    EXPECT_TRUE(Sees("[메인]"));
    EXPECT_TRUE(Sees("촌장 에르딘과 대화"));

    TapTracker();
    WaitUntil([] { return CurrentStep(kFirstQuest) == 2; }, "the talk with the elder");
    WaitFor("0/3");

    TapTracker();
    WaitUntil([] { return LocalPlayer()->nMapID() == kMeadow; }, "the meadow, through the portal", 120);
    // Arrived, the character fights the slimes by itself.
    Server().luck = sandbox::Luck::Always;
    WaitUntil([] { return CurrentStep(kFirstQuest) == 3; }, "the kills", 180);

    // Wolves drop their pelts now and then.
    TapTracker();
    WaitUntil([] { return CurrentStep(kFirstQuest) == kPotionStep; }, "the pelts", 240);

    // The potion button drinks only below full health; the fight goes on through the step, and the first bite
    // lets the potion be drunk.
    WaitFor("체력 물약 사용하기", 2);
    const CharacterStatus& status = LocalObject()->status;
    WaitUntil([&] { return status.cur_hp < status.max_hp(); }, "a bite", 30);
    Tap("Potions/Hp");
    WaitUntil([] { return CurrentStep(kFirstQuest) == kPotionStep + 1; }, "the drink", 2);

    TapTracker();
    WaitUntil([] { return QuestOf(kFirstQuest)->isComplete; }, "the scout", 120);
    // The completion talk, then the reward.
    WaitFor("Letterbox");
    while (Sees("Letterbox")) Tap("Letterbox");
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward screen");
    EXPECT_TRUE(Sees("초원의 소란"));
    Tap("보상 받기");
    WaitUntil([] { return static_cast<bool>(QuestOf(kSecondQuest)); }, "the next quest");
    EXPECT_FALSE(QuestOf(kFirstQuest));
    EXPECT_GT(LocalPlayer()->GetMyMoney(IMT_GOLD), gold);
    WaitFor("무기 장착하기");
}

class PotionStepScenario : public QuestScenario, public testing::WithParamInterface<int> {};

// The potion step follows the pelts, and the potion button drinks only below full health: a Lv.1 hero of each class
// who leaves the hunt to auto battle is bitten soon after the step begins, so that the step is done where it comes.
TEST_P(PotionStepScenario, TheHeroOfEachClassDrinksSoonAfterThePelts) {
    constexpr int kPeltStep = 3;
    constexpr double kSoon = 20;
    EnterWorld({.pcClass = GetParam(), .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                    for (const int guide : {1, 2}) sandbox::GiveGuide(hero, guide, sandbox::kGuideRewarded);
                    sandbox::GiveQuest(hero, kFirstQuest, kPeltStep);
                    hero.map = kMeadow;
                    hero.position = {110, 0, 98};
                }});
    WaitUntil([] { return CurrentStep(kFirstQuest) == kPeltStep; }, "the pelt step");
    TapTracker();
    WaitUntil([] { return CurrentStep(kFirstQuest) == kPotionStep; }, "the pelts", 240);

    // The player taps the button while the hero is hurt, again after its cool-down, until a potion goes down.
    const CharacterStatus& status = LocalObject()->status;
    constexpr double kTapEvery = 0.5;
    for (double waited = 0; CurrentStep(kFirstQuest) == kPotionStep; waited += kTapEvery) {
        ASSERT_LT(waited, kSoon) << "class " << GetParam() << " at " << status.cur_hp << " / " << status.max_hp();
        if (status.cur_hp < status.max_hp() && CanReach("Potions/Hp")) Tap("Potions/Hp");
        Wait(kTapEvery);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, PotionStepScenario, testing::Range(0, 5));

// The burning skill goes on hurting after its blow. A monster that is left with no more health than a tick falls to
// the next blow, whose result names the killer, so that the kill counts like any other.
TEST_F(QuestScenario, AMonsterUnderABurnFallsToABlowAndCountsForTheQuest) {
    StandInMeadow({.level = 12, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                       for (const int guide : {1, 2, 10, 13}) sandbox::GiveGuide(hero, guide, sandbox::kGuideRewarded);
                       sandbox::GiveQuest(hero, kSpiderQuest, 1);
                   }});
    WaitUntil([] { return CurrentStep(kSpiderQuest) == 1; }, "the spider quest");
    const Shared<ObjectData> spider = SpawnAhead(kSpider, 2);
    sandbox::Actor& onServer = *Server().world.Find(spider->nOID);
    TapCharacter(*spider);
    LocalObject()->animator->OnSkill(kBurningSkill);
    WaitUntil([&] { return !onServer.buffs.empty(); }, "the burn", 3);
    ASSERT_GT(onServer.hp, 0);

    Server().Get<sandbox::Attributes>().SetHp(onServer, 1);
    Wait(2.5);
    EXPECT_FALSE(spider->isDead()) << "a tick leaves the last point";
    EXPECT_EQ(onServer.hp, 1);
    EXPECT_EQ(QuestOf(kSpiderQuest)->getTask()->CurValue(), 0);

    LocalObject()->animator->OnAttack(false);
    WaitUntil([&] { return spider->isDead(); }, "the killing blow", 3);
    WaitUntil([] { return QuestOf(kSpiderQuest)->getTask()->CurValue() == 1; }, "the kill counted", 1);
}

TEST_F(QuestScenario, AReconnectInMidQuestKeepsTheProgress) {
    EnterAsNewcomer();
    TapTracker();
    WaitUntil([] { return CurrentStep(kFirstQuest) == 2; }, "the talk with the elder");
    QuestManager::instance->killMonster(kSlime);
    QuestManager::instance->killMonster(kSlime);
    WaitFor("2/3");

    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect");
    WaitUntilInWorld(*this);
    WaitUntil([] { return CurrentStep(kFirstQuest) == 2; }, "the quest again");
    EXPECT_EQ(QuestOf(kFirstQuest)->getTask()->CurValue(), 2);
    WaitFor("2/3");
}

TEST_F(QuestScenario, ADestroyStageIsFailedByDyingAndClearedTheNextTime) {
    EnterWorld({.level = 1, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                    sandbox::GiveQuest(hero, kStageQuest, kStageStep);
                    hero.position = {40, 0, 45};
                    // A newcomer without the sandbox's gear on.
                    std::erase_if(hero.items, [](const sandbox::Item& item) { return item.inventory == IT_WEAR; });
                }});
    WaitFor("묘실의 해골 토벌");
    const auto enterStage = [this] {
        TapTracker();
        WaitFor("입장");
        EXPECT_TRUE(Sees("권장 Lv.5"));
        Tap("입장");
        WaitUntil([] { return LocalPlayer()->nMapID() == kStageMap; }, "the stage");
    };

    enterStage();
    const auto stage = QuestOf(kStageQuest)->getTask().As<QuestTaskDestroy>();
    WaitUntil([stage] { return stage->isCreateNPC; }, "the skeletons");
    // The stage runs on the client: its skeletons fight the hero, who is too weak for them yet.
    WaitFor("토벌 실패");
    EXPECT_TRUE(LocalObject()->isDead());
    Tap("돌아가기");
    WaitUntil([] { return LocalPlayer()->nMapID() == kTown; }, "the way back");
    WaitUntilInWorld(*this);
    EXPECT_FALSE(QuestOf(kStageQuest)->isSendComplete) << "a failed stage reports nothing";

    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 40);
    WaitUntil([] { return LocalObject()->status.level == 40 && !LocalObject()->isDead(); }, "a stronger hero");
    enterStage();
    WaitUntil([stage] { return stage->isCreateNPC; }, "the skeletons again");
    WaitFor("토벌 성공");
    EXPECT_EQ(stage->CurValue(), 3) << "the hero's own blows count";
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    Tap("돌아가기");
    WaitUntil([] { return LocalPlayer()->nMapID() == kTown; }, "the way back");
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward of the cleared stage");
    EXPECT_TRUE(Sees("깨어난 묘지기"));
    // The reward and the next quest are the server's: the stage was the client's, the town is not.
    Tap("보상 받기");
    WaitUntil([] { return static_cast<bool>(QuestOf(kHerbQuest)); }, "the next quest");
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold + 3000);
    WaitFor("빛나는 약초 채집");
    WaitUntilInWorld(*this);
    TapTracker();
    WaitUntil([] { return LocalPlayer()->nMapID() == kMeadow; }, "the meadow", 120);
}

TEST_F(QuestScenario, HerbsAreGatheredInTheMeadowAndAPlaceThereIsReached) {
    EnterWorld({.level = 5, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                    sandbox::GiveQuest(hero, kHerbQuest, 1);
                }});
    WaitFor("빛나는 약초 채집");
    TapTracker();
    WaitUntil([] { return LocalPlayer()->nMapID() == kMeadow; }, "the meadow", 120);
    WaitUntilInWorld(*this);
    WaitFor("0/2");
    // Each herb is gathered where it grows; the walk to the next one starts from the tracker.
    TapTracker();
    WaitFor("1/2", 60);
    // Beside the first herb the others show on the screen, clear of the controls at its foot.
    const Rect screen = Find("Line")->Parent()->Get<Widget>()->WorldRect();
    for (const Ref<Node>& herb : CollectItemManager::isInstance->arrItems) {
        const auto place = ProjectToLayout(*Camera::Main(), herb->Position());
        ASSERT_TRUE(place);
        EXPECT_TRUE(screen.Contains(*place)) << place->x << ", " << place->y;
        for (const char* control : {"Line/Backing", "Btn_Chat", "Potions/Hp", "Potions/SpareHp", "Stick/frame"}) {
            EXPECT_FALSE(Find(control)->Get<Widget>()->WorldRect().Contains(*place)) << control;
        }
    }
    TapTracker();
    WaitUntil([] { return CurrentStep(kHerbQuest) == 2; }, "the second herb", 60);

    WaitFor("풍차 언덕 살피기");
    TapTracker();
    WaitUntil([] { return QuestOf(kHerbQuest)->isSendComplete; }, "the windmill hill", 120);
    const Vec3 at = LocalObject()->Position();
    EXPECT_LT(CommonUtil::Distance2D(at, {64, at.y, 112}), 2.1f);
}

// The miner's sack, taken with a reward that brings two levels, is handed to the elder in the town where the walk to
// him ends, with no second tap on the tracker.
TEST_F(QuestScenario, TheOreIsHandedInWhereTheWalkToTheElderEnds) {
    constexpr int kDeliveryQuest = 3;
    constexpr int kSackStep = 3;
    constexpr int kCanyon = 4;
    EnterWorld({.level = 4, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                    for (const int guide : {1, 2}) sandbox::GiveGuide(hero, guide, sandbox::kGuideRewarded);
                    sandbox::GiveQuest(hero, kSecondQuest, kSackStep);
                    hero.map = kCanyon;
                    hero.exp = 800;
                }});
    WaitFor("광부 도르간의 광석 자루 받기");
    TapTracker();
    WaitUntil([&] { return static_cast<bool>(UIQuestReward::instance) || Sees("Letterbox"); }, "the sack", 120);
    while (Sees("Letterbox")) Tap("Letterbox");
    WaitFor("보상 받기", 20);
    Tap("보상 받기");
    WaitFor("촌장에게 광석 전달", 20);
    EXPECT_EQ(LocalObject()->status.level, 6);
    TapTracker();
    WaitUntil([] { return LocalPlayer()->nMapID() == kTown; }, "the town", 120);
    WaitUntil([] { return QuestOf(kDeliveryQuest)->isComplete; }, "the hand-in", 120);
}

// A step that no walk leads to says, when its row is tapped, what it waits for; a dungeon's step opens its entry, from
// the tracker and from the quest window.
TEST_F(QuestScenario, ARowThatCannotLeadAnywhereYetSaysWhy) {
    EnterWorld({.level = 6, .hasQuests = true, .prepare = [](sandbox::Character& hero) {
                    sandbox::GiveQuest(hero, kTrialQuest, kLevelStep);
                }});
    WaitFor("10레벨 달성");
    TapTracker();
    WaitFor("10레벨부터 이용할 수 있습니다.", 2);

    sandbox::Packet step = sandbox::Packet(G2C_QUEST).Byte(QP_UPDATE).Int32(ServerPlayer().oid).Byte(1);
    ServerPlayer().Send(step.Int32(kTrialQuest).Int32(kDungeonStep).Byte(0).Int32(0).Byte(0));
    WaitFor("황금의 묘실 클리어");
    Step(60);
    TapTracker();
    WaitFor("10레벨부터 이용할 수 있습니다.", 2);
    EXPECT_TRUE(UIGameMenu::instance->uilist.empty());

    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 10);
    WaitUntil([] { return LocalObject()->status.level == 10; }, "the level");
    // The training guide of the new level comes first; the player skips it.
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the training guide", 10);
    WaitFor("취소");
    Tap("취소");
    Step(2);
    TapAt({620, 40});
    WaitUntil([] { return !UITutorialBase::instance && !UILevelupShow::instance; }, "the guide and the show to end",
              10);
    TapTracker();
    WaitFor("Btn_Enter", 2);
    EXPECT_EQ(UIGameMenu::instance->uilist.back().type, UI_TYPE::GOLDDUNGEON);

    // The quest window's move button leads there as well; closing the window keeps the page it opens.
    UIGameMenu::instance->Close_Window();
    UIGameMenu::instance->OpenMenu(UI_TYPE::QUEST);
    WaitFor("이동", 2);
    Tap("이동");
    WaitFor("Btn_Enter", 2);
    EXPECT_EQ(UIGameMenu::instance->uilist.back().type, UI_TYPE::GOLDDUNGEON);
}

// A run of the client's own ends on a map of its own, which goes when the player leaves the result; the quest that the
// run finished brings its reward once the player is back and has closed the run's page, without a tap on its row.
TEST_F(QuestScenario, AQuestFinishedInARunBringsItsRewardOnceThePlayerIsBack) {
    ClearTheTrialRun();
    EXPECT_TRUE(QuestOf(kTrialQuest)->isComplete);
    LeaveTheRun();
    WaitUntil([] { return !UIGameMenu::instance->uilist.empty(); }, "the run's page again", 5);
    EXPECT_FALSE(UIQuestReward::instance) << "the reward waits for the page";
    UIGameMenu::instance->Close_Window();
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward screen", 10);
}

// Back on the run's page the player enters again at once. The quest's reward is not asked for on the way in, for the
// server would pay it and its box would come up over the new run's fight: both wait until the player is back from that
// run and has closed its page, and the box taken then hands the next quest over through the server.
TEST_F(QuestScenario, AQuestsBoxWaitsThroughARunEnteredAgainAtOnce) {
    ClearTheTrialRun();
    LeaveTheRun();
    WaitFor("Btn_Enter", 5);
    Tap("Btn_Enter");
    bool isBoxInRun = false;
    WaitUntil(
        [&] {
            isBoxInRun |= static_cast<bool>(UIQuestReward::instance);
            return DungeonBase::instance && Sees("OK_Btn");
        },
        "the second run's result", 300);
    EXPECT_FALSE(isBoxInRun) << "no quest's box from the entry to the result";
    EXPECT_FALSE(QuestOf(kTrialQuest)->isSendReward) << "nor its reward asked for";

    LeaveTheRun();
    WaitUntil([] { return !UIGameMenu::instance->uilist.empty(); }, "the run's page again", 5);
    EXPECT_FALSE(UIQuestReward::instance) << "the box waits for the page";
    UIGameMenu::instance->Close_Window();
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the quest's box", 10);
    WaitFor("보상 받기");
    Tap("보상 받기");
    WaitUntil([] { return static_cast<bool>(QuestOf(kNextQuest)); }, "the next quest", 10);
    WaitUntil([&] { return sandbox::HeldQuestStep(ServerPlayer().character, kNextQuest) == 1; },
              "the server's own next quest", 10);
}

// A quest finished while a tutorial shows waits for it; the tutorial's end brings its guide's reward, and the quest's
// box follows that one rather than lie over it.
TEST_F(QuestScenario, AQuestsBoxWaitsForTheRewardOfTheGuideBeforeIt) {
    EnterOnSpiderQuest(14);
    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 15);
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the challenge guide", 10);
    WaitFor("확인");
    Tap("확인");
    Step(2);
    FinishSpiderQuest();
    while (UITutorialBase::instance) {
        EXPECT_FALSE(UIQuestReward::instance);
        TapAt({620, 40});
        Step(2);
    }
    WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the guide's reward", 10);
    Step(60);
    EXPECT_FALSE(UIQuestReward::instance) << "the quest's box waits for the guide's";
    Tap("OK_Btn");
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the quest's box", 10);
}

// A guide that the player opens while the quest's reward is on its way is up as the reward's box opens: the box puts
// itself away under the tutorial and comes back with its items, the HUD put away again, once the tutorial is done,
// whether the player declines it or plays it through to the guide's reward.
// The spiders pay gold and five potions: the potions' icon is in the quest's box, however often it was put away.
void ExpectTheSpidersPotionsInTheBox() {
    std::vector<Node*> shown;
    std::ranges::copy_if(UIQuestReward::instance->ItemIconGrid->GetNode().Children(), std::back_inserter(shown),
                         &Node::Active);
    ASSERT_EQ(shown.size(), 1u) << "the reward's item icons";
    const Ref<UIItemIcon> potion = shown.front()->Get<UIItemIcon>();
    ASSERT_TRUE(potion && potion->nameLabel);
    EXPECT_EQ(potion->nameLabel->Text(), "소형 체력 물약");
    EXPECT_EQ(potion->CountLabel->Text(), "5");
}

class QuestBoxUnderATutorialScenario : public QuestScenario, public testing::WithParamInterface<bool> {};

TEST_P(QuestBoxUnderATutorialScenario, TheBoxComesBackWithItsItems) {
    const bool isPlayed = GetParam();
    EnterOnSpiderQuest(14);
    FinishSpiderQuest();
    WaitUntil([] { return QuestOf(kSpiderQuest)->isSendReward; }, "the reward asked for");
    UIGameMenu::instance->OpenIngameTutorial(UIGameMenu::TUTORIAL_TYPE::SKILL);
    WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward's box", 10);
    WaitFor("취소");
    EXPECT_FALSE(Sees("보상 받기")) << "the box under the guide's question";
    if (isPlayed) {
        Tap("확인");
        Step(2);
        // As its last step ends.
        UITutorialBase::instance->Close();
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the guide's reward", 10);
        Step(30);
        EXPECT_FALSE(Sees("보상 받기")) << "the box waits for the guide's reward";
        // A guide may leave its page open, over which the box would come back.
        UIGameMenu::instance->OpenMenu(UI_TYPE::QUEST);
        Tap("OK_Btn");
        Step(30);
        EXPECT_FALSE(Sees("보상 받기")) << "the box waits for the page";
        UIGameMenu::instance->Close_Window();
    } else {
        Tap("취소");
        Step(2);
        if (UITutorialBase::instance) TapAt({620, 40});
    }
    WaitUntil([&] { return !UITutorialBase::instance && Sees("보상 받기"); }, "the quest's box again", 10);
    ExpectTheSpidersPotionsInTheBox();
    EXPECT_FALSE(UIGame::instance->GetNode().Active()) << "the HUD goes while the box is up";

    Tap("보상 받기");
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the guardians' guide", 10);
}

INSTANTIATE_TEST_SUITE_P(Ends, QuestBoxUnderATutorialScenario, testing::Bool(),
                         [](const auto& info) { return info.param ? "PlayedThrough" : "Declined"; });

// A new level's show goes before a quest's box, whether the kill that ends the quest brings the level or the reward's
// experience does: the box comes up once the show has ended, rather than lie over it. A level that the fight behind an
// open box brings puts the box away for its show in the same way.
enum class LevelMoment { kByTheKill, kByTheReward, kWhileTheBoxIsUp };

class QuestLevelUpScenario : public QuestScenario, public testing::WithParamInterface<LevelMoment> {};

TEST_P(QuestLevelUpScenario, TheBoxWaitsForTheShowOfANewLevel) {
    const LevelMoment moment = GetParam();
    const int levelExp = Server().Table<TXGameTable::XML_GameData_Table>().FindLevel(15)->value;
    EnterOnSpiderQuest(15, moment == LevelMoment::kByTheReward ? levelExp - 1 : 0);
    if (moment == LevelMoment::kByTheKill) Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 16);
    FinishSpiderQuest();
    if (moment == LevelMoment::kWhileTheBoxIsUp) {
        WaitUntil([&] { return Sees("보상 받기"); }, "the box", 30);
        Wait(1);
        Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 16);
    }
    bool showed = false;
    bool covered = false;
    bool bare = false;
    WaitUntil(
        [&] {
            showed = showed || UILevelupShow::instance;
            // The show dims the HUD and the world behind it, as everywhere else.
            bare = bare || (UILevelupShow::instance &&
                            !(UIGame::instance->GetNode().Active() && UIGame::instance->Black_BG->Active()));
            const bool boxShows = Sees("보상 받기");
            covered = covered || (boxShows && UILevelupShow::IsOnOrDue());
            return showed && !UILevelupShow::instance && boxShows;
        },
        "the show, then the box", 30);
    EXPECT_FALSE(covered) << "the box over the show";
    EXPECT_FALSE(bare) << "the show over the bare world";
    EXPECT_EQ(LocalObject()->status.level, 16);
    ExpectTheSpidersPotionsInTheBox();
    EXPECT_FALSE(UIGame::instance->GetNode().Active()) << "the HUD stays away while the box is up";
    Tap("보상 받기");
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the guardians' guide", 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuestLevelUpScenario,
                         testing::Values(LevelMoment::kByTheKill, LevelMoment::kByTheReward,
                                         LevelMoment::kWhileTheBoxIsUp),
                         [](const auto& info) {
                             switch (info.param) {
                                 case LevelMoment::kByTheKill: return "ByTheKill";
                                 case LevelMoment::kByTheReward: return "ByTheReward";
                                 case LevelMoment::kWhileTheBoxIsUp: return "WhileTheBoxIsUp";
                             }
                             return "";
                         });

// The guides of the guardians, the workshop's level-up and its enchant come with the reward of a main quest: the
// spiders' quest brings the guardians' one, which keeps the quest until it is over, declined or played.
TEST_F(QuestScenario, TheRewardOfTheQuestThatNamesAGuideOpensItsTutorial) {
    EnterOnSpiderQuest(15);
    TakeTheSpiderRewardToItsGuide();
    EXPECT_EQ(UITutorialBase::instance->SystemGuideIndex, 3);
    EXPECT_TRUE(QuestOf(kSpiderQuest)) << "the quest waits for the guide";

    WaitFor("취소");
    Tap("취소");
    Step(2);
    TapAt({620, 40});
    WaitUntil([] { return !UITutorialBase::instance; }, "the guide to end", 10);
    WaitUntil([] { return !QuestOf(kSpiderQuest) && QuestManager::instance->currMainQuestData(); }, "the next quest",
              20);
}

// A new player owns the guide's spirit from the starting bag's card, which the client uses at the first entry; the
// guide's pick seats it, so that its summon brings it out on the guide's own ticket.
TEST_F(QuestScenario, TheGuardiansGuideSummonsTheSpiritItTeachesForANewPlayer) {
    static constexpr int kSpirit = UIGuardianTutorial::kTaughtGuardian;
    EnterOnSpiderQuest(15);
    WaitUntil([] { return LocalPlayer()->GuardianList.Contains(kSpirit); }, "the spirit registered at the entry");
    EXPECT_EQ(std::ranges::count(LocalPlayer()->UseGuardianList, kSpirit), 0) << "in no slot yet";
    TakeTheSpiderRewardToItsGuide();
    WaitFor("확인");
    Tap("확인");
    Step(2);
    for (int step = 0; step < 3; ++step) {
        TapAt({620, 40});
        Step(2);
    }
    Tap("PickTaughtGuardian");
    Step(2);
    EXPECT_EQ(std::ranges::count(LocalPlayer()->UseGuardianList, kSpirit), 1) << "seated by the pick";
    Tap("PressSummon");
    WaitUntil([] { return LocalPlayer()->guardian_Index() == kSpirit; }, "the spirit out", 10);
    EXPECT_FALSE(Sees("보유하지 않은 가디언입니다.") || Sees("장착한 가디언만 소환할 수 있습니다."));
    Tap("PressLevelUp");
    WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the guide's reward", 10);
    EXPECT_FALSE(Sees("보유하지 않은 가디언입니다."));
}

// The server pays a quest's reward as its box opens; the box's button, or the end of the guide that the button opens
// (which counts as done once it shows), asks for the next quest. When the app closes before that, the next launch
// still leads on to the next quest, without the box.
TEST(QuestRelaunch, AQuestRewardCutShortByClosingTheAppStillLeadsToTheNextQuest) {
    for (const bool inGuide : {false, true}) {
        SCOPED_TRACE(inGuide ? "closed in the guide" : "closed at the reward box");
        const TempDir data;
        const Hero hero{.level = 15, .hasQuests = true};
        {
            Driver game({.dataDir = data.Path(), .skipPatch = true});
            Hero onSpiders = hero;
            // The main quests before it are played, so that the next launch gives none of them again.
            onSpiders.prepare = [&game](sandbox::Character& character) {
                for (const int guide : {1, 2, 10, 11, 13})
                    sandbox::GiveGuide(character, guide, sandbox::kGuideRewarded);
                sandbox::PlaceOnMainQuest(character, game.Servers().game.Table<TXGameTable::XML_Quest2_Table>());
            };
            EnterWorld(game, onSpiders);
            game.WaitUntil([] { return static_cast<bool>(QuestManager::instance->FindQuest(kSpiderQuest)); },
                           "the quest");
            for (int kill = 0; kill < kSpiderCount; ++kill) QuestManager::instance->killMonster(kSpider);
            game.WaitUntil([&] { return static_cast<bool>(UIQuestReward::instance) || game.Sees("Letterbox"); },
                           "the reward", 30);
            while (game.Sees("Letterbox")) game.Tap("Letterbox");
            game.WaitUntil([] { return static_cast<bool>(UIQuestReward::instance); }, "the reward screen", 10);
            game.WaitUntil([] { return ObjectManager::instance->SystemGuideList.Contains(kGuardianGuide); },
                           "the guide asked for as the box opens", 10);
            if (inGuide) {
                game.Tap("보상 받기");
                game.WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the guardians' guide", 10);
            }
        }

        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, hero);
        game.WaitUntil([] { return static_cast<bool>(QuestManager::instance->currMainQuestData()); }, "the next quest",
                       20);
        EXPECT_EQ(QuestManager::instance->currMainQuestData()->questNum(), kSpiderQuest + 1);
        EXPECT_FALSE(UIQuestReward::instance) << "the reward was paid";
        if (inGuide) {
            EXPECT_FALSE(UITutorialBase::instance) << "the guide was shown";
        } else {
            // The guide was asked for as the box opened, and is offered at the sign-in.
            game.WaitUntil([&] { return game.Sees("안내를 따라 진행하시겠습니까?"); }, "the guide's question", 10);
        }
    }
}

// The stage's result hands the quest in as it closes. When the app closes while the result shows, the full count is
// kept, and the next sign-in hands the quest in instead, so the player can take the reward and go on.
TEST(QuestRelaunch, AStageClosedAtItsResultIsHandedInAtTheNextSignIn) {
    const TempDir data;
    const Hero hero{.level = 1, .hasQuests = true};
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        Hero onStage = hero;
        onStage.prepare = [](sandbox::Character& character) {
            for (const int guide : {1, 2}) sandbox::GiveGuide(character, guide, sandbox::kGuideRewarded);
            sandbox::GiveQuest(character, kStageQuest, kStageStep);
            character.position = {40, 0, 45};
        };
        EnterWorld(game, onStage);
        game.WaitFor("묘실의 해골 토벌");
        game.Tap("QuestList/QuestItem");
        game.WaitFor("입장");
        game.Tap("입장");
        game.WaitUntil([] { return LocalPlayer()->nMapID() == kStageMap; }, "the stage");
        const auto stage = QuestManager::instance->FindQuest(kStageQuest)->getTask().As<QuestTaskDestroy>();
        game.WaitUntil([stage] { return stage->isCreateNPC; }, "the skeletons");
        for (int kill = 0; kill < stage->MaxValue(); ++kill)
            QuestManager::instance->killMonster(stage->taskInfo->monster);
        game.WaitFor("토벌 성공");
        game.WaitUntil(
            [&] {
                sandbox::Player* held = game.Servers().game.sessions.ClientPlayer();
                return held && sandbox::HeldQuestValue(held->character, kStageQuest) == stage->MaxValue();
            },
            "the count kept by the server");
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, hero);
    game.WaitUntil([&] { return static_cast<bool>(UIQuestReward::instance) || game.Sees("Letterbox"); },
                   "the completion", 30);
    while (game.Sees("Letterbox")) game.Tap("Letterbox");
    // The reward brings a new level, whose show goes before the box.
    game.WaitFor("보상 받기", 10);
    EXPECT_TRUE(game.Sees("깨어난 묘지기"));
    game.Tap("보상 받기");
    game.WaitUntil([] { return static_cast<bool>(QuestManager::instance->FindQuest(kHerbQuest)); }, "the next quest",
                   20);
    game.WaitFor("빛나는 약초 채집");
}

// The server may report a running quest as complete at any time; the tracker row starts the completion while it
// draws, and that may rebuild the list under it.
TEST_F(QuestScenario, AQuestReportedCompleteWhileTrackedGoesOnToItsCompletion) {
    EnterAsNewcomer();
    sandbox::Packet load = sandbox::Packet(G2C_QUEST).Byte(QP_LOAD).Byte(1);
    ServerPlayer().Send(load.Int32(kFirstQuest).Int32(0).Byte(1).Int32(0).Byte(0));
    WaitUntil([] { return QuestOf(kFirstQuest) && QuestOf(kFirstQuest)->isComplete; }, "the completion");
    WaitFor("Letterbox");  // the completion talk
}

}  // namespace
}  // namespace halcyra::test
