// The row of a running quest in the quest list.
#include <gtest/gtest.h>

#include "characters/char_animator.h"
#include "data/tables/buff_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_task_base.h"
#include "support/quest_screen_test.h"

namespace halcyra::test {
namespace {

TEST_F(QuestScreenTest, ATrackerRowShowsTheKindTheLevelAndTheTask) {
    SetLevel(2);
    const Shared<QuestData> quest = Quest(kSecondQuest);
    const Ref<QuestItem> row = Row(quest);
    EXPECT_EQ(row->questType->Text(), "[메인]");
    EXPECT_EQ(row->questNameLabel->Text(), "[FF1212][Lv.3][-][FF1212]협곡의 광부[-]");
    EXPECT_EQ(row->qusetTaskLabel->Text(), "무기 장착하기");
    EXPECT_EQ(row->questTaskCountLabel->Text(), "0/1");

    SetLevel(3);
    Step();
    EXPECT_EQ(row->questNameLabel->Text(), "[7CD1FD][Lv.3][-][7CD1FD]협곡의 광부[-]") << "a level-up redraws the row";

    quest->getTask()->SetCurValue(1);
    Step();
    EXPECT_EQ(row->questTaskCountLabel->Text(), "1/1") << "the row follows the value by itself";
}

// A step runs on up to the booster; one too long for that takes two even lines, at a size still easy to read, rather
// than one line in tiny letters or a lone last word.
TEST_F(QuestScreenTest, ALongStepWrapsBeforeItShrinks) {
    Label& task = *Row(Quest(kFirstQuest))->qusetTaskLabel;
    task.SetText("광부 도르간의 광석 자루 받기");
    Step();
    EXPECT_EQ(task.LineCount(), 1) << task.ShownText();
    EXPECT_GE(task.TextSize().y, task.LineHeight() * 0.95f) << "at its full size";

    task.SetText("마을로 돌아가 촌장 에르빈에게 보고하고 보상 받기");
    Step();
    const std::string shown = task.ShownText();
    ASSERT_EQ(task.LineCount(), 2);
    EXPECT_GE(task.TextSize().y / 2.0f, task.LineHeight() * 0.8f);
    EXPECT_NE(shown.substr(shown.find('\n') + 1).find(' '), std::string::npos) << shown;
}

TEST_F(QuestScreenTest, TheBoosterShowsItsTimeLeftInMinutesAndSeconds) {
    UseTable<TXGameTable::XML_Buff_Table>(R"(<buff index="7" special_effect="11" buff_by_type="bbt_item">
        <buff_level><level level="1" buff_time="300" quest_count="2"/></buff_level></buff>)");
    game->gameData.questBossterLevelLimit = 5;
    SetLevel(10);
    const Ref<QuestItem> row = Row(Quest(kFirstQuest));
    Step();
    EXPECT_EQ(row->boosteronofficon->SpriteName(), "icon_questbooster");
    player->objectData->AddBuff(7, 125.9f, 1);
    Step();
    EXPECT_EQ(row->boosterLabel->Text(), "적용 시간 02 : 05");
    EXPECT_EQ(row->boosteronofficon->SpriteName(), "icon_questbooster_on");

    SetLevel(4);
    Step();
    EXPECT_FALSE(row->boostericon->GetNode().ActiveSelf()) << "below the level of boosters";
}

TEST_F(QuestScreenTest, ACompletedQuestIsMarkedAndGoesOnToItsRewardOnce) {
    constexpr int kReportStep = 5;  // the last, the report to the scout
    const Shared<QuestData> quest = Quest(kFirstQuest, kReportStep);
    const Ref<QuestItem> row = Row(quest);
    quest->isComplete = true;
    Step();
    EXPECT_TRUE(row->clearIcon->ActiveSelf());
    EXPECT_FALSE(row->qusetProgress->ActiveSelf());
    EXPECT_EQ(row->qusetTaskLabel->Text(), "정찰병 리아에게 보고 완료");
    // The kind and the count are gone, and the name and the step take their room: the step stays on its line.
    EXPECT_EQ(row->questType->Text(), "");
    EXPECT_EQ(row->qusetTaskLabel->LineCount(), 1);
    EXPECT_LT(row->questNameLabel->WorldRect().min.x - row->questType->WorldRect().min.x, 10.0f);
    const Ref<CharAnimator> controller = player->objectData->animator;
    EXPECT_EQ(controller->runQuestComplete, quest) << "the complete direction";

    controller->StopQuest();
    Step(2);
    EXPECT_FALSE(controller->runQuestComplete) << "only once for each row";
}

TEST_F(QuestScreenTest, TappingARowWhileDeadOpensTheRevivalInstead) {
    const Ref<QuestItem> row = Row(Quest(kFirstQuest));
    player->objectData->SetGState(CGSF_DEAD);
    row->ClickQuest();
    EXPECT_FALSE(QuestManager::instance->currentQuest());
}

// Names over heads draw beneath the HUD, so the row's band must keep a name that lies behind its texts from reading
// through them: a scout's name behind the step's count had made both unreadable.
TEST_F(QuestScreenTest, NoNameBehindTheRowReadsThroughItsTexts) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Node> under = Spawn(R"(<Sprite sprite="white" size="400 200"/>)", canvas);
    const Ref<QuestItem> row = Row(Quest(kFirstQuest, 3));
    row->GetNode().SetParent(canvas);
    Step();
    ASSERT_EQ(row->questTaskCountLabel->Text(), "0/2");
    const Image over = DrawnFrame();
    under->SetActive(false);
    const Image bare = DrawnFrame();
    // The band is nearly black: what lies behind it lifts no pixel by more than a tenth.
    constexpr int kMostLift = 25;
    for (const Ref<Widget>& text :
         std::vector<Ref<Widget>>{row->questType, row->qusetTaskLabel, row->qusetProgress->Get<Widget>()}) {
        EXPECT_LE(LiftUnder(*text, over, bare), kMostLift) << text->GetNode().Name();
    }
}

}  // namespace
}  // namespace halcyra::test
