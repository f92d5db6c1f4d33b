/*
 * Feeds game events to the achievement tracker and compares the packets it sends, byte for byte,
 * with reports built by hand. Load replaces the achievement table and marks the load as complete;
 * CheckAchieveMentList then matches an event's type and detail against the rows, raises tempValue
 * on their records and reports it. The tracker is one shared instance, so the fixture clears its
 * rows before filling them again. Later tests cover what happens around the load, the repeating
 * level check and the random choice of a hunting step.
 */
#include "modes/achievements/client_achievement_manager.h"

#include <fmt/format.h>

#include <set>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// An achievement row of one kind whose steps each ask for `need` and count to `goal`.
std::string Achievement(int index, ACHIEVEMENT_TYPE type, int need, int goal, std::string_view extra = "") {
    // The second step asks for twice the first: a goal of 2 gives counts of 2 and 4. The extra
    // text goes into the achievement tag as further attributes.
    return fmt::format(R"(<achievement index="{}" main_type="amt_main" achievement_type="{}" max_step="2" {}>
        <achievement_step_info><step step="1" complete_count="{}" need_index="{}"/>
        <step step="2" complete_count="{}" need_index="{}"/></achievement_step_info></achievement>)",
                       index, static_cast<int>(type), extra, goal, need, goal * 2, need);
}

// The value report of a main achievement at step 1, worked out by hand: length 19, packet 0x22, sub-code 4.
std::string ValueReport(int index, int value) {
    // Writes a number as four bytes, lowest first: 300 is 0x12c and becomes 2c010000.
    const auto le = [](int number) {
        return fmt::format("{:02x}{:02x}{:02x}{:02x}", number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff,
                           (number >> 24) & 0xff);
    };
    return fmt::format("1300 22 04 {} 01 01000000 {} 00 00", le(index), le(value));
}

class AchievementTracker : public WireTest {
protected:
    void Load(const std::string& rows) {
        UseTable<XML_Achievement_Table>(rows);
        // The old rows have to go first, or those of an earlier load could remain beside the new
        // ones. Setting loadComplete last opens the way for reports, which are held back without
        // it.
        tracker.TableDataList.clear();
        tracker.TableLoad();
        tracker.loadComplete = true;
    }

    Shared<AchievementData> Record(int index, int value) {
        auto record = MakeShared<AchievementData>();
        // Both counts start equal, as if nothing were waiting to be confirmed.
        record->Value = record->tempValue = value;
        record->SetIndex(index);
        tracker.AddRecord(record, true);
        return record;
    }

    // The reference is bound while the fixture is being built, so the instance must exist once the
    // base class is constructed.
    ClientAchievementManager& tracker = *ClientAchievementManager::instance;
    Shared<PlayerData> player = AddLocalPlayer();
};

TEST_F(AchievementTracker, CountsEventsOfTheDetailThatARowAsksForAndStopsReportingAtTheGoal) {
    using enum ACHIEVEMENT_TYPE;
    // A need of 0 takes any detail, so row 2 counts all NPC_KILL events while row 1 counts those
    // with detail 5.
    Load(Achievement(1, NPC_KILL, 5, 2) + Achievement(2, NPC_KILL, 0, 2) + Achievement(3, NPC_ALL_KILL, 7, 2));

    struct Case {
        ACHIEVEMENT_TYPE type;
        int detail;
        std::string sent;
    };
    // The cases build on each other. Detail 6 brings row 2 to 1; the first 5 brings row 1 to 1 and
    // row 2 to its goal of 2; the second 5 brings row 1 to 2; the third finds both rows full and
    // sends nothing.
    for (const Case& test : {
             Case{NPC_ALL_KILL, 8, ""},  // no row asks for it: no record either
             Case{NPC_KILL, 6, ValueReport(2, 1)},
             Case{NPC_KILL, 5, ValueReport(1, 1) + ValueReport(2, 2)},
             Case{NPC_KILL, 5, ValueReport(1, 2)},  // row 2 reached its goal before
             Case{NPC_KILL, 5, ""},
         }) {
        tracker.CheckAchieveMentList(test.type, test.detail, 1);
        EXPECT_TRUE(Sent(test.sent)) << static_cast<int>(test.type) << " " << test.detail;
    }
    EXPECT_FALSE(tracker.Find(3));
    EXPECT_EQ(tracker.Find(1)->tempValue, 2);
}

