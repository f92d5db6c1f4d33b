/*
 * Reads the monotonic clock for elapsed seconds and the wall clock for a local DateTime without a
 * zone.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace halcyra {

using FractionalSeconds = std::chrono::duration<double>;

double SystemClock::Seconds() const {
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t wholeSeconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    const double sinceEpoch = FractionalSeconds(now.time_since_epoch()).count();
    // tm_gmtoff is the offset in force at that moment, daylight saving included: at UTC+2 it adds
    // 7200.
    return DateTime(1970, 1, 1).AddSeconds(sinceEpoch + static_cast<double>(local.tm_gmtoff));
}

}  // namespace halcyra
