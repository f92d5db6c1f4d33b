// The castle's week: its windows are compared as positions in a week that starts on Sunday 00:00, so the date of the
// month never gets in their way.
#pragma once

#include "base/date_time.h"

namespace halcyra {

// Seconds since Sunday 00:00 of a time of the week (weekday 0 is Sunday).
constexpr int WeekPosition(int weekday, int hour, int minute, int second = 0) {
    return ((weekday * 24 + hour) * 60 + minute) * 60 + second;
}

// The position of a clock's day of the week and time of day.
int WeekPosition(const DateTime& time);

// Whether `position` lies in the window from `from` (inclusive) to `to` (exclusive); an end before the start never
// opens.
constexpr bool IsInWeekWindow(int position, int from, int to) {
    return from <= position && position < to;
}

}  // namespace halcyra
