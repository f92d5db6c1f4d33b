// The popup of a system guide's reward.
#include <gtest/gtest.h>

#include "support/quest_screen_test.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"

namespace halcyra::test {
namespace {

TEST_F(QuestScreenTest, ClosingAGuidesRewardReleasesTheQuestItHeld) {
    QuestManager& quests = *QuestManager::instance;
    quests.UpdateQuest(kFirstQuest, true, true, false, 4, 1);
    Step();
    quests.SaveQuestData = quests.FindQuest(kFirstQuest);
    const Ref<UISystemGguideReward> popup = Open<UISystemGguideReward>(UI_TYPE::SYSTEMGUIDE_REWARD);
    popup->Close();
    EXPECT_FALSE(quests.FindQuest(kFirstQuest));
    EXPECT_FALSE(quests.SaveQuestData);
    EXPECT_FALSE(UISystemGguideReward::instance);
}

}  // namespace
}  // namespace halcyra::test
