/*
 * Checks the arithmetic that turns a weekday and a time of day into seconds since Sunday 00:00,
 * and the test whether such a position lies in a window. Both are plain functions, so no world is
 * needed.
 */
#include "world/guild/castle_week.h"

#include <gtest/gtest.h>

namespace halcyra::test {
namespace {

// 2026-12-27 is a Sunday; the week crosses the change of month and of year.
TEST(CastleWeek, PositionsFollowTheDayOfTheWeekWhateverTheDate) {
    const struct {
        DateTime time;
        int weekday, hour, minute, second;
    } cases[] = {
        {DateTime(2026, 12, 27, 0, 0, 0), 0, 0, 0, 0}, {DateTime(2026, 12, 31, 23, 59, 59), 4, 23, 59, 59},
        {DateTime(2027, 1, 1, 22, 0, 0), 5, 22, 0, 0}, {DateTime(2027, 1, 2, 12, 30, 5), 6, 12, 30, 5},
        {DateTime(2027, 1, 3, 0, 0, 1), 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekPosition(c.time), WeekPosition(c.weekday, c.hour, c.minute, c.second)) << c.time.ToString();
    }
    // The last second of Saturday is 604799; the following one starts again at 0.
    EXPECT_EQ(WeekPosition(6, 23, 59, 59), 7 * 24 * 3600 - 1);
}

TEST(CastleWeek, AWindowHoldsItsStartButNotItsEnd) {
    // Friday 20:00 is 5 x 86400 + 72000 = 504000, and the end at 22:00 is 511200.
    const int from = WeekPosition(5, 20, 0);
    const int to = WeekPosition(5, 22, 0);
    const struct {
        int position;
        bool isOpen;
    } cases[] = {
        {from - 1, false}, {from, true}, {to - 1, true}, {to, false}, {WeekPosition(0, 21, 0), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInWeekWindow(c.position, from, to), c.isOpen) << c.position;
    // Saturday to Monday would run from 518400 to 86400; a window does not wrap around the end of
    // the week.
    EXPECT_FALSE(IsInWeekWindow(WeekPosition(6, 1, 0), WeekPosition(6, 0, 0), WeekPosition(1, 0, 0)))
        << "an end before the start never opens";
}

}  // namespace
}  // namespace halcyra::test
