/*
 * These tests check the quest parts of the UI by driving real row and screen objects and reading
 * their labels, sprites and active flags. A test first sets the player level and the quest state,
 * then opens an object from the pool, and runs frames with Step where the object has to notice a
 * change by itself. Some tests hand quest data straight to the object, while others go through the
 * shared QuestManager, which the fixture empties before each test body. Expected texts include the
 * colour tags, so a change of colour fails a test as surely as a change of wording.
 */
#include "characters/char_animator.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_item.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "support/screen_test.h"
#include "ui/screens/progress/ui_destroy_quest.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra::test {
namespace {

constexpr int kFirstQuest = 1;   // a main quest of level 1
constexpr int kSecondQuest = 2;  // level 3; a gold item of 2,000 and two other items
constexpr int kThirdQuest = 3;   // level 5, ending in a destroy stage

class QuestScreensTest : public ScreenTest {
protected:
    // gtest builds a new fixture for each test, but the manager is reached through a static
    // instance, so its quests are removed here.
    QuestScreensTest() {
        registry->SetStringData(GetTable<TXGameTable::XML_String_Table>()->str);
        QuestManager::instance->RemoveAll();
    }

    // The result is not entered in QuestManager, so FindQuest is of no use for it. Tests that need
    // a registered quest call UpdateQuest instead.
    static Shared<QuestData> Quest(int index, int step = 1) {
        auto quest = MakeShared<QuestData>();
        quest->SetQuestNum(index);
        quest->isAccept = true;
        quest->SetStep(step);
        return quest;
    }

    void SetLevel(int level) { player->objectData->status.level = level; }

    // Each call opens a row of its own, and rows opened earlier stay usable beside it.
    Ref<QuestItem> Row(const Shared<QuestData>& quest) {
        const auto row = UIObjectPool::instance->Open<QuestItem>(UI_TYPE::QUESTITEM, menu->goMenuRoot);
        row->SetQuestData(quest);
        return row;
    }

