// The quest window's mission tabs, on the tracker's records without a server.
#include <gtest/gtest.h>

#include "modes/achievements/client_achievement_manager.h"
#include "support/screen_test.h"
#include "ui/screens/progress/ui_achieve_tab.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra::test {
namespace {

constexpr int kDailySlimes = 101;
constexpr int kDailyHunt = 102;

class QuestWindow : public ScreenTest {
protected:
    QuestWindow() {
        tracker.DataClear();
        tracker.TableDataList.clear();
        tracker.TableLoad();
    }

    Shared<AchievementData> Give(int index, bool isComplete, bool isReward) {
        auto record = MakeShared<AchievementData>();
        record->Value = record->tempValue = isComplete ? 9 : 0;
        record->isComplete = isComplete;
        record->isReward = isReward;
        record->SetIndex(index);
        tracker.AddRecord(record, true);
        return record;
    }

    Ref<UIQuestTop> OpenWindow() {
        const auto window = UIObjectPool::instance->Open<UIQuestTop>(UI_TYPE::QUEST, menu->goMenuRoot);
        Step(2);
        return window;
    }

    ClientAchievementManager& tracker = *ClientAchievementManager::instance;
};

TEST_F(QuestWindow, ARewardedMissionCountsOnceHoweverOftenItIsRefreshedAndAnEmptyPeriodShowsNoRows) {
    Give(kDailySlimes, true, true);
    Give(kDailyHunt, true, false);
    const Ref<UIQuestTop> window = OpenWindow();
    const auto dailyTab = window->typeTab[1]->GetNode().Get<UIAchieveTab>();
    EXPECT_EQ(dailyTab->NewInfoCount(), 1) << "marked from the window's start";

    Tap("일일 임무");
    EXPECT_TRUE(Sees("진행도 1 / 3"));
    for (int answer = 0; answer < 3; ++answer) window->subMenu->RefreshData(kDailySlimes, 0);
    EXPECT_EQ(window->subMenu->currClearCount, 1);
    EXPECT_TRUE(Sees("진행도 1 / 3"));

    tracker.Find(kDailyHunt)->isReward = true;
    window->subMenu->RefreshData(kDailyHunt, 2);
    EXPECT_TRUE(Sees("진행도 2 / 3"));
    EXPECT_EQ(dailyTab->NewInfoCount(), 0);

    Tap("월간 임무");
    EXPECT_FALSE(Sees("오늘의 슬라임")) << "the month has no missions";
    EXPECT_TRUE(Sees("진행도 0 / 3"));
    Tap("추가 보상");
    EXPECT_TRUE(Sees("추가 보상을 받을 수 없습니다."));
}

}  // namespace
}  // namespace halcyra::test
