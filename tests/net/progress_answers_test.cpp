/*
 * Sends attendance and rune messages and checks the records they change, including messages that
 * arrive before their record exists. Attendance goes to a component on a node, runes to the local
 * player, and in both a code that carries no new state must leave the record as it was.
 */
#include "data/records/connect_reward_data.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr uint8_t kAttendance = 55;
constexpr uint8_t kRune = 59;

using ProgressAnswers = WireTest;

TEST_F(ProgressAnswers, AttendanceStatesReachTheirTrackAndOtherCodesAreDropped) {
    Receive(kAttendance, "00 02000000 03000000 00000000");  // no attendance state yet: dropped

    const Ref<ConnectRewardData> rewards = Node::Create("Rewards")->Add<ConnectRewardData>();
    rewards->SetRewardData();
    struct Case {
        const char* body;
        int weekCount;
        bool isTodayPending;
    };
    // One rewards object takes all four bodies in turn, so the middle two must preserve what the
    // load set. With three days claimed, index 3 is the fourth day and is pending; the claim still
    // sends 3 but sets its last field, and the count becomes 4.
    for (const Case& test : {
             Case{"00 02000000 03000000 00000000", 3, true},   // ATTP_LOAD: the fourth day waits
             Case{"02 02000000 05000000 00000000", 3, true},   // ATTP_INSERT: not a state
             Case{"01", 3, true},                              // ATTP_LOAD_COMPLETE carries none
             Case{"04 02000000 03000000 01000000", 4, false},  // ATTP_REWARD: claimed
         }) {
        Receive(kAttendance, test.body);
        EXPECT_EQ(rewards->weekRewardCount, test.weekCount) << test.body;
        EXPECT_EQ(rewards->weekRewardInfoList[3].IsPending(), test.isTodayPending) << test.body;
    }
    EXPECT_TRUE(Sent(""));
    rewards->GetNode().Destroy();
}

TEST_F(ProgressAnswers, RunesAreKeptByIndexAndALevelUpResultChangesNoRune) {
    Receive(kRune, "00 05000000 02000000");  // before there is a player
    const Shared<PlayerData> player = AddLocalPlayer();
    Receive(kRune, "00 05000000 02000000");
    Receive(kRune, "01 06000000 01000000");
    // Rune 5 is already held, so its level goes from 2 to 3 in place and it stays first. The next
    // body names level 4 for it, yet the level must remain 3.
    Receive(kRune, "02 05000000 03000000");
    Receive(kRune, "03 05000000 04000000 00000000");
    Receive(kRune, "04");
    ASSERT_EQ(player->RuneDataList.size(), 2U);
    EXPECT_EQ(player->RuneDataList[0]->index(), 5);
    EXPECT_EQ(player->RuneDataList[0]->level, 3);
    EXPECT_EQ(player->RuneDataList[1]->index(), 6);
}

}  // namespace
}  // namespace halcyra::test