TEST_F(AchievementTracker, AnAmountOfMoneyPastTheGoalIsReportedCappedAndAPlainCountIsNot) {
    using enum ACHIEVEMENT_TYPE;
    Load(Achievement(1, MONEY_PLUS, 9, 300, R"(money_type="1")") + Achievement(2, MONEY_PLUS, 9, 300) +
         Achievement(3, MONEY_MINUS, 9, 300));
    Record(1, 100);
    Record(2, 100);

    // Both records go from 100 to 600 and are cut to the goal of 300. Row 1 reports that because
    // it has a money type; row 2 keeps the same 300 without a word.
    tracker.CheckAchieveMentList(MONEY_PLUS, 9, 500);
    EXPECT_TRUE(Sent(ValueReport(1, 300)));
    EXPECT_EQ(tracker.Find(2)->tempValue, 300);

    tracker.CheckAchieveMentList(MONEY_MINUS, 9, 500);
    EXPECT_TRUE(Sent(ValueReport(3, 300))) << "a new record is reported whatever its money type";
}

TEST_F(AchievementTracker, AStateCountsOnTheRowsWhoseThresholdItHasReached) {
    using enum ACHIEVEMENT_TYPE;
    Load(Achievement(1, CH_LEVEL, 10, 1) + Achievement(2, CH_LEVEL, 30, 1) + Achievement(3, CH_LEVEL, 50, 1));

    // For a level the detail is compared with the row's need as a threshold: 30 reaches the rows
    // for 10 and 30 but not the one for 50. That row still gets a record, with a count of 0.
    tracker.CheckAchieveMentList(CH_LEVEL, 30, 1);
    EXPECT_TRUE(Sent(ValueReport(1, 1) + ValueReport(2, 1)));
    ASSERT_TRUE(tracker.Find(3));
    EXPECT_EQ(tracker.Find(3)->tempValue, 0);

    // Until the server confirms them the reached rows are reported again; the row for 50 stays where it is.
    tracker.CheckAchieveMentList(CH_LEVEL, 30, 1);
    EXPECT_TRUE(Sent(ValueReport(1, 1) + ValueReport(2, 1)));
    EXPECT_EQ(tracker.Find(3)->tempValue, 0);
}

TEST_F(AchievementTracker, GuardiansCountAsAStateForTheirNumberAndAsACounterOtherwise) {
    using enum ACHIEVEMENT_TYPE;
    Load(Achievement(1, GUARDIAN, 1, 5) + Achievement(2, GUARDIAN, 5, 5) + Achievement(3, GUARDIAN, 0, 5));
    for (int index : {11, 12}) {
        auto guardian = MakeShared<GuardianData>();
        player->GuardianList.Add(index, guardian);
    }

    // Detail 5 is an ordinary count: it adds 1 to row 2, which asks for it, and to row 3, which
    // takes any detail.
    tracker.CheckAchieveMentList(GUARDIAN, 5, 1);
    EXPECT_TRUE(Sent(ValueReport(2, 1) + ValueReport(3, 1)));
    tracker.CheckAchieveMentList(GUARDIAN, 1, 1);
    // Detail 1 stands for the number owned, so the value is the list's size of 2 and not the
    // amount of 1 passed in. Row 3 does not take part and stays at 1.
    EXPECT_TRUE(Sent(ValueReport(1, 2))) << "the number of guardians, on the row that asks for it";
    EXPECT_EQ(tracker.Find(3)->tempValue, 1);
}

