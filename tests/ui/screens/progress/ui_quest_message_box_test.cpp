// The question whether to enter a destroy stage.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "support/quest_screen_test.h"
#include "ui/screens/progress/ui_quest_message_box.h"

namespace halcyra::test {
namespace {

// Opens the stage question one level below the recommended level 5 and then at it, expecting a
// different colour code for each, and last for a quest index that has no row.
TEST_F(QuestScreenTest, TheStageQuestionShowsTheRecommendedLevelInItsColour) {
    // The box is given no quest when it opens, so the manager's index has to be set before that.
    QuestManager::instance->currQuestIndex = kStageQuest;
    for (const auto& [level, color] : std::vector<std::pair<int, std::string>>{{4, "F90D0D"}, {5, "00F616"}}) {
        SetLevel(level);
        const Ref<UIQuestMessageBox> box = Open<UIQuestMessageBox>(UI_TYPE::QUESTMSG);
        Step();
        EXPECT_TRUE(box->textLabel->Text().starts_with("권장 [" + color + "]Lv.5[-]\n")) << box->textLabel->Text();
        EXPECT_NE(box->textLabel->Text().find("[깨어난 묘지기]"), std::string::npos);
        box->ClickCancel();
        Step();
    }
    QuestManager::instance->currQuestIndex = 99;
    const Ref<UIQuestMessageBox> box = Open<UIQuestMessageBox>(UI_TYPE::QUESTMSG);
    Step();
    EXPECT_FALSE(box) << "a quest without a row asks nothing";
}

}  // namespace
}  // namespace halcyra::test
