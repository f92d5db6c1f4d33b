#include "data/records/player_data.h"
#include "modes/achievements/client_achievement_manager.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr uint8_t kAchievement = 52;

class AchievementAnswers : public WireTest {
protected:
    AchievementAnswers() {
        // 7: kill anything three times, then six; 8: a hunting quest of one step; 9: count weekly missions cleared.
        UseTable<XML_Achievement_Table>(R"(
          <achievement index="7" main_type="amt_daily" achievement_type="0" max_step="2"><achievement_step_info>
            <step step="1" complete_count="3"/><step step="2" complete_count="6"/></achievement_step_info></achievement>
          <achievement index="8" main_type="amt_daily" achievement_type="0" max_step="1" hunt="1">
            <achievement_step_info><step step="1" complete_count="2" need_index="101"/></achievement_step_info>
          </achievement>
          <achievement index="9" main_type="amt_main" achievement_type="25" max_step="1"><achievement_step_info>
            <step step="1" complete_count="5" need_index="2"/></achievement_step_info></achievement>)");
        tracker.DataClear();
        tracker.TableDataList.clear();
        tracker.TableLoad();
    }

    ClientAchievementManager& tracker = *ClientAchievementManager::instance;
    Shared<PlayerData> player = AddLocalPlayer();
};

TEST_F(AchievementAnswers, AStepGoesFromTheLoadThroughItsGoalAndRewardToTheNextStep) {
    // AP_LOAD of 7: daily, step 1, value 1.
    Receive(kAchievement, "00 07000000 02 01000000 01000000 00 00");
    ASSERT_TRUE(tracker.Find(7));
    EXPECT_EQ(tracker.Find(7)->tempValue, 1);
    EXPECT_EQ(tracker.typeAchievementList[ACHIEVEMENT_TYPE::NPC_KILL].size(), 1U);
    tracker.CheckAchieveMentList(ACHIEVEMENT_TYPE::NPC_KILL, 5, 1);
    EXPECT_TRUE(Sent("")) << "nothing before the end of the list";

    // AP_LOAD_COMPLETE: the hunting quest that has not begun counts from one and is given its step.
    Receive(kAchievement, "01");
    EXPECT_TRUE(tracker.loadComplete);
    EXPECT_TRUE(Sent("1300 22 04 08000000 02 01000000 01000000 00 00 1300 22 03 08000000 02 01000000 01000000 00 00"));

    // AP_UPDATE_VALUE at the goal: the client says it is complete.
    Receive(kAchievement, "04 07000000 02 01000000 03000000 00 00");
    EXPECT_TRUE(Sent("1300 22 05 07000000 02 01000000 03000000 01 00"));
    Receive(kAchievement, "05 07000000 02 01000000 03000000 01 00");
    EXPECT_TRUE(tracker.Find(7)->isComplete);

    // AP_REWARD: steps remain, so the next one is asked for.
    Receive(kAchievement, "06 07000000 02 01000000 03000000 01 01");
    EXPECT_TRUE(Sent("1300 22 03 07000000 02 02000000 03000000 01 01"));

    // AP_UPDATE_STEP: the second step's goal.
    Receive(kAchievement, "03 07000000 02 02000000 00000000 00 00");
    EXPECT_EQ(tracker.Find(7)->MaxValue, 6);
    EXPECT_EQ(tracker.Find(7)->tempValue, 0);
    EXPECT_FALSE(tracker.Find(7)->isComplete);
    EXPECT_TRUE(Sent(""));
}

TEST_F(AchievementAnswers, HuntingQuestsCountFromOneAndClearNoMissionWhileOthersDo) {
    Receive(kAchievement, "00 08000000 02 01000000 00000000 00 00");
    Receive(kAchievement, "00 07000000 03 01000000 03000000 01 00");  // weekly in the answer
    Receive(kAchievement, "01");
    Sent("");

    // The value packet goes before the step's own fields are stored.
    Receive(kAchievement, "03 08000000 02 01000000 00000000 00 00");
    EXPECT_TRUE(Sent("1300 22 04 08000000 02 01000000 01000000 00 00"));

    Receive(kAchievement, "06 08000000 02 01000000 02000000 01 01");
    EXPECT_TRUE(Sent("")) << "a rewarded hunting quest counts no cleared mission";
    EXPECT_FALSE(tracker.Find(9));

    // The record's main type is the table's: 7 is a daily mission, detail 1, which row 9 does not count.
    Receive(kAchievement, "06 07000000 03 01000000 03000000 01 01");
    EXPECT_TRUE(Sent("1300 22 03 07000000 02 02000000 03000000 01 01"));
    EXPECT_FALSE(tracker.Find(9));
}

TEST_F(AchievementAnswers, AnswersForUnlistedIndexesChangeNothingAndTheClaimFlagsAreKept) {
    Receive(kAchievement, "01");
    Sent("");
    for (const char* body : {"04 63000000 01 01000000 05000000 00 00", "05 63000000 01 01000000 05000000 01 00",
                             "06 63000000 01 01000000 05000000 01 01", "07 63000000 01 01000000 00000000 00 00"}) {
        Receive(kAchievement, body);
        EXPECT_FALSE(tracker.Find(99)) << body;
    }
    // AP_LOAD of an index the table lacks is dropped too, while AP_INSERT keeps it.
    Receive(kAchievement, "00 62000000 01 01000000 00000000 00 00");
    EXPECT_FALSE(tracker.Find(98));
    Receive(kAchievement, "02 62000000 01 01000000 00000000 00 00");
    EXPECT_TRUE(tracker.Find(98));
    EXPECT_TRUE(Sent(""));

    Receive(kAchievement, "0c 02");
    EXPECT_EQ(player->achievement_reward_weekly_all_receive, 2);
}

}  // namespace
}  // namespace halcyra::test
