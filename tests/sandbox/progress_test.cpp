// The sandbox's achievements and attendance, played by a scripted player.
#include "net/protocol/feature_codes.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using test::Hex;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays a scripted player's achievement and attendance requests against the sandbox and compares
// the answers byte for byte. Numbers in the expected bytes are little-endian, and a request that
// is refused gets no answer, so the length of each list matters as much as its contents. Progress
// lives with the character: signing in again lists what was kept, and it is also where the tests
// look for the turn of a day or week. Taking packets empties their queue, so each check covers
// only what came since the last one.
constexpr int kSlimeHunter = 2;  // main: 3 slimes, then 10; 200 grade experience, then 100
// These three are all of the day's missions, so the bonus for the whole day needs every one of
// them completed.
constexpr int kDailySlimes = 101;
constexpr int kDailyHunt = 102;
constexpr int kDailyFirst = 103;
constexpr int kHuntingQuest = 301;
constexpr int kGems = 14003;

class SandboxProgress : public SandboxTest {
protected:
    // The member initializers run before this body, so the player has already signed in once when
    // the clock is set.
    SandboxProgress() { game.SetNow(DateTime(2026, 3, 4, 12)); }  // a Wednesday

    // The byte after the index is always sent as 1, yet the answers for the hunting quest carry 2
    // there: the server does not take it from the report.
    void Report(ACHIEVEMENT_PROTOCOL code, int index, int step, int value) {
        game.Handle(*hero, Packet(C2G_ACHIEVEMENT).Byte(code).Int32(index).Byte(1).Int32(step).Int32(value).Short(0));
    }
    void Claim(ATTENDANCE_TYPE type, int count, int reward) {
        game.Handle(*hero, Packet(C2G_ATTENDANCE).Byte(ATTP_REWARD).Int32(type).Int32(count).Int32(reward));
    }
    // Signing in yields a new player object, which is why hero is a pointer; any reference to the
    // old one must not be used after this.
    void SignInAgain() {
        game.Leave(*hero);
        hero = &game.AddScriptedPlayer("Hero");
    }
    std::vector<Bytes> Answers() { return Take(*hero, G2C_ACHIEVEMENT); }

    Player* hero = &game.AddScriptedPlayer("Hero");
};

TEST_F(SandboxProgress, AStepIsCountedWithinItsGoalCompletedPaidOnceAndFollowedByTheNext) {
    // Nothing has been started yet, so the sign-in sends only the closing 01. Once something is
    // kept, a 00 entry for it comes first, as at the end of this test.
    EXPECT_THAT(Answers(), ElementsAre(Hex("01")));
    Take(*hero, G2C_ETC);
    Report(AP_UPDATE_VALUE, kSlimeHunter, 1, 2);
    Report(AP_UPDATE_VALUE, kSlimeHunter, 2, 3);  // another step than the kept one
    Report(AP_COMPLETE, kSlimeHunter, 1, 3);      // short of the goal
    // The kept value goes from 2 to the goal of 3, not to 9. The update that reaches the goal is
    // answered with 04 instead of 02, and the two reports before it get no answer.
    Report(AP_UPDATE_VALUE, kSlimeHunter, 1, 9);
    EXPECT_THAT(Answers(), ElementsAre(Hex("02 02000000 01 01000000 02000000 00 00"),
                                       Hex("04 02000000 01 01000000 03000000 00 00")));

    Report(AP_UPDATE_STEP, kSlimeHunter, 2, 0);  // not yet paid
    Report(AP_COMPLETE, kSlimeHunter, 1, 3);
    const int gems = Inventory::Count(hero->character, kGems);
    Report(AP_REWARD, kSlimeHunter, 1, 3);
    // The second claim is neither answered nor paid: the gems rise by 10 only once. The last two
    // bytes of an answer tell whether the step is completed and whether it is paid.
    Report(AP_REWARD, kSlimeHunter, 1, 3);
    EXPECT_THAT(Answers(), ElementsAre(Hex("05 02000000 01 01000000 03000000 01 00"),
                                       Hex("06 02000000 01 01000000 03000000 01 01")));
    EXPECT_EQ(Inventory::Count(hero->character, kGems), gems + 10);
    EXPECT_EQ(hero->character.standing.achievementLevel, 2) << "200 experience reach the second grade";
    EXPECT_THAT(Take(*hero, G2C_ETC), ElementsAre(Hex("3e 02000000 00000000")));

    // The new step starts at 0, although the report claims a value of 3.
    Report(AP_UPDATE_STEP, kSlimeHunter, 2, 3);
    EXPECT_THAT(Answers(), ElementsAre(Hex("03 02000000 01 02000000 00000000 00 00")));

    SignInAgain();
    EXPECT_THAT(Answers(), ElementsAre(Hex("00 02000000 01 02000000 00000000 00 00"), Hex("01")));
}

