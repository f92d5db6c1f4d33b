/*
 * Checks the two kinds of attendance rewards, by day of the week and by minutes connected, as well
 * as the popup that can be hidden for a day. The fixture loads three connection rewards, and each
 * test then plays server answers through SetPlayerRewardInfo or lets time pass. Picture turns a
 * reward list into a short string, so a whole list is compared at once.
 */
#include "data/records/connect_reward_data.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

// One letter for each reward: claimed, pending or not earned.
std::string Picture(const auto& rewards) {
    std::string picture;
    // Claimed is asked first and wins over pending.
    for (const auto& reward : rewards) picture += reward.isClickDone ? 'c' : reward.IsPending() ? 'p' : '.';
    return picture;
}

class ConnectRewardTest : public WorldTest {
protected:
    ConnectRewardTest() {
        UseGameData(R"(<attendance_keep_connection_info>
            <attendance_keep_connection index="1" time="1"/> <attendance_keep_connection index="2" time="2"/>
            <attendance_keep_connection index="3" time="3"/>
          </attendance_keep_connection_info>)");
        // The component already exists, since members are initialised before the constructor body.
        // The game data has to be loaded before this call for the rewards to be built from it.
        rewards->SetRewardData();
    }

    Ref<ConnectRewardData> rewards = Node::Create("Rewards")->Add<ConnectRewardData>();
};

TEST_F(ConnectRewardTest, WeekFollowsTheAnswerAndIgnoresUnknownDays) {
    // The rows build on each other: 7 and -1 are no days of the week and must leave the picture of
    // the row before. Day 3 means three days claimed, with the fourth pending or, if the second
    // value is 1, claimed as well. A full week sets the count back to 0.
    const struct {
        int day, claimed;
        const char* picture;
        int count;
    } answers[] = {{3, 0, "cccp...", 3}, {7, 0, "cccp...", 3}, {-1, 1, "cccp...", 3},
                   {3, 1, "cccc...", 4}, {6, 1, "ccccccc", 0}, {0, 0, "p......", 0}};
    for (const auto& answer : answers) {
        rewards->SetPlayerRewardInfo(answer.day, answer.claimed, ATTENDANCE_TYPE_WEEK);
        EXPECT_EQ(Picture(rewards->weekRewardInfoList), answer.picture) << answer.day;
        EXPECT_EQ(rewards->weekRewardCount, answer.count) << answer.day;
    }
}

TEST_F(ConnectRewardTest, ConnectionRewardsAreEarnedAsTimePasses) {
    // 115 seconds are already counted, so the second reward, due at two minutes, comes after 5
    // more and the third 60 after that. The answer with 99 names no reward; had its time of 0 been
    // taken over, the second would come much later.
    rewards->SetPlayerRewardInfo(115, 1, ATTENDANCE_TYPE_KEEP_CONNECT);
    rewards->SetPlayerRewardInfo(0, 99, ATTENDANCE_TYPE_KEEP_CONNECT);
    RunFor(4.9);
    EXPECT_EQ(Picture(rewards->dayRewardInfoList), "c..");
    RunFor(0.2);
    EXPECT_EQ(Picture(rewards->dayRewardInfoList), "cp.");
    RunFor(59.5);
    EXPECT_EQ(Picture(rewards->dayRewardInfoList), "cp.");
    RunFor(0.6);
    EXPECT_EQ(Picture(rewards->dayRewardInfoList), "cpp");
}

TEST_F(ConnectRewardTest, PopupStaysHiddenForTheDay) {
    rewards->SetOneDayShow(true);
    EXPECT_TRUE(rewards->GetOneDayShow());
    clock.Advance(24 * 60 * 60);
    EXPECT_FALSE(rewards->GetOneDayShow());
}

}  // namespace
}  // namespace halcyra::test
