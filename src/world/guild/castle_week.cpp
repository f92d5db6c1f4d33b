/*
 * Feeds a clock's weekday and time to the constexpr overload.
 */
#include "world/guild/castle_week.h"

namespace halcyra {

int WeekPosition(const DateTime& time) {
    return WeekPosition(static_cast<int>(time.DayOfWeek()), time.Hour(), time.Minute(), time.Second());
}

}  // namespace halcyra
