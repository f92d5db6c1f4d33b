// The result of a destroy stage.
#include <gtest/gtest.h>

#include "modes/quests/quest_task_base.h"
#include "support/quest_screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_destroy_quest_result.h"

namespace halcyra::test {
namespace {

TEST_F(QuestScreenTest, TheStageResultShowsWhetherTheTaskIsDone) {
    const Shared<QuestData> quest = Quest(kStageQuest);
    const Ref<UIDestroyQuestResult> result = Open<UIDestroyQuestResult>(UI_TYPE::DESTROYQUESTRESULT);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->failObj->ActiveSelf());
    EXPECT_FALSE(result->successObj->ActiveSelf());
    quest->getTask()->SetCurValue(3);
    result->OpenResult(*quest->getTask()->taskInfo, quest);
    EXPECT_TRUE(result->successObj->ActiveSelf());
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