TEST_F(SandboxProgress, AHuntingQuestTakesTheDrawnStepAndTheDaysMissionsEndWithTheDay) {
    Answers();
    Report(AP_UPDATE_VALUE, kHuntingQuest, 1, 1);
    // Unlike the main mission, the hunting quest changes its step without being completed or paid,
    // and its value is still 1 afterwards. Its index 301 is 0x012d, sent as 2d 01 00 00.
    Report(AP_UPDATE_STEP, kHuntingQuest, 2, 1);
    EXPECT_THAT(Answers(), ElementsAre(Hex("02 2d010000 02 01000000 01000000 00 00"),
                                       Hex("03 2d010000 02 02000000 01000000 00 00")));

    // Every daily mission done: the bonus is paid once.
    Report(AP_UPDATE_VALUE, kDailySlimes, 1, 2);
    Report(AP_COMPLETE, kDailySlimes, 1, 2);
    game.Handle(*hero, Packet(C2G_ACHIEVEMENT).Byte(AP_REWARD_DAILY_ALL_COMPLETE).Byte(1).Byte(2));
    EXPECT_EQ(hero->character.standing.allClearRewardTaken[0], 0) << "two are left";
    Report(AP_UPDATE_VALUE, kDailyHunt, 1, 3);
    Report(AP_COMPLETE, kDailyHunt, 1, 3);
    Report(AP_UPDATE_VALUE, kDailyFirst, 1, 1);
    Report(AP_COMPLETE, kDailyFirst, 1, 1);
    // Drops the answers to the missions above, so that the two claims below must produce exactly
    // one between them.
    Answers();
    for (int claim = 0; claim < 2; ++claim) {
        game.Handle(*hero, Packet(C2G_ACHIEVEMENT).Byte(AP_REWARD_DAILY_ALL_COMPLETE).Byte(2).Byte(2));
    }
    EXPECT_THAT(Answers(), ElementsAre(Hex("0b 01")));
    EXPECT_EQ(hero->character.standing.allClearRewardTaken[0], 1);

    game.SetNow(game.Now().AddDays(1));
    SignInAgain();
    EXPECT_THAT(Answers(), ElementsAre(Hex("01"))) << "the day's missions and the hunting quest are gone";
    EXPECT_EQ(hero->character.standing.allClearRewardTaken[0], 0);
    EXPECT_FALSE(AchievementOf(hero->character, kDailySlimes));
}

TEST_F(SandboxProgress, EachCalendarPaysOneDayADayInTurnAndTheTimeConnectedPaysInOrder) {
    // After the code come three numbers: the calendar's type, its count and how many rewards are
    // claimed. The month is type 0, the week 2 and the time connected 1.
    EXPECT_THAT(Take(*hero, G2C_ATTENDANCE),
                ElementsAre(Hex("00 00000000 00000000 00000000"), Hex("00 02000000 00000000 00000000"),
                            Hex("00 01000000 00000000 00000000")));
    const int gold = Inventory::Count(hero->character, kGold);
    Claim(ATTENDANCE_TYPE_MONTH, 1, 1);  // not the day in turn
    Claim(ATTENDANCE_TYPE_MONTH, 0, 1);
    Claim(ATTENDANCE_TYPE_MONTH, 0, 1);
    Claim(ATTENDANCE_TYPE_WEEK, 0, 1);
    Claim(ATTENDANCE_TYPE_KEEP_CONNECT, 0, 1);  // ten minutes have not passed
    // Of the five claims only the first valid one for the month and the one for the week are
    // answered.
    EXPECT_THAT(Take(*hero, G2C_ATTENDANCE),
                ElementsAre(Hex("04 00000000 00000000 01000000"), Hex("04 02000000 00000000 01000000")));
    EXPECT_EQ(Inventory::Count(hero->character, kGold), gold + 10000);

    // One second more than the ten minutes that the first reward needs.
    RunFor(601);
    Claim(ATTENDANCE_TYPE_KEEP_CONNECT, 601, 2);  // the second before the first
    Claim(ATTENDANCE_TYPE_KEEP_CONNECT, 601, 1);
    const auto connection = Take(*hero, G2C_ATTENDANCE);
    ASSERT_EQ(connection.size(), 1U);
    EXPECT_EQ(connection[0][0], ATTP_REWARD);
    // The claimed number begins after the code byte and two four-byte numbers, at 1 + 4 + 4 = 9,
    // and this reads its lowest byte.
    EXPECT_EQ(connection[0][9], 1) << "one claimed";

    // The next day (from four in the morning) the calendars move on, and the connection time starts again.
    game.SetNow(DateTime(2026, 3, 5, 4));
    SignInAgain();
    EXPECT_THAT(Take(*hero, G2C_ATTENDANCE),
                ElementsAre(Hex("00 00000000 01000000 00000000"), Hex("00 02000000 01000000 00000000"),
                            Hex("00 01000000 00000000 00000000")));
    // A new week starts its calendar again; the month's goes on.
    game.SetNow(DateTime(2026, 3, 9, 12));
    SignInAgain();
    const auto tracks = Take(*hero, G2C_ATTENDANCE);
    ASSERT_EQ(tracks.size(), 3U);
    // The month still stands at 1, as on the 5th: nothing was claimed that day, and days that pass
    // without a claim do not move it on.
    EXPECT_EQ(tracks[0], Hex("00 00000000 01000000 00000000"));
    EXPECT_EQ(tracks[1], Hex("00 02000000 00000000 00000000"));
}

}  // namespace
}  // namespace halcyra::sandbox