TEST_F(AchievementTracker, NothingLeavesBeforeTheLoadAndACompletedStepIsLeftAlone) {
    using enum ACHIEVEMENT_TYPE;
    Load(Achievement(1, NPC_KILL, 0, 5) + Achievement(2, NPC_KILL, 0, 5));
    tracker.loadComplete = false;
    tracker.CheckAchieveMentList(NPC_KILL, 3, 1);
    EXPECT_TRUE(Sent(""));
    EXPECT_EQ(tracker.Find(1)->tempValue, 1);

    tracker.loadComplete = true;
    tracker.Find(2)->isComplete = true;
    tracker.CheckAchieveMentList(NPC_KILL, 3, 1);
    // The event from before the load was counted though not sent, so the first report already says
    // 2.
    EXPECT_TRUE(Sent(ValueReport(1, 2)));
    EXPECT_EQ(tracker.Find(2)->tempValue, 1);
}

TEST_F(AchievementTracker, TheLoadResendsWhatWasLeftHalfwayAndTheCheckReportsAChangedLevelEachSecond) {
    using enum ACHIEVEMENT_TYPE;
    Load(Achievement(1, NPC_KILL, 0, 2) + Achievement(2, CH_LEVEL, 31, 1));
    LocalObject()->status.level = 30;
    tracker.loadComplete = false;
    Record(1, 2);

    // Row 1 stands at 2 of 2 without being complete, so its completion is sent again. The level of
    // 30 is still short of row 2's 31.
    tracker.StartUpdateCheck();
    EXPECT_TRUE(Sent("1300 22 05 01000000 01 01000000 02000000 01 00")) << "the completion, and no level yet";

    LocalObject()->status.level = 31;
    // One report is due within these 5.5 seconds and another in the second after them. The level
    // is compared with the 30 noted at the load, so it keeps counting as changed.
    RunFor(5.5);
    EXPECT_TRUE(Sent(ValueReport(2, 1)));
    RunFor(1);
    EXPECT_TRUE(Sent(ValueReport(2, 1))) << "the snapshot is the load's, so the report repeats";

    tracker.DataClear();
    // The level still differs from the load's, so silence here means that DataClear has ended the
    // repeating check as well.
    RunFor(2);
    EXPECT_TRUE(Sent(""));
    EXPECT_TRUE(tracker.AchievementList.empty());
}

TEST_F(AchievementTracker, AHuntingStepIsDrawnAmongTheStepsNearThePlayersLevel) {
    Load(R"(<achievement index="5" main_type="amt_daily" achievement_type="0" max_step="4" hunt="1" level_type="1">
        <achievement_step_info><step step="1" level="5" complete_count="3"/><step step="2" level="15" complete_count="3"/>
        <step step="3" level="25" complete_count="3"/><step step="4" level="40" complete_count="3"/>
        </achievement_step_info></achievement>)");
    LocalObject()->status.level = 45;
    // At level 45 the step for level 40 is the one in reach, so the second message carries step 4
    // after the first has named step 1.
    tracker.CheckRandomHunterQuest();
    ASSERT_FALSE(tracker.Find(5)) << "the server's answer lists the new record";
    EXPECT_TRUE(Sent("1300 22 04 05000000 02 01000000 01000000 00 00 1300 22 03 05000000 02 04000000 01000000 00 00"));

    LocalObject()->status.level = 20;
    const auto record = Record(5, 0);
    std::set<int> drawn;
    // At level 20 the steps for 15 and 25 are each 5 away, while those for 5 and 40 are 15 and 20
    // away and must not be drawn. If both candidates are equally likely, 40 draws miss one of them
    // with a chance of 1 in 2^39.
    for (int draw = 0; draw < 40; ++draw) {
        tracker.HuntQuestResetRandom(5);
        drawn.insert(record->step);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));

    LocalObject()->status.level = 60;
    // The nearest step, for level 40, is 20 levels below the player, so the draw falls back to
    // step 1.
    tracker.HuntQuestResetRandom(5);
    EXPECT_EQ(record->step, 1) << "none in reach";
}

}  // namespace
}  // namespace halcyra::test
