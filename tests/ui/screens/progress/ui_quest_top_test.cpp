// The quest window's mission tabs, on the tracker's records without a server.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "modes/achievements/client_achievement_manager.h"
#include "support/screen_test.h"
#include "ui/screens/progress/ui_achieve_tab.h"
#include "ui/screens/progress/ui_quest_hunt_list_item.h"
#include "ui/screens/progress/ui_quest_menu.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra::test {
namespace {

// Puts achievement records into the tracker by hand, opens the quest window on them and checks the
// counts, the new marks, the reused hunting rows and the place of the chapter tabs. The window
// reads the tracker that the fixture has reloaded, so records are given before it opens. A later
// change to a record is followed by RefreshData, which brings the page and the tab's mark up to
// date.
constexpr int kDailySlimes = 101;
constexpr int kDailyHunt = 102;

class QuestWindow : public ScreenTest {
protected:
    QuestWindow() {
        // The tracker is shared through its instance pointer, so records and table rows from
        // earlier use are dropped before the table is loaded into an empty list.
        tracker.DataClear();
        tracker.TableDataList.clear();
        tracker.TableLoad();
    }

    // Builds a record and hands it to the tracker, with a value of 9 for a completed mission and 0
    // for an open one. The returned pointer shares the record with the tracker.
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
    // Both missions are complete, but the first has its reward already, so one is left to mark.
    EXPECT_EQ(dailyTab->NewInfoCount(), 1) << "marked from the window's start";

    Tap("일일 임무");
    EXPECT_TRUE(Sees("진행도 1 / 3"));
    // The same answer comes three times for one rewarded mission; a count that simply went up with
    // each answer would reach 4 here.
    for (int answer = 0; answer < 3; ++answer) window->subMenu->RefreshData(kDailySlimes, 0);
    EXPECT_EQ(window->subMenu->currClearCount, 1);
    EXPECT_TRUE(Sees("진행도 1 / 3"));

    // The record is changed before the refresh, as the page takes its progress from the records:
    // two rewarded missions give 2 / 3 and leave nothing to mark.
    tracker.Find(kDailyHunt)->isReward = true;
    window->subMenu->RefreshData(kDailyHunt, 2);
    EXPECT_TRUE(Sees("진행도 2 / 3"));
    EXPECT_EQ(dailyTab->NewInfoCount(), 0);

    Tap("월간 임무");
    EXPECT_FALSE(Sees("오늘의 슬라임")) << "the month has no missions";
    EXPECT_TRUE(Sees("진행도 0 / 3"));
    Tap("추가 보상");
    EXPECT_TRUE(Sees("보상을 받을 수 없습니다."));
}

// Rows are reused, so a record whose step has no row must not keep the last row's target or texts.
TEST_F(QuestWindow, AHuntingRowWithoutItsStepShowsNothingOfThePreviousStep) {
    const auto row =
        Instantiate(ResourceManager::instance->LoadUI("UI/UIItem/UIQuestHuntListItem"))->Get<UIQuestHuntListItem>();
    auto record = MakeShared<AchievementData>();
    record->step = 1;
    record->Value = 1;
    record->SetIndex(301);
    row->setData(record);
    EXPECT_EQ(row->titleLabel->Text(), "슬라임 토벌");
    EXPECT_EQ(row->levelLabel->Text(), "권장 Lv.1 ~ 9") << "a first step recommends no level below 1";
    EXPECT_EQ(row->npcid, 101);

    auto stepless = MakeShared<AchievementData>();
    // The index is the same as before but step 9 has no row, so the fill has to clear what step 1
    // left behind.
    stepless->step = 9;
    stepless->Value = 1;
    stepless->SetIndex(301);
    row->setData(stepless);
    EXPECT_EQ(row->titleLabel->Text(), "");
    EXPECT_EQ(row->fieldNameLabel->Text(), "");
    EXPECT_EQ(row->progressLabel->Text(), "");
    EXPECT_EQ(row->npcid, 0) << "the move button walks nowhere";
    EXPECT_EQ(row->mapindex, 0);
    EXPECT_TRUE(row->moveBtn->ActiveSelf()) << "the buttons still follow the record";
}

// The chapter strip has room for seven tabs; fewer stand together in its middle, between the arrows.
TEST_F(QuestWindow, FewChapterTabsStandInTheMiddleOfTheStrip) {
    const Ref<UIQuestTop> window = OpenWindow();
    const auto& tabs = window->mainMenu->ChapterTabs;
    // Two tabs are needed to measure a gap, and a full strip would be centred in any case and
    // prove nothing.
    ASSERT_GE(tabs.size(), 2u);
    ASSERT_LT(tabs.size(), static_cast<size_t>(UIQuestMenu::currViewMaxNum));
    const auto centre = [](const Ref<UITabBase>& tab) { return tab->GetNode().Get<Widget>()->WorldRect().Center().x; };
    const Rect strip = tabs.front()->GetNode().Parent()->Parent()->Get<Widget>()->WorldRect();
    // The middle of the first and last tab centres is the middle of the whole group, however many
    // tabs there are.
    EXPECT_NEAR((centre(tabs.front()) + centre(tabs.back())) / 2, strip.Center().x, 1.0f);
    EXPECT_NEAR(centre(tabs[1]) - centre(tabs[0]), UIQuestMenu::tabGap, 1.0f);
    // The tab's local x is unchanged although the group stands centred in the world, so the shift
    // has to come from a node above the tabs.
    EXPECT_EQ(tabs.front()->GetNode().LocalPosition().x, UIQuestMenu::LeftPos) << "the tab keeps its place on the rail";
}

}  // namespace
}  // namespace halcyra::test
