// The screen that hands over a quest's reward.
#include <gtest/gtest.h>

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "support/quest_screen_test.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/progress/ui_quest_reward.h"

namespace halcyra::test {
namespace {

// Fills the reward screen from sample quests and checks its figures, its item icons, the height of
// its box and what confirming does to the quest. SetQuest fills the screen and can be called again
// on an open one, so the tests refill, hide and show the same screen to catch anything left over
// from the fill before. Gold goes to the money figure, while other items become icons under the
// grid.
TEST_F(QuestScreenTest, TheRewardScreenShowsGoldAsMoneyAndOtherItemsAsNamedIcons) {
    const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    screen->SetQuest(Quest(kSecondQuest));
    EXPECT_EQ(screen->questNameLabel->Text(), "협곡의 광부");
    EXPECT_EQ(screen->expLabel->Text(), "1,600");
    EXPECT_EQ(screen->moneyLabel->Text(), "2,000");
    ASSERT_EQ(screen->ItemIconGrid->GetNode().ChildCount(), 2);
    std::vector<std::string> names;
    for (Node* icon : screen->ItemIconGrid->GetNode().Children()) {
        const Ref<UIItemIcon> item = icon->Get<UIItemIcon>();
        ASSERT_TRUE(item && item->nameLabel) << "an icon of the pool carries a name";
        EXPECT_TRUE(item->nameLabel->GetNode().ActiveSelf());
        names.push_back(item->nameLabel->Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"병사의 투구", "소형 마나 물약"}));
    const Node* first = screen->ItemIconGrid->GetNode().Children().front();
    // Counted after the first fill and compared after the second: a refill that added another
    // effect to a reused icon would raise the number.
    const int childrenOfAnIcon = first->ChildCount();

    screen->resetInfo();
    ASSERT_EQ(screen->ItemIconGrid->GetNode().ChildCount(), 2) << "filled again, the icons are reused";
    for (Node* icon : screen->ItemIconGrid->GetNode().Children()) {
        EXPECT_EQ(icon->ChildCount(), childrenOfAnIcon) << "each keeps one effect";
    }
}

// Hiding the screen lets go of its item icons; whether it was hidden by itself or with the screens around it, it comes
// back with the items it was filled with.
TEST_F(QuestScreenTest, TheRewardScreenShownAgainShowsItsItemsAgain) {
    // The first pass switches off the screen's own node, the second the menu root above it, where
    // the screen's own flag is left alone.
    for (const bool withTheRoot : {false, true}) {
        const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
        screen->SetQuest(Quest(kSecondQuest));
        Step();
        Node& hidden = withTheRoot ? *menu->goMenuRoot : screen->GetNode();
        hidden.SetActive(false);
        Step();
        hidden.SetActive(true);
        Step();

        EXPECT_TRUE(screen->ItemIconGrid->GetNode().ActiveSelf()) << withTheRoot;
        std::vector<std::pair<std::string, std::string>> items;
        for (Node* icon : screen->ItemIconGrid->GetNode().Children()) {
            const Ref<UIItemIcon> item = icon->Get<UIItemIcon>();
            ASSERT_TRUE(item && item->nameLabel && item->CountLabel) << withTheRoot;
            if (icon->Active() && item->nameLabel->GetNode().Active())
                items.emplace_back(item->nameLabel->Text(), item->CountLabel->Text());
        }
        // The helmet's count stays blank and the potion's reads 5, so a return that restored the
        // icons but lost their counts would fail here.
        EXPECT_EQ(items,
                  (std::vector<std::pair<std::string, std::string>>{{"병사의 투구", ""}, {"소형 마나 물약", "5"}}))
            << withTheRoot;
        // Removed at once, so that the second pass fills a new screen and not the one just tested.
        screen->GetNode().DestroyNow();
    }
}

TEST_F(QuestScreenTest, ARewardWithoutItemsHasNoItemBand) {
    constexpr int kThirdQuest = 3;  // experience and gold only
    const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    // From the figures down to the confirm button.
    const auto gap = [&] {
        // World y grows upwards, so the bottom of the figures less the top of the button is the
        // space between them: a bottom at 50 and a top at -150 give 200.
        const Rect figures = screen->moneyLabel->WorldRect();
        const Rect button = screen->GetNode().FindInTree("OK_Btn")->Get<Widget>()->WorldRect();
        return figures.min.y - button.max.y;
    };
    screen->SetQuest(Quest(kSecondQuest));
    Wait(1);
    const float withItems = gap();

    screen->SetQuest(Quest(kThirdQuest));
    Wait(1);
    EXPECT_EQ(screen->moneyLabel->Text(), "1,500");
    EXPECT_FALSE(screen->ItemIconGrid->GetNode().ActiveSelf());
    EXPECT_LT(gap(), withItems - 100) << "the box closes up around its figures";

    // The same screen gets items again, to show that the hidden band is not lost for later quests.
    screen->SetQuest(Quest(kSecondQuest));
    EXPECT_TRUE(screen->ItemIconGrid->GetNode().ActiveSelf());
}

TEST_F(QuestScreenTest, ConfirmingTheRewardFinishesTheQuest) {
    QuestManager& quests = *QuestManager::instance;
    quests.UpdateQuest(kFirstQuest, true, true, false, 4, 1);
    Step();
    const Shared<QuestData> quest = quests.FindQuest(kFirstQuest);
    // Made current so that the last check has something to see cleared; without this line it could
    // pass without the confirm doing anything.
    quests.SetCurrentQuest(quest);
    const Ref<UIQuestReward> screen = Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    screen->SetQuest(quest);
    screen->ClickReward();
    EXPECT_FALSE(quests.FindQuest(kFirstQuest));
    EXPECT_FALSE(quests.currentQuest());
}

}  // namespace
}  // namespace halcyra::test
