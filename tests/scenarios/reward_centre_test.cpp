// The reward centre: it opens by itself once a day, and each attendance track is claimed on it.
#include <algorithm>

#include "data/records/connect_reward_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/achievements/client_achievement_manager.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/attendance.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/items/ui_store_window_base.h"
#include "ui/screens/progress/ui_chanage_event.h"
#include "ui/screens/progress/ui_christmas_event.h"
#include "ui/screens/progress/ui_christmas_event_list_item.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_levelup_event_list_item.h"
#include "ui/screens/progress/ui_open_event_package.h"
#include "ui/shell/ui_game_menu.h"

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

    // The reward centre from the HUD, on its exchange event's tab.
    Ref<UIChanageEvent> OpenExchangePage() {
        Tap("Btn_Reward");
        WaitUntil(IsOpen, "the reward centre");
        Tap("교환 이벤트");
        Step(2);
        return UIChanageEvent::instance;
    }

    // By the account page's way back to the characters.
    void EnterFromTheCharacterList() {
        Tap("Btn_Menu");
        Tap("Btn_option");
        Tap("계정");
        Tap("캐릭터 선택");
        WaitFor("게임 시작");
        Tap("게임 시작");
        WaitUntilInWorld(*this);
    }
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

    // The next entry into the world opens it by itself again; after it was left by its button, one more entry the
    // same day does not.
    EnterFromTheCharacterList();
    WaitUntil(IsOpen, "the centre by itself on the next day");
    Step(2);
    Tap("닫기");
    WaitUntil([] { return !IsOpen(); }, "the centre to close");
    EnterFromTheCharacterList();
    Wait(5);
    EXPECT_FALSE(IsOpen()) << "once a day";
}

TEST_F(RewardCentreScenario, ALevelUpRewardIsReceivedByATouchOnceTheLevelIsReached) {
    constexpr int kLevelTen = 101;
    constexpr int kLevelThirty = 103;
    constexpr int kGold = 14001;
    EnterWorld({.level = 20});
    Tap("Btn_Reward");
    WaitUntil(IsOpen, "the reward centre");
    Tap("레벨업 이벤트");
    const auto centre = Scenes::FindComponent<UIConnectReward>();
    ASSERT_FALSE(centre->attendanceClaimObjs.empty());
    for (const Ref<Node>& claim : centre->attendanceClaimObjs) {
        EXPECT_FALSE(claim->Active()) << claim->Name() << ": the rows claim for themselves on this page";
    }
    const auto claimOf = [](std::string_view level) {
        for (const auto& row : Scenes::FindComponents<UILevelup_Event_ListItem>()) {
            if (row->levelLabel->Text() == level) return row->GetNode().FindInTree("Claim");
        }
        return Ref<Node>();
    };
    const auto usable = [&](std::string_view level) { return claimOf(level)->Get<Button>()->IsUsable(); };
    EXPECT_TRUE(usable("LV 10"));
    EXPECT_TRUE(usable("LV 20"));
    EXPECT_FALSE(usable("LV 30")) << "grey until the level is reached";
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap(claimOf("LV 10"));
    WaitUntil([&] { return sandbox::GuideState(Hero(), kLevelTen) == sandbox::kGuideRewarded; }, "the level's reward");
    WaitFor("수령 완료");
    WaitFor("보상이 우편으로 지급됐습니다.");
    WaitUntil(
        [&] {
            return std::ranges::any_of(LocalPlayer()->MailList, [&](const auto& mail) {
                return mail->ItemIndex == kGold && mail->ItemNum == 10000;
            });
        },
        "the reward's gold by mail");
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), gold) << "paid when the mail is taken";

    Tap(claimOf("LV 30"));
    WaitFor("레벨이 부족합니다.");
    EXPECT_EQ(sandbox::GuideState(Hero(), kLevelThirty), -1) << "nothing asked below the level";

    Tap("월간 출석");
    for (const Ref<Node>& claim : centre->attendanceClaimObjs) EXPECT_TRUE(claim->Active()) << claim->Name();
}

