// The ranking window without a server: rows follow the stored list, the own rank follows the list drawn, and the
// player's own row is marked.
#include <gtest/gtest.h>

#include "data/records/guild_data.h"
#include "data/records/player_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "net/protocol/feature_codes.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_rank.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

class RankScreen : public ScreenTest {
protected:
    RankScreen() {
        menu->OpenMenu(UI_TYPE::UIRANK);
        Step();
        // The first fill of each tab sent its request; what follows draws the stored lists.
        UIRank::instance->SetPowerRankList();
    }

    static std::vector<RankInfoLevel> Entries(int count, int ownRank) {
        std::vector<RankInfoLevel> entries;
        for (int rank = 1; rank <= count; ++rank) {
            entries.push_back({.R_Rank = rank, .R_PID = rank == ownRank ? kLocalID : 100 + rank, .R_Name = "P"});
        }
        return entries;
    }

    static size_t Rows() {
        size_t shown = 0;
        for (const Ref<UIRank_ListItem>& row : Scenes::FindComponents<UIRank_ListItem>())
            shown += row->GetNode().Active();
        return shown;
    }

    std::string OwnPowerRank() { return Find("Pages/1/Mine/MyRank")->Get<Label>()->Text(); }
};

TEST_F(RankScreen, ARankFromAnEarlierListDoesNotStayAndRowsFollowTheList) {
    Tap("전투력");
    UIRank::instance->powerRankList = Entries(10, 4);
    UIRank::instance->SetPowerRankList();
    EXPECT_EQ(Rows(), 10u);
    EXPECT_EQ(OwnPowerRank(), "4");

    UIRank::instance->powerRankList = Entries(3, 0);
    UIRank::instance->SetPowerRankList();
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(OwnPowerRank(), "순위권밖입니다.");
}

// Rows are reused, so a row that showed the player once must lose the mark when it shows another.
TEST_F(RankScreen, OnlyThePlayersOwnRowIsMarked) {
    Tap("전투력");
    const auto marked = [] {
        std::vector<int> ranks;
        for (const Ref<UIRank_ListItem>& row : Scenes::FindComponents<UIRank_ListItem>()) {
            Node& node = row->GetNode();
            if (node.Active() && node.Find("Mine")->ActiveSelf())
                ranks.push_back(std::stoi(node.GetInTree<Label>()->Text()));  // the rank comes first
        }
        return ranks;
    };
    UIRank::instance->powerRankList = Entries(6, 4);
    UIRank::instance->SetPowerRankList();
    EXPECT_EQ(marked(), std::vector<int>{4});
    UIRank::instance->powerRankList = Entries(6, 5);
    UIRank::instance->SetPowerRankList();
    EXPECT_EQ(marked(), std::vector<int>{5});
}

// The guild page says so when no guild is ranked, and captions the own guild's level only for a player with a guild;
// the own line of a player without one says that instead.
TEST_F(RankScreen, TheGuildPageTellsAnEmptyRankingAndCaptionsOnlyAnOwnGuild) {
    Tap("길드");
    UIRank::instance->SetGuildRankList();
    EXPECT_TRUE(Sees("아직 순위에 오른 길드가 없습니다."));
    EXPECT_FALSE(Sees("우리 길드 레벨"));
    EXPECT_TRUE(Sees("가입한 길드가 없습니다."));

    const auto guild = MakeShared<GuildData>();
    guild->GID = 7;
    guild->Name = "달빛기사단";
    guild->Level = 3;
    guild->Ranking = 1;
    GuildManager::instance->GuildRankingList.Set(guild->GID, guild);
    player->GID = guild->GID;
    player->G_Rank = GR_MASTER;
    player->guildData = guild;
    UIRank::instance->SetGuildRankList();
    EXPECT_FALSE(Sees("아직 순위에 오른 길드가 없습니다."));
    EXPECT_TRUE(Sees("우리 길드 레벨"));
    EXPECT_FALSE(Sees("가입한 길드가 없습니다."));
    EXPECT_EQ(Rows(), 1u);
}

}  // namespace
}  // namespace halcyra::test
