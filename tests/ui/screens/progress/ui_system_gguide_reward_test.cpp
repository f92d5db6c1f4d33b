// The popup of a system guide's reward.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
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

// The skill guide gives 3,000 gold: the popup shows the gold's own picture beside the count.
TEST_F(QuestScreenTest, AGuidesRewardShowsItsItemAndCount) {
    const Ref<UISystemGguideReward> popup = Open<UISystemGguideReward>(UI_TYPE::SYSTEMGUIDE_REWARD);
    popup->SetSystemguideIndex(1);
    EXPECT_EQ(popup->nameLabel->Text(), "스킬 안내");
    EXPECT_EQ(popup->countLabel->Text(), "x 3,000");
    ASSERT_TRUE(popup->rewardIcon);
    EXPECT_EQ(popup->rewardIcon->SpriteName(), "Etc_Gold");
}

}  // namespace
}  // namespace halcyra::test