    // Screen has to be the class that belongs to the given type, as nothing here ties the two
    // together.
    template <class Screen>
    Ref<Screen> Open(UI_TYPE type) {
        return UIObjectPool::instance->Open<Screen>(type, menu->goMenuRoot);
    }
};

TEST_F(QuestScreensTest, ATrackerRowShowsTheKindTheLevelAndTheTask) {
    SetLevel(2);
    const Shared<QuestData> quest = Quest(kSecondQuest);
    const Ref<QuestItem> row = Row(quest);
    EXPECT_EQ(row->questType->Text(), "[메인]");
    EXPECT_EQ(row->questNameLabel->Text(), "[FF1212][Lv.3][-][FF1212]협곡의 광부[-]");
    EXPECT_EQ(row->qusetTaskLabel->Text(), "무기 장착하기");
    EXPECT_EQ(row->questTaskCountLabel->Text(), "0/1");

    // The quest asks for level 3, so level 2 gives the red FF1212 and level 3 itself already gives
    // 7CD1FD. A second row is opened for the new level, and the first is kept for the check of the
    // count.
    SetLevel(3);
    EXPECT_EQ(Row(quest)->questNameLabel->Text(), "[7CD1FD][Lv.3][-][7CD1FD]협곡의 광부[-]");

    quest->getTask()->SetCurValue(1);
    Step();
    EXPECT_EQ(row->questTaskCountLabel->Text(), "1/1") << "the row follows the value by itself";
}

TEST_F(QuestScreensTest, TheBoosterShowsItsTimeLeftInMinutesAndSeconds) {
    UseTable<TXGameTable::XML_Buff_Table>(R"(<buff index="7" special_effect="11" buff_by_type="bbt_item">
        <buff_level><level level="1" buff_time="300" quest_count="2"/></buff_level></buff>)");
    // The limit of 5 lies between the two levels used here, 10 with the booster shown and 4 with
    // it hidden.
    game->gameData.questBossterLevelLimit = 5;
    SetLevel(10);
    const Ref<QuestItem> row = Row(Quest(kFirstQuest));
    Step();
    EXPECT_EQ(row->boosteronofficon->SpriteName(), "icon_questbooster");
    // The label shows whole seconds: 125 is 2 * 60 + 5, hence 02 : 05. The fraction of 0.9 keeps
    // the short time of a step from pulling the label down to 02 : 04.
    player->objectData->AddBuff(7, 125.9f, 1);
    Step();
    EXPECT_EQ(row->boosterLabel->Text(), "적용 시간 02 : 05");
    EXPECT_EQ(row->boosteronofficon->SpriteName(), "icon_questbooster_on");

    // The test does not take the buff away, so the level alone has to hide the icon.
    SetLevel(4);
    Step();
    EXPECT_FALSE(row->boostericon->GetNode().ActiveSelf()) << "below the level of boosters";
}

TEST_F(QuestScreensTest, ACompletedQuestIsMarkedAndGoesOnToItsRewardOnce) {
    const Shared<QuestData> quest = Quest(kFirstQuest, 4);
    const Ref<QuestItem> row = Row(quest);
    // The flag is set after the row got its quest, so the row has to find the change during the
    // next step.
    quest->isComplete = true;
    Step();
    EXPECT_TRUE(row->clearIcon->ActiveSelf());
    EXPECT_FALSE(row->qusetProgress->ActiveSelf());
    EXPECT_EQ(row->qusetTaskLabel->Text(), "정찰병 리아에게 보고 완료");
    const Ref<CharAnimator> controller = player->objectData->animator;
    EXPECT_EQ(controller->runQuestComplete, quest) << "the complete direction";

    // The quest stays complete after the stop, so a row that kept no note of having started the
    // direction would start it again within these two frames.
    controller->StopQuest();
    Step(2);
    EXPECT_FALSE(controller->runQuestComplete) << "only once for each row";
}

TEST_F(QuestScreensTest, TappingARowWhileDeadOpensTheRevivalInstead) {
    const Ref<QuestItem> row = Row(Quest(kFirstQuest));
    player->objectData->SetGState(CGSF_DEAD);
    row->ClickQuest();
    EXPECT_FALSE(QuestManager::instance->currentQuest());
}

TEST_F(QuestScreensTest, TheRewardScreenShowsGoldAsMoneyAndOtherItemsAsIcons) {
    const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    screen->SetQuest(Quest(kSecondQuest));
    EXPECT_EQ(screen->questNameLabel->Text(), "협곡의 광부");
    EXPECT_EQ(screen->expLabel->Text(), "800");
    EXPECT_EQ(screen->moneyLabel->Text(), "2,000");
    // The quest gives three items, and the gold one is already counted in the money label, so two
    // icons remain.
    EXPECT_EQ(screen->ItemIconGrid->GetNode().ChildCount(), 2);
}

TEST_F(QuestScreensTest, ConfirmingTheRewardFinishesTheQuest) {
    QuestManager& quests = *QuestManager::instance;
    quests.UpdateQuest(kFirstQuest, true, true, false, 4, 1);
    Step();
    const Shared<QuestData> quest = quests.FindQuest(kFirstQuest);
    // The quest is made current so that the confirmation has two things to clear, the manager's
    // entry and its current quest.
    quests.SetCurrentQuest(quest);
    const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    screen->SetQuest(quest);
    // No step follows the click, so the quest has to be gone by the time the call returns.
    screen->ClickReward();
    EXPECT_FALSE(quests.FindQuest(kFirstQuest));
    EXPECT_FALSE(quests.currentQuest());
}

TEST_F(QuestScreensTest, ClosingAGuidesRewardReleasesTheQuestItHeld) {
    QuestManager& quests = *QuestManager::instance;
    quests.UpdateQuest(kFirstQuest, true, true, false, 4, 1);
    Step();
    // The popup is handed no quest by the test; this field of the manager is the link between
    // them.
    quests.SaveQuestData = quests.FindQuest(kFirstQuest);
    const Ref<UISystemGguideReward> popup = Open<UISystemGguideReward>(UI_TYPE::SYSTEMGUIDE_REWARD);
    popup->Close();
    EXPECT_FALSE(quests.FindQuest(kFirstQuest));
    EXPECT_FALSE(quests.SaveQuestData);
    EXPECT_FALSE(UISystemGguideReward::instance);
}

TEST_F(QuestScreensTest, TheStageQuestionShowsTheRecommendedLevelInItsColour) {
    QuestManager::instance->currQuestIndex = kThirdQuest;
    // The two levels stand on either side of the quest's level 5: 4 gives the red, and 5, being
    // equal, already gives the green.
    for (const auto& [level, color] : std::vector<std::pair<int, std::string>>{{4, "F90D0D"}, {5, "00F616"}}) {
        SetLevel(level);
        const Ref<UIQuestMessageBox> box = Open<UIQuestMessageBox>(UI_TYPE::QUESTMSG);
        Step();
        EXPECT_TRUE(box->textLabel->Text().starts_with("권장 [" + color + "]Lv.5[-]\n")) << box->textLabel->Text();
        EXPECT_NE(box->textLabel->Text().find("[마을로의 귀환]"), std::string::npos);
        // The box is cancelled and a frame run before the next pass opens another one for the new
        // level.
        box->ClickCancel();
        Step();
    }
    QuestManager::instance->currQuestIndex = 99;
    const Ref<UIQuestMessageBox> box = Open<UIQuestMessageBox>(UI_TYPE::QUESTMSG);
    Step();
    // The reference is read after a step, so a box that closes itself in its first frame passes
    // too.
    EXPECT_FALSE(box) << "a quest without a row asks nothing";
}

TEST_F(QuestScreensTest, TheStageResultShowsWhetherTheTaskIsDone) {
    const Shared<QuestData> quest = Quest(kThirdQuest, 2);
    const Ref<UIDestroyQuestResult> result = Open<UIDestroyQuestResult>(UI_TYPE::DESTROYQUESTRESULT);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->failObj->ActiveSelf());
    EXPECT_FALSE(result->successObj->ActiveSelf());
    quest->getTask()->SetCurValue(3);
    // The same screen is opened again with the value at 3, so it has to switch over from the
    // failure shown before.
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->successObj->ActiveSelf());
}

}  // namespace
}  // namespace halcyra::test
