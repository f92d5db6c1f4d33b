// The guild's revenge page without a server: its orders, the time left, the allowance and the teleport popup.
#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// Drives the guild's revenge page in a small world: the constructor prepares the player, the menu
// and the limits, Entry writes targets straight into the guild manager, and Open builds the page
// over them. The tests then judge the page by the height of its rows, by the texts in sight or by
// the bytes that a tap sends. Entries come before Open, or are followed by SetList, which draws
// the list again.
class RevengePage : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    RevengePage() {
        UseSampleContent();
        own = AddLocalPlayer();
        own->szName = "나";
        own->GID = 5;
        // The menu has to stand before Open runs, since the page is hung under its goMenuRoot.
        Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"));
        // The tests compare whole lists of names, so an entry already in the shared manager would
        // break them.
        GuildManager::instance->GuildRevengeList.clear();
        game->gameData.pkp_revenge_accept_max_count = 3;
        game->gameData.pkp_revenge_max_telcount = 3;
        game->gameData.pkp_revenge_cost = 20;
        auto diamonds = MakeShared<ItemData>(IMT_DIAMOND_RED);
        diamonds->itemCount = 100;
        own->MoneyList = {diamonds};
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    void Entry(int pid, std::string name, int level, std::string accepter, double hoursLeft, int teleports = 0) {
        auto member = MakeShared<GuildRevengeMember>();
        member->PID = pid;
        member->Name = std::move(name);
        member->Level = level;
        member->Request_Name = std::move(accepter);
        member->expired_time = game->GetServerDateTime().AddHours(hoursLeft);
        member->tel_count = teleports;
        GuildManager::instance->GuildRevengeList.Set(pid, member);
    }

    void Open() {
        Instantiate(ResourceManager::instance->LoadUI("UI/Guild/RevengePage"), UIGameMenu::instance->goMenuRoot);
        Step();
    }

    // The targets' names, top to bottom.
    static std::vector<std::string> Order() {
        // World y grows upwards, so the height is negated: an ascending sort then starts with the
        // top row.
        std::vector<std::pair<float, std::string>> rows;
        for (const Ref<UIGuildRevengeList_Item>& row : Scenes::FindComponents<UIGuildRevengeList_Item>()) {
            if (row->GetNode().Active()) rows.emplace_back(-row->GetNode().Position().y, row->memberData->Name);
        }
        std::ranges::sort(rows);
        std::vector<std::string> names;
        for (const auto& [y, name] : rows) names.push_back(name);
        return names;
    }

    Shared<PlayerData> own;
};

TEST_F(RevengePage, TheHeadersOrderByAccepterAndByStatus) {
    Entry(7, "가", 30, "K", 5);
    Entry(8, "나무", 20, "", 5);
    Entry(9, "다", 40, "A", 5);
    Entry(10, "라", 10, "나", 5);
    Open();
    EXPECT_THAT(Order(), testing::ElementsAre("라", "나무", "가", "다")) << "by level first";
    UIGuildRevengeList::instance->clickSorting("4");
    EXPECT_THAT(Order(), testing::ElementsAre("나무", "다", "가", "라"))
        << "no accepter, then A, K and the Hangul name";
    UIGuildRevengeList::instance->clickSorting("5");
    // 라 was accepted by 나, the local player, and 나무 by nobody. K's 가 comes before A's 다, so the
    // accepter's name does not order the rest; their levels, 30 and 40, do fit.
    EXPECT_THAT(Order(), testing::ElementsAre("라", "나무", "가", "다")) << "the player's own, none, the others";
}

TEST_F(RevengePage, TimeLeftExpiryAndTheAllowance) {
    // 26 hours, 5 minutes and 30 seconds: the half minute keeps "26:05:" true while frames pass.
    // The next entry has 0.36 seconds, enough to be listed at first and gone after Wait(1).
    Entry(7, "가", 30, "", 26 + (5 * 60 + 30) / 3600.0);
    Entry(8, "나무", 20, "", 0.0001);
    // Two more than the 3 allowed, so a plain subtraction would give -2 where the page has to show
    // 0.
    own->pkp_revenge_accept_count = 5;
    Open();
    EXPECT_TRUE(Sees("26:05:")) << "the whole days count as hours";
    EXPECT_TRUE(Sees("남은 수락 기회: 0회"));
    Tap("7/Action/Accept");
    EXPECT_TRUE(Sees("오늘은 더 이상 복수를 수락할 수 없습니다."));
    Wait(1);
    EXPECT_THAT(Order(), testing::ElementsAre("가")) << "the expired entry left";
    EXPECT_FALSE(GuildManager::instance->GuildRevengeList.Contains(8));
}

TEST_F(RevengePage, AnEmptyListSaysSo) {
    Entry(8, "나무", 20, "", 0.0001);
    Open();
    EXPECT_FALSE(Sees("대상이 없습니다."));
    Wait(1);
    EXPECT_TRUE(Sees("대상이 없습니다.")) << "the last entry expired";
    Entry(9, "다", 40, "", 5);
    UIGuildRevengeList::instance->SetList();
    EXPECT_FALSE(Sees("대상이 없습니다."));
}

TEST_F(RevengePage, TheTeleportPopupCountsWhatIsLeftAndTheAcceptKeepsItsTarget) {
    Entry(7, "가", 30, "나", 5, 1);
    Entry(8, "나무", 20, "", 5);
    Open();
    Tap("7/Action/Teleport");
    // Of the 3 teleports allowed, the entry has used 1.
    EXPECT_TRUE(Sees("남은 이동 횟수: 2"));
    Tap("SendTel");
    // Numbers go out with the low byte first: 05000000 is the player's GID, 5, and 07000000 the
    // target's PID.
    EXPECT_TRUE(Sent("1000 27 0e 05000000 01000000 07000000"));

    // The box asks about 8; the list is drawn again before the answer, and the row now shows another entry.
    Tap("8/Action/Accept");
    GuildManager::instance->GuildRevengeList.Remove(7);
    // At level 1 this entry sorts ahead of 8, taking the top place that 8 held. An answer that
    // read the row anew could send 06000000 in place of 08000000.
    Entry(6, "마", 1, "", 5);
    UIGuildRevengeList::instance->SetList();
    Tap("확인");
    EXPECT_TRUE(Sent("1000 27 07 05000000 01000000 08000000"));
}

}  // namespace
}  // namespace halcyra::test
