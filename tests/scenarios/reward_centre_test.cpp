// The reward centre: it opens by itself once a day, and each attendance track is claimed on it.
#include "data/records/connect_reward_data.h"
#include "sandbox/features/attendance.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_open_event_package.h"

namespace halcyra::test {
namespace {

class RewardCentreScenario : public GameTest {
protected:
    // Connected for eleven minutes today already, so that the first connection reward is earned.
    void EnterForTheDay() {
        EnterWorld({.hasQuests = true,
                    .prepare = [this](sandbox::Character& hero) { sandbox::GiveConnectionTime(Server(), hero, 660); },
                    .opensRewardCentre = true});
        // The first quest's talk plays first.
        WaitFor("Letterbox");
        while (Sees("Letterbox")) Tap("Letterbox");
    }

    static bool IsOpen() { return static_cast<bool>(UIConnectReward::instance); }

    Ref<UIConnectRewardCell> Cell(std::vector<Ref<UIConnectRewardCell>> UIConnectReward::* cells, size_t day) {
        return ((*UIConnectReward::instance).*cells).at(day - 1);
    }

    sandbox::Character& Hero() { return ServerPlayer().character; }
};

TEST_F(RewardCentreScenario, ItOpensOnceADayAndEachTrackIsClaimedFromIt) {
    EnterForTheDay();
    WaitUntil(IsOpen, "the reward centre");
    Step(2);
    EXPECT_TRUE(Cell(&UIConnectReward::monthCells, 1)->effectObj->ActiveSelf()) << "the first day waits";

    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("받기");
    WaitUntil([&] { return sandbox::MonthDaysClaimed(Hero()) == 1; }, "the month's claim");
    EXPECT_TRUE(Cell(&UIConnectReward::monthCells, 1)->completeObj->ActiveSelf());
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold + 5000; }, "the month's gold");

    Tap("주간 출석");
    EXPECT_TRUE(Cell(&UIConnectReward::weekCells, 1)->effectObj->ActiveSelf());
    // A touch on a day claims while one is lit, rather than telling about its reward.
    Tap(&Cell(&UIConnectReward::weekCells, 3)->GetNode());
    WaitUntil([&] { return sandbox::WeekDaysClaimed(Hero()) == 1; }, "the week's claim");
    EXPECT_FALSE(Sees("보상 정보"));

    Tap("접속 보상");
    EXPECT_TRUE(Sees("10분"));
    EXPECT_TRUE(Cell(&UIConnectReward::timeCells, 1)->effectObj->ActiveSelf());
    EXPECT_FALSE(Cell(&UIConnectReward::timeCells, 2)->effectObj->ActiveSelf()) << "half an hour is not up";
    Tap("받기");
    WaitUntil([&] { return sandbox::ConnectionRewardsClaimed(Hero()) == 1; }, "the connection reward");

    // Nothing lit, a touch tells about the day's reward.
    Tap(&Cell(&UIConnectReward::timeCells, 2)->GetNode());
    EXPECT_TRUE(Sees("보상 정보"));
    Tap("Tooltip/Btn_Close");

    // Leaving by the button hides it for the rest of the day; the HUD's button still opens it.
    Tap("닫기");
    WaitUntil([] { return !IsOpen(); }, "the centre to close");
    EXPECT_TRUE(ConnectRewardData::instance->GetOneDayShow());
    Tap("Btn_Reward");
    WaitUntil(IsOpen, "the centre again");
    Step(2);
    EXPECT_TRUE(Cell(&UIConnectReward::monthCells, 1)->completeObj->ActiveSelf());
    EXPECT_FALSE(Cell(&UIConnectReward::monthCells, 1)->effectObj->ActiveSelf());
    Tap("닫기");

    // The next day is not hidden, and its calendar day waits.
    Server().SetNow(Server().Now().AddDays(1));
    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntilInWorld(*this);
    WaitUntil([] { return ConnectRewardData::instance->monthRewardInfoList.at(1).IsPending(); }, "the second day");
    EXPECT_FALSE(ConnectRewardData::instance->GetOneDayShow());
}

TEST_F(RewardCentreScenario, ALevelUpRewardIsReceivedByATouchOnceTheLevelIsReached) {
    constexpr int kLevelTen = 101;
    constexpr int kLevelThirty = 103;
    EnterWorld({.level = 20});
    Tap("Btn_Reward");
    WaitUntil(IsOpen, "the reward centre");
    Tap("레벨업 이벤트");
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("LV 10");
    WaitUntil([&] { return sandbox::GuideState(Hero(), kLevelTen) == sandbox::kGuideRewarded; }, "the level's reward");
    WaitFor("수령 완료");
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold + 10000; }, "the reward's gold");

    Tap("LV 30");
    WaitFor("레벨이 부족합니다.");
    EXPECT_EQ(sandbox::GuideState(Hero(), kLevelThirty), -1) << "nothing asked below the level";
}

TEST_F(RewardCentreScenario, TheEventNoticeTakesTheCentresPlaceAndLeadsToTheStoresTab) {
    ConnectRewardData::instance->isOpenEventPage = true;
    EnterForTheDay();
    WaitUntil([] { return static_cast<bool>(Scenes::FindComponent<UIOpenEventPackage>()); }, "the event notice");
    EXPECT_FALSE(IsOpen());
    Tap("상점 가기");
    WaitUntil([] { return static_cast<bool>(UIStore::instance); }, "the store");
    Step(2);
    EXPECT_EQ(UIStore::instance->currTabInfo, UIStore::DIA) << "the notice's tab";
    EXPECT_FALSE(Scenes::FindComponent<UIOpenEventPackage>());
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace halcyra::test
