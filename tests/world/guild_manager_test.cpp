/*
 * Fills the shared GuildManager with members, revenge targets, castles and scores and checks its
 * lists, its timers and the notices it gives at set times. Most rules here hang on the clock: a
 * test either lets time run or sets the local time and then asks. The notices remember what has
 * been posted, so the order of the calls in those tests matters.
 */
#include "world/guild/guild_manager.h"

#include "app/resources/resource_manager.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "support/world_test.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

class GuildManagerTest : public WorldTest {
protected:
    static std::vector<int> IdsOf(const GuildManager::Members& members) {
        std::vector<int> ids;
        for (const auto& member : members) ids.push_back(member->PID);
        return ids;
    }

    GuildManager& guilds = *GuildManager::instance;
};

TEST_F(GuildManagerTest, ListsLeaveOutApplicants) {
    AddLocalPlayer();
    const struct {
        int pid, rank, login, level, weekly;
    } rows[] = {{kLocalID, GR_MASTER, 1, 50, 5},
                {2, GR_KNIGHT, 0, 60, 0},
                {3, GR_KNIGHT, 1, 10, 9},
                {4, GR_JOIN_REQUEST, 1, 70, 99},
                {5, GR_KNIGHT, 1, 20, 1}};
    for (const auto& row : rows) {
        const auto member = guilds.playerGuildMemberList[row.pid] = MakeShared<GuildMember>();
        member->PID = row.pid;
        member->Rank = row.rank;
        member->SetLogin(row.login);
        member->Level = row.level;
        member->GiveExpWeekly = row.weekly;
    }
    // The player himself and applicant 4 are left out. Members who are online come first, by
    // falling level, 20 before 10; member 2 comes last despite level 60, being offline.
    EXPECT_THAT(IdsOf(guilds.GetPartyMembers()), ElementsAre(5, 3, 2));
    // Ordered by weekly experience, 9, 5, 1, this time with the player. Member 2 gave nothing and
    // is missing.
    EXPECT_THAT(IdsOf(guilds.GetWeeklyRankMembers()), ElementsAre(3, kLocalID, 5));
    EXPECT_FALSE(guilds.CheckMyGuildMember(4));
    EXPECT_EQ(guilds.playerGuildJoinerNum(), 1);
}

TEST_F(GuildManagerTest, TimersRunOut) {
    const auto target = MakeShared<GuildRevengeMember>();
    target->expired_time = game->GetServerDateTime().AddSeconds(4);
    guilds.AddGuildRevengeMember(target);
    guilds.isPlayingCastle = true;
    guilds.SetChangeDefence(true);
    EXPECT_TRUE(guilds.SendRank());

    RunFor(3.9);
    EXPECT_TRUE(guilds.CheckRevengeMember(0));
    EXPECT_TRUE(guilds.isChangeDefence());
    // Now 58.9 seconds in: the four-second target and the change of defence have run out, but a
    // rank request is still refused.
    RunFor(55);
    EXPECT_FALSE(guilds.CheckRevengeMember(0));
    EXPECT_FALSE(guilds.isChangeDefence());
    EXPECT_FALSE(guilds.SendRank());
    RunFor(1.2);
    // At 60.1 seconds the minute since the first request is over; the refused one in between did
    // not start it anew.
    EXPECT_TRUE(guilds.SendRank());
}

TEST_F(GuildManagerTest, BiddingReminderComesAlsoAfterTheMonthHasChanged) {
    UseGameData(R"(<castle_info><castle castle_id="1" bid_from_wday="2" bid_from_hour="20"/></castle_info>)");
    // A Monday, the last day of March. Bidding opens on Tuesday at 20:00, which falls on 1 April.
    clock.SetLocalNow(DateTime(2025, 3, 31, 12));
    guilds.AddCastleData(MakeShared<CastleData>());
    Step();

    const auto reminderAt = [&](DateTime time) {
        clock.SetLocalNow(time);
        return guilds.DueReminder();
    };
    // Five minutes before the opening. Ten seconds later nothing is due any more, nor at the same
    // time on Wednesday.
    EXPECT_EQ(reminderAt(DateTime(2025, 4, 1, 19, 55, 5)), 40019);
    EXPECT_EQ(reminderAt(DateTime(2025, 4, 1, 19, 55, 15)), 0);
    EXPECT_EQ(reminderAt(DateTime(2025, 4, 2, 19, 55, 5)), 0);
}

// The sample's war ends on Saturday at 20:30; 2026-12-26 is a Saturday.
TEST_F(GuildManagerTest, TheWarsLastRemindersNameTheLeaderAndTheFiveMinuteOneNeedsTheTenMinuteOne) {
    UseSampleContent();
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
    guilds.AddCastleData(MakeShared<CastleData>(CastleData{.ID = 1, .state = CASTLE_STATE_WAR}));
    clock.SetLocalNow(DateTime(2026, 12, 26, 12, 0, 0));
    // The notices posted at a time, as the chat keeps them once the strip has shown them.
    const auto postedAt = [&](int minute, int second) {
        // Emptied each time, so the text returned holds just what this moment posted.
        ChatManager::instance->Clear();
        clock.SetLocalNow(DateTime(2026, 12, 26, 20, minute, second));
        Step();
        RunFor(21);
        std::string posted;
        for (const auto& line : ChatManager::instance->chatList()) {
            // Tips also arrive in the chat and would make an empty result impossible to check for.
            if (!line.msg.starts_with("[Tip]")) posted += line.msg;
        }
        return posted;
    };
    EXPECT_EQ(postedAt(25, 5), "") << "no five-minute notice before the ten-minute one";
    // The attempt without a score must not use the notice up, since it is still expected at
    // 20:20:06 below.
    EXPECT_EQ(postedAt(20, 5), "") << "no notice without a leading score";
    guilds.Add_Castle_WarData(1, MakeShared<Castle_War_ScoreData>(Castle_War_ScoreData{.GID = 3, .GName = "Lead"}));
    EXPECT_THAT(postedAt(20, 6), testing::StartsWith(CommonUtil::GetSystemStr(40021, "Lead")));
    EXPECT_EQ(postedAt(20, 7), "") << "once";
    // Possible only now that the ten-minute notice has gone out; at the same time of day it was
    // held back above.
    EXPECT_THAT(postedAt(25, 5), testing::StartsWith(CommonUtil::GetSystemStr(40038, "Lead")));
    EXPECT_EQ(postedAt(25, 6), "");
}

TEST(CastleDataTest, EqualBidsShareARankInTheOrderOfTheirArrival) {
    CastleData castle;
    castle.BidList = {{.GID = 1, .guild_Gold = 300},
                      {.GID = 2, .guild_Gold = 500, .registerTime = 9},
                      {.GID = 3, .guild_Gold = 500, .registerTime = 8}};
    castle.SortLists();

    std::vector<std::pair<int, int>> ranks;
    ranks.reserve(castle.BidList.size());
    for (const auto& bid : castle.BidList) ranks.emplace_back(bid.GID, bid.Rank);
    // The two bids of 500 share rank 1, the earlier registerTime 8 before 9. The bid of 300 gets
    // rank 3, not 2, because two stand ahead of it.
    EXPECT_THAT(ranks, ElementsAre(std::pair(3, 1), std::pair(2, 1), std::pair(1, 3)));
}

}  // namespace
}  // namespace halcyra::test
