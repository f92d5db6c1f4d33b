// The PK window without a server: prices, the order of its rows, and what it refuses.
#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "engine/scene/scenes.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_pk_list_item.h"
#include "ui/screens/dungeons/ui_pvp.h"

namespace halcyra::test {
namespace {

class PvpScreen : public ScreenTest {
protected:
    // The kill at `minutesAgo` on the server's clock, by or of player `pid`.
    void Record(int win, int pid, std::string name, double minutesAgo, int teleports = 0) {
        auto member = MakeShared<BlackListMember>();
        member->PID = pid;
        member->Win = static_cast<uint8_t>(win);
        member->Name = std::move(name);
        const DateTime when = game->GetServerDateTime().AddMinutes(-minutesAgo);
        member->PK_Time = static_cast<int64_t>((when - DateTime(1970, 1, 1, 9)).TotalSeconds());
        member->Tel_Count = teleports;
        player->Pk_BlackList[static_cast<uint8_t>(win)].Set(pid, member);
    }

    void Open() {
        menu->OpenMenu(UI_TYPE::PVPLIST);
        Step();
        if (Sees("GuideOk")) Tap("GuideOk");
    }

    static std::vector<std::string> RowNames() {
        std::vector<std::pair<float, std::string>> rows;
        for (const Ref<UIPKListItem>& row : Scenes::FindComponents<UIPKListItem>()) {
            if (row->GetNode().Active()) rows.emplace_back(-row->GetNode().Position().y, row->GetNode().Name());
        }
        std::ranges::sort(rows);
        std::vector<std::string> names;
        for (const auto& [y, name] : rows) names.push_back(name);
        return names;
    }
};

TEST_F(PvpScreen, ReductionsLowerThePricesCutTowardsZero) {
    const struct {
        int mockReduction;
        int tauntCost;
    } cases[] = {{0, 1000}, {2500, 750}, {10000, 0}};
    for (const auto& c : cases) {
        player->objectData->status.mock_cost_dec = c.mockReduction;
        Open();
        EXPECT_EQ(UIPvp::instance->TauntCost(), c.tauntCost) << c.mockReduction;
        menu->Close_Window();
        Step();
    }
}

// The server's clock runs nine hours ahead of the device's: the limit is still measured on the server's.
TEST_F(PvpScreen, TheTauntLimitIsMeasuredOnTheServersClock) {
    game->TimeGap = 9 * 3600;
    Record(1, 7, "Recent", 89);
    Record(1, 8, "Late", 91);
    Open();
    Tap("1-7/Action");
    EXPECT_TRUE(Sees("OkTaunt"));
    Tap("CancelTaunt");
    Tap("1-8/Action");
    EXPECT_TRUE(Sees("도발은 쓰러뜨린 뒤 1시간 30분 안에만 할 수 있습니다."));
    EXPECT_FALSE(Sees("OkTaunt"));
}

TEST_F(PvpScreen, ARowDatesItsFightAsTheOtherScreensWriteDates) {
    auto member = MakeShared<BlackListMember>();
    member->PID = 7;
    member->Win = 1;
    member->Name = "Beaten";
    member->PK_Time = static_cast<int64_t>((DateTime(2025, 6, 11, 9, 5, 7) - DateTime(1970, 1, 1, 9)).TotalSeconds());
    player->Pk_BlackList[1].Set(7, member);
    Open();
    EXPECT_TRUE(Sees("2025/06/11\n9:05:07"));
}

TEST_F(PvpScreen, RevengeNeedsATeleportLeftAndRowsFollowTheirOrders) {
    Record(0, 7, "Spent", 10, 3);
    Record(0, 8, "OneLeft", 30, 2);
    Record(1, 9, "Victim", 20);
    Open();
    EXPECT_THAT(RowNames(), testing::ElementsAre("0-7", "1-9", "0-8")) << "newest first";

    Tap("0-7/Action");
    EXPECT_TRUE(Sees("이 상대에게는 더 이상 복수할 수 없습니다."));
    EXPECT_FALSE(Sees("OkRevenge"));
    Tap("0-8/Action");
    EXPECT_TRUE(Sees("20 남은 복수횟수: 1"));
    Tap("CancelRevenge");

    // A refresh puts the losses first; the next delete orders by time alone again.
    UIPvp::instance->RefreshBlackListMember(1, 9);
    EXPECT_THAT(RowNames(), testing::ElementsAre("0-7", "0-8", "1-9"));
    UIPvp::instance->DeleteBlackListMember(0, 7);
    Step();
    EXPECT_THAT(RowNames(), testing::ElementsAre("1-9", "0-8"));
    // Records and rows that are not there change nothing.
    UIPvp::instance->AddBlackListMember(1, 99, true);
    UIPvp::instance->DeleteBlackListMember(5, 7);
    UIPvp::instance->RefreshBlackListMember(0, 99);
    EXPECT_THAT(RowNames(), testing::ElementsAre("1-9", "0-8"));

    player->objectData->SetBuffState(BSF_CHAOS);
    Step(2);
    EXPECT_FALSE(UIPvp::instance) << "the chaos state closes the window";
}

// An empty list says so, in the words of its tab, and the line goes as soon as a row comes.
TEST_F(PvpScreen, AnEmptyTabSaysWhichRecordsItLacks) {
    Record(0, 7, "Killer", 10);
    Open();
    EXPECT_FALSE(Sees("Empty"));
    Tap("승리");
    EXPECT_TRUE(Sees("아직 승리 기록이 없습니다."));
    Record(1, 9, "Victim", 20);
    UIPvp::instance->AddBlackListMember(1, 9, true);
    EXPECT_FALSE(Sees("Empty"));
    EXPECT_THAT(RowNames(), testing::ElementsAre("1-9"));
    Tap("패배");
    UIPvp::instance->DeleteBlackListMember(0, 7);
    EXPECT_TRUE(Sees("아직 패배 기록이 없습니다."));
    UIPvp::instance->DeleteBlackListMember(1, 9);
    Tap("전체");
    EXPECT_TRUE(Sees("아직 PK 기록이 없습니다."));
    EXPECT_THAT(RowNames(), testing::IsEmpty());
}

}  // namespace
}  // namespace halcyra::test
