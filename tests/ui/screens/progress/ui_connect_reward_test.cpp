// The reward centre's pages and cells, on the attendance state without a server.
#include <gtest/gtest.h>

#include "base/format.h"
#include "data/records/connect_reward_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "support/screen_test.h"
#include "ui/screens/progress/ui_christmas_event.h"
#include "ui/screens/progress/ui_christmas_event_list_item.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_connect_reward_cell.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra::test {
namespace {

class RewardCentre : public ScreenTest {
protected:
    RewardCentre() { attendance->SetRewardData(); }
    ~RewardCentre() override { attendance->GetNode().Destroy(); }

    Ref<UIConnectReward> OpenCentre() {
        const auto centre = UIObjectPool::instance->Open<UIConnectReward>(UI_TYPE::REWARD, menu->goMenuRoot);
        Step(2);
        return centre;
    }

    Ref<ConnectRewardData> attendance = Node::Create("Attendance")->Add<ConnectRewardData>();
};

TEST_F(RewardCentre, TheConnectionCellsSayTheTimeInHoursAndMinutes) {
    const std::pair<int, const char*> cases[] = {{30, " 30분"},     {59, " 59분"},      {60, " 1시간"},
                                                 {61, " 1시간1분"}, {90, " 1시간30분"}, {120, " 2시간"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(ConnectionTimeText(minutes), text) << minutes;
}

// The page says how long the player has been on, counted on from the server's figure, so that the next cell's
// time means something.
TEST_F(RewardCentre, TheConnectionPageShowsTheTimeConnectedTodayAsItGrows) {
    attendance->SetPlayerRewardInfo(3830, 0, ATTENDANCE_TYPE_KEEP_CONNECT);
    OpenCentre();
    Tap("접속 보상");
    EXPECT_TRUE(Sees("오늘 접속 시간 1시간3분"));
    Wait(20);
    EXPECT_TRUE(Sees("오늘 접속 시간 1시간4분"));

    attendance->SetPlayerRewardInfo(0, 0, ATTENDANCE_TYPE_KEEP_CONNECT);
    Step();
    EXPECT_TRUE(Sees("오늘 접속 시간 0분")) << "a new day starts again";
}

TEST_F(RewardCentre, TheDigitOnePlaysTheOpeningAgain) {
    const Ref<UIConnectReward> centre = OpenCentre();
    Wait(1);
    ASSERT_FALSE(centre->tweenScale->Enabled()) << "the opening is over";
    Press(Key{'1'});
    EXPECT_TRUE(centre->tweenScale->Enabled());
}

TEST_F(RewardCentre, AMonthAnswerWhileTheConnectionPageShowsLightsOnlyTheMonthsDay) {
    attendance->SetPlayerRewardInfo(7200, 0, ATTENDANCE_TYPE_KEEP_CONNECT);  // two hours: four rewards earned
    const Ref<UIConnectReward> centre = OpenCentre();
    Tap("접속 보상");
    EXPECT_TRUE(centre->timeCells[0]->effectObj->ActiveSelf());

    attendance->SetPlayerRewardInfo(5, 0, ATTENDANCE_TYPE_MONTH);
    Step();
    centre->checkEffect(ATTENDANCE_TYPE_MONTH);
    for (size_t day = 0; day < centre->monthCells.size(); ++day) {
        EXPECT_EQ(centre->monthCells[day]->effectObj->ActiveSelf(), day == 5) << "day " << day + 1;
    }
}

TEST_F(RewardCentre, OnePressClaimsEveryEarnedConnectionRewardButOnlyOneCalendarDay) {
    attendance->SetPlayerRewardInfo(7200, 0, ATTENDANCE_TYPE_KEEP_CONNECT);
    attendance->SetPlayerRewardInfo(0, 0, ATTENDANCE_TYPE_WEEK);
    const Ref<UIConnectReward> centre = OpenCentre();

    Tap("접속 보상");
    Tap("받기");
    for (size_t reward = 0; reward < 6; ++reward) {
        EXPECT_EQ(attendance->dayRewardInfoList[reward].isClickDone, reward < 4) << reward;
        EXPECT_EQ(centre->timeCells[reward]->completeObj->ActiveSelf(), reward < 4) << reward;
        // The received mark stands in the reward's place; a taller icon would stick out around it.
        EXPECT_EQ(centre->timeCells[reward]->itemIconSprite->GetNode().ActiveSelf(), reward >= 4) << reward;
    }

    // The button greys while its page holds nothing more to take, and lights again on a page that does.
    const auto claim = [&] { return Find("Receive")->Get<Button>()->IsUsable(); };
    EXPECT_FALSE(claim()) << "the earned connection rewards are taken";
    Tap("주간 출석");
    EXPECT_TRUE(claim());
    Tap("받기");
    EXPECT_FALSE(claim());
    Tap("받기");
    EXPECT_TRUE(attendance->weekRewardInfoList[0].isClickDone);
    EXPECT_FALSE(attendance->weekRewardInfoList[1].isRewardDone) << "the server has not made the next day claimable";
    attendance->SetPlayerRewardInfo(1, 0, ATTENDANCE_TYPE_WEEK);
    Step();
    EXPECT_TRUE(claim()) << "the next day, made claimable";
}

// A bonus day shows its second reward as a badge in the cell's corner, clear of the day's own picture and its marks;
// a bonus day whose second slot is empty shows no badge at all.
TEST_F(RewardCentre, ABonusDayShowsItsSecondRewardBesideTheFirstAndAnEmptyOneNotAtAll) {
    const auto& data = *GetTable<TXGameTable::XML_GameData_Table>();
    const auto giveBonus = [](const auto& rows, int day, int item, int count) {
        const TXGameTable::XML_GameData_attendance& found =
            *std::ranges::find(rows, day, &TXGameTable::XML_GameData_attendance::index);
        auto& row = const_cast<TXGameTable::XML_GameData_attendance&>(found);
        row.reward_item_index[1] = item;
        row.reward_item_num[1] = count;
    };
    constexpr int kGold = 14001;
    giveBonus(data.MonthAttendance(), 7, kGold, 1000);
    giveBonus(data.WeekAttendance(), 7, kGold, 1000);
    giveBonus(data.MonthAttendance(), 14, 0, 0);
    const Ref<UIConnectReward> centre = OpenCentre();
    Tap("주간 출석");  // lays out the week page's cells too

    const struct {
        Ref<UIConnectRewardCell> cell;
        bool paid;
    } cases[] = {{centre->monthCells[6], true}, {centre->monthCells[13], false}, {centre->weekCells[6], true}};
    for (const auto& [cell, paid] : cases) {
        SCOPED_TRACE(Format("track {0} day {1}", cell->track, cell->myDayName));
        const Node& badge = *cell->bonusItemIconSprite->GetNode().Parent();
        ASSERT_EQ(badge.ActiveSelf(), paid);
        if (!paid) continue;
        EXPECT_EQ(cell->bonusItemCountLabel->Text(), "1,000");
        EXPECT_EQ(cell->xml_item2->index, kGold);
        const Rect icon = cell->itemIconSprite->WorldRect();
        const Rect bonus = cell->bonusItemIconSprite->WorldRect();
        EXPECT_FALSE(bonus.Overlaps(icon)) << "the badge lies on the day's picture";
        const Rect inCell = cell->GetNode().Get<Widget>()->WorldRect().Intersection(bonus);
        EXPECT_TRUE(inCell.min == bonus.min && inCell.max == bonus.max) << "the badge stands out of its cell";
    }
}

// The page's list holds the last mission first and its rows stand the first mission on top: the boxes over the rows
// still read from left to right in the rows' order, each under the name of its own row.
TEST_F(RewardCentre, TheChristmasBoxesStandInTheOrderOfTheRowsBelowThem) {
    OpenCentre();
    Tap("크리스마스 이벤트");
    const Ref<UIChristmas_Event> page = UIChristmas_Event::instance;
    ASSERT_TRUE(page);
    ASSERT_EQ(page->event_list.size(), GetTable<XML_Achievement_Table>()->christmasEventList.size());
    ASSERT_GE(page->itemicon.size(), page->event_list.size()) << "a box for every mission";
    const auto top = [](const auto& row) { return row->GetNode().template Get<Widget>()->WorldRect().max.y; };
    const auto left = [](const auto& widget) { return widget->WorldRect().min.x; };
    for (size_t i = 1; i < page->event_list.size(); ++i) {
        ASSERT_GT(top(page->event_list[i]), top(page->event_list[i - 1])) << "the earlier mission's row above, " << i;
        EXPECT_LT(left(page->itemicon[i]), left(page->itemicon[i - 1]))
            << "the earlier mission's box on the left, " << i;
    }
    for (size_t i = 0; i < page->event_list.size(); ++i) {
        EXPECT_EQ(page->itemCaptions[i]->Text(), page->event_list[i]->nameLabel->Text()) << i;
        EXPECT_NEAR(page->itemCaptions[i]->WorldRect().Center().x, page->itemicon[i]->WorldRect().Center().x, 1) << i;
    }
    // The bottom row's touch plays on its own box, not in the empty band under the rows.
    const Vec3 touch = page->lastEffect->Position();
    const Vec3 box = page->itemicon[0]->GetNode().Position();
    EXPECT_NEAR(touch.x, box.x, 1);
    EXPECT_NEAR(touch.y, box.y, 1);
}

}  // namespace
}  // namespace halcyra::test
