// The result of a destroy stage: its look by the outcome, the quest and kills it names, the rewards, and the HUD.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "modes/quests/quest_task_base.h"
#include "support/quest_screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_destroy_quest_result.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

// Either way the result names the quest and the kills; only a success shows what the quest gives.
TEST_F(QuestScreenTest, TheStageResultShowsWhetherTheTaskIsDone) {
    const Shared<QuestData> quest = Quest(kStageQuest);
    const Ref<UIDestroyQuestResult> result = Open<UIDestroyQuestResult>(UI_TYPE::DESTROYQUESTRESULT);
    quest->getTask()->SetCurValue(1);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->failObj->ActiveSelf());
    EXPECT_FALSE(result->successObj->ActiveSelf());
    EXPECT_EQ(result->questNameLabel->Text(), ObjectManager::instance->getText(quest->questInfo->namestring));
    EXPECT_FALSE(result->questNameLabel->Text().empty());
    EXPECT_EQ(result->countLabel->Text(), "처치 1 / 3");
    EXPECT_FALSE(result->rewardObj->ActiveSelf()) << "a failed stage gives nothing";

    quest->getTask()->SetCurValue(3);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->successObj->ActiveSelf());
    EXPECT_EQ(result->countLabel->Text(), "처치 3 / 3");
    ASSERT_TRUE(result->rewardObj->ActiveSelf());
    EXPECT_EQ(result->expLabel->Text(), "EXP 2,900");
    EXPECT_EQ(result->goldLabel->Text(), "3,000") << "gold given as an item is written, not shown as a slot";
    EXPECT_FALSE(result->expLabel->WorldRect().Overlaps(result->goldLabel->WorldRect())) << "laid out for its figures";
    for (const Ref<UIPopupItemIcon>& icon : result->rewardIcons) EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_FALSE(result->rewardIcons.front()->GetNode().Parent()->ActiveSelf()) << "no empty row of slots";
}

// As over the other results, the HUD is put away while the result shows, and comes back when it closes.
TEST_F(QuestScreenTest, TheStageResultPutsTheHudAwayWhileItShows) {
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
    Step();
    const Shared<QuestData> quest = Quest(kStageQuest);
    const Ref<UIDestroyQuestResult> result = Open<UIDestroyQuestResult>(UI_TYPE::DESTROYQUESTRESULT);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    Step();
    EXPECT_FALSE(UIGame::instance->ActiveSelf());
    result->ClickOk();
    Step();
    EXPECT_FALSE(result);
    EXPECT_TRUE(UIGame::instance->ActiveSelf());
}

}  // namespace
}  // namespace halcyra::test
