/*
 * Sets up an achievement record in a given state, assigns its index and compares the bytes this
 * sends with the expected ones. The table has two achievements of two steps each, so the cases can
 * cover a count not reached, a step just reached, a reward taken and the last step.
 */
#include "data/records/achievement_data.h"

#include "modes/achievements/client_achievement_manager.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using AchievementRecord = WireTest;

TEST_F(AchievementRecord, ReportsAReachedCountAndAsksForTheNextStepOnceRewarded) {
    const std::string steps = R"(<achievement_step_info>
        <step step="1" complete_count="3"/><step step="2" complete_count="9"/></achievement_step_info></achievement>)";
    // The shared text also closes the achievement element that each row opens.
    UseTable<XML_Achievement_Table>(R"(<achievement index="7" main_type="amt_daily" max_step="2">)" + steps +
                                    R"(<achievement index="8" hunt="1" max_step="2">)" + steps);
    ClientAchievementManager::instance->loadComplete = true;

    struct Case {
        int index;
        int step;
        int value;
        bool isComplete;
        bool isReward;
        const char* sent;
    };
    // Step 1 of achievement 7 needs a count of 3, so 2 sends nothing and 3 sends a report. Once
    // step 1 is rewarded, step 2 is asked for; after step 2 there is none left. The hunt row 8
    // sends nothing in the state in which row 7 asks, and 99 is not in the table.
    for (const Case& test : {
             Case{7, 0, 2, false, false, ""},
             Case{7, 0, 3, false, false, "13 00 22 05 07000000 02 01000000 03000000 01 00"},
             Case{7, 1, 3, true, false, ""},
             Case{7, 1, 3, true, true, "13 00 22 03 07000000 02 02000000 00000000 01 01"},
             Case{7, 2, 9, true, true, ""},
             Case{8, 1, 3, true, true, ""},
             Case{99, 1, 3, false, false, ""},
         }) {
        AchievementData record;
        record.step = test.step;
        record.Value = test.value;
        record.isComplete = test.isComplete;
        record.isReward = test.isReward;
        // The index comes last, when the state that the message depends on is in place.
        record.SetIndex(test.index);
        EXPECT_TRUE(Sent(test.sent)) << test.index << " at step " << test.step << " with " << test.value;
    }
}

}  // namespace
}  // namespace halcyra::test