TEST_F(RewardCentreScenario, TheEventNoticeTakesTheCentresPlaceAndLeadsToItsPackageInTheStore) {
    ConnectRewardData::instance->isOpenEventPage = true;
    EnterForTheDay();
    WaitUntil([] { return static_cast<bool>(Scenes::FindComponent<UIOpenEventPackage>()); }, "the event notice");
    EXPECT_FALSE(IsOpen());
    Tap("상점 가기");
    WaitUntil([] { return static_cast<bool>(UIStore::instance); }, "the store");
    Step(2);
    EXPECT_EQ(UIStore::instance->currTabInfo, UIStore::DIA) << "the notice's tab";
    ASSERT_TRUE(UIStoreWindowBase::instance);
    EXPECT_EQ(UIStoreWindowBase::instance->subCategory, 2) << "the 강화 재료 goods, where its package is";
    EXPECT_TRUE(Sees("강화 꾸러미"));
    EXPECT_FALSE(Scenes::FindComponent<UIOpenEventPackage>());
    EXPECT_FALSE(IsOpen());
}

// The notice names a tab by its place, which on the craft screen is the event recipes' (the second).
TEST_F(RewardCentreScenario, TheEventNoticeLeadsToTheCraftScreensTab) {
    constexpr int kCraftGuide = 9;
    ConnectRewardData::instance->isOpenEventPage = true;
    EnterWorld(
        {.hasQuests = true,
         .prepare = [](sandbox::Character& hero) { sandbox::GiveGuide(hero, kCraftGuide, sandbox::kGuideRewarded); },
         .opensRewardCentre = true});
    WaitFor("Letterbox");
    while (Sees("Letterbox")) Tap("Letterbox");
    WaitUntil([] { return static_cast<bool>(Scenes::FindComponent<UIOpenEventPackage>()); }, "the event notice");
    Tap("제작하기");
    WaitUntil([] { return static_cast<bool>(UIItemCraft::instance); }, "the craft screen");
    Step(2);
    EXPECT_EQ(UIItemCraft::instance->curTabNum, UIItemCraft::EVENT) << "the notice's tab";
    EXPECT_FALSE(Scenes::FindComponent<UIOpenEventPackage>());
    EXPECT_FALSE(IsOpen());
}

// Six pelts, four cobwebs and two shards make two boxes beside the three of the starting bag; the page counts again
// when the exchange comes back.
TEST_F(RewardCentreScenario, AnExchangeRedrawsTheExchangePageWithWhatItMade) {
    constexpr int kPelt = 10301;
    constexpr int kCobweb = 10302;
    constexpr int kShard = 10222;
    constexpr int kBox = 11001;
    EnterWorld({.prepare = [](sandbox::Character& hero) {
        hero.items.push_back({.uid = 9701, .index = kPelt, .count = 6, .slot = 60});
        hero.items.push_back({.uid = 9702, .index = kCobweb, .count = 4, .slot = 61});
        hero.items.push_back({.uid = 9703, .index = kShard, .count = 2, .slot = 62});
    }});
    const Ref<UIChanageEvent> page = OpenExchangePage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->totalBoxCount, 3);
    EXPECT_EQ(page->baseBoxCountLabel->Text(), "2");
    EXPECT_EQ(page->specialBoxCountLabel->Text(), "교환 가능한 상자 1");
    EXPECT_TRUE(page->boxDisableObjs.at(4)->ActiveSelf());

    Tap("BaseExchange");
    WaitUntil([&] { return sandbox::Inventory::Count(Hero(), kBox) == 5; }, "the two boxes");
    WaitUntil([&] { return page->specialBoxCountLabel->Text() == "교환 가능한 상자 2"; }, "the page's redraw");
    EXPECT_EQ(page->baseBoxCountLabel->Text(), "0");
    EXPECT_EQ(page->totalBoxCount, 5);
    EXPECT_FALSE(page->boxDisableObjs.at(4)->ActiveSelf()) << "every box slot is uncovered";
}

// The reward information is a popup of the exchange page: Back puts it away alone, and the next Back closes the
// centre.
TEST_F(RewardCentreScenario, BackLeavesTheExchangeRewardInformationForTheExchangePage) {
    EnterWorld({});
    const Ref<UIChanageEvent> page = OpenExchangePage();
    ASSERT_TRUE(page);
    Tap("보상 정보");
    ASSERT_TRUE(page->rewardInfoObj->ActiveSelf());
    Back();
    Step(2);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(page->rewardInfoObj->ActiveSelf());
    EXPECT_TRUE(page->eventPage->Active());
    EXPECT_TRUE(Sees("상자 교환"));
    Back();
    Step(2);
    EXPECT_FALSE(IsOpen());
}

// Two event missions, both done and waiting for their rewards: the snowball fight (ten kills) and the snowman (one
// craft).
TEST_F(RewardCentreScenario, TheChristmasPageClaimsItsMissionsAndShowsItsClearedViewOnceAllAreReceived) {
    constexpr int kSnowball = 901;
    // The event's missions with their goals, in the table's order.
    constexpr std::pair<int, int> kMissions[] = {{kSnowball, 10}, {902, 1}, {903, 3}, {904, 3}};
    EnterWorld({.prepare = [&](sandbox::Character& hero) {
        for (const auto& [index, goal] : kMissions)
            sandbox::GiveAchievement(hero, {.index = index, .value = goal, .isComplete = true});
    }});
    WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
    Tap("Btn_Reward");
    WaitUntil(IsOpen, "the reward centre");
    Tap("크리스마스 이벤트");
    Step(2);
    const Ref<UIChristmas_Event> page = UIChristmas_Event::instance;
    ASSERT_TRUE(page);
    ASSERT_EQ(page->event_list.size(), std::size(kMissions));
    EXPECT_TRUE(Sees("몬스터 10마리 처치(10 / 10)"));
    // The list holds the last mission first: the first mission's row is the last in the list, with the last box.
    const size_t first = page->event_list.size() - 1;
    ASSERT_EQ(page->event_list.at(first)->userAchieveData->index(), kSnowball);
    const Ref<Node> snowballBox = &page->itemicon.at(first)->GetNode();
    EXPECT_TRUE(snowballBox->Children()[UIChristmas_Event::GLOW_YELLOW]->ActiveSelf()) << "its reward waits";
    for (size_t i = 0; i < page->event_list.size(); ++i)
        EXPECT_EQ(page->itemCaptions.at(i)->Text(), page->event_list.at(i)->nameLabel->Text()) << "box " << i;

    const int potions = sandbox::Inventory::Count(Hero(), 15002);
    Tap(page->event_list.at(first)->GetNode().FindInTree("Claim").Get());
    WaitUntil([&] { return sandbox::AchievementOf(Hero(), kSnowball)->isReward; }, "the snowball's reward");
    WaitUntil([&] { return page->event_list.at(first)->clearObj->ActiveSelf(); }, "the snowball's mark");
    EXPECT_TRUE(snowballBox->Children()[UIChristmas_Event::BOX_TOUCH]->ActiveSelf()) << "the touch plays on";
    EXPECT_TRUE(snowballBox->Children()[UIChristmas_Event::GLOW_BLUE]->ActiveSelf());
    EXPECT_EQ(page->itemicon.at(first)->SpriteName(), "Item_HpPotion_Medium") << "the box shows what it gave";
    EXPECT_EQ(sandbox::Inventory::Count(Hero(), 15002), potions + 10);
    EXPECT_TRUE(page->normalObj->ActiveSelf()) << "missions are left";

    for (size_t i = first - 1; i > 0; --i) {
        const int index = page->event_list.at(i)->userAchieveData->index();
        Tap(page->event_list.at(i)->GetNode().FindInTree("Claim").Get());
        WaitUntil([&] { return sandbox::AchievementOf(Hero(), index)->isReward; }, "a mission's reward");
        Step(2);
    }
    EXPECT_TRUE(page->normalObj->ActiveSelf()) << "the bottom row's mission is left";
    Tap(page->event_list.at(0)->GetNode().FindInTree("Claim").Get());
    EXPECT_TRUE(page->lastEffect->ActiveSelf()) << "the bottom row's claim";
    WaitUntil([&] { return page->clearObj->ActiveSelf(); }, "the cleared view");
    EXPECT_FALSE(page->normalObj->ActiveSelf());
    EXPECT_TRUE(page->cleareffect);

    // A second claim of a received reward is refused.
    page->event_list.at(0)->RequestReward();
    EXPECT_TRUE(Sees("보상을 받을 수 없습니다."));
}

}  // namespace
}  // namespace halcyra::test
