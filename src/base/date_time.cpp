/*
 * Does the calendar arithmetic for DateTime, which holds one count of milliseconds from the first
 * midnight of year 1. Numbers and text come in through Make, which checks them and folds them into
 * that count; the year, hour and other parts are worked out from it again on each call. Sums and
 * differences pass through TimeSpan, and both types clamp, so no DateTime leaves the years 1 to
 * 9999.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "base/error.h"
#include "base/numbers.h"

namespace halcyra {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(kLastYear + 1) / 1 / 1;
// About 3.2e14, well under 2^53, so a count in this range passes through double without loss.
constexpr int64_t kLastMillisecond = (kEndDay - kFirstDay).count() * TimeSpan::kDay - 1;

chrono::sys_days DayAt(int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / TimeSpan::kDay);
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

// The number that a run of one pattern letter stands for.
std::optional<int> PartOf(const DateTime& date, char letter, size_t run) {
    switch (letter) {
        case 'y': return run <= 2 ? date.Year() % 100 : date.Year();
        case 'M': return date.Month();
        case 'd': return date.Day();
        case 'H': return date.Hour();
        // Hours 0 and 12 both show as 12: (0 + 11) % 12 + 1 = 12, while 13 gives 1.
        case 'h': return (date.Hour() + 11) % 12 + 1;
        case 'm': return date.Minute();
        case 's': return date.Second();
        // Cut, not rounded: 987 ms gives 9 for f, 98 for ff and 987 for fff.
        case 'f': return date.TimeOfDay().Milliseconds() / (run == 1 ? 100 : run == 2 ? 10 : 1);
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    TimeSpan span;
    // The bound keeps the sum in DateTime's operator+ far from int64_t overflow.
    span.milliseconds_ = std::clamp(RoundHalfEven<int64_t>(milliseconds), -kLastMillisecond, kLastMillisecond);
    return span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = Make(year, month, day, hour, minute, second);
    if (!date) throw Error(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *date;
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth is 0 for a year or month out of range, so this test refuses those too.
    if (!Within(day, 1, DaysInMonth(year, month))) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::sys_days calendarDay = chrono::year(year) / month / day;
    DateTime date;
    date.milliseconds_ = (calendarDay - kFirstDay).count() * TimeSpan::kDay + hour * TimeSpan::kHour +
                         minute * TimeSpan::kMinute + second * TimeSpan::kSecond;
    return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Parts that the text lacks stay 0: a missing hour means midnight, but a missing month or day
    // makes the result empty.
    std::array<int, 6> parts{};
    for (int& part : parts) {
        const size_t begin = text.find_first_of(kDigits);
        if (begin == std::string_view::npos) break;
        text.remove_prefix(begin);
        const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
        // Digits that do not parse as an int become -1, which the range checks in Make refuse.
        part = ParseNumber<int>(digits).value_or(-1);
        text.remove_prefix(digits.size());
    }
    return Make(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12)) return 0;
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(milliseconds_)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(milliseconds_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(milliseconds_)).day()));
}

int DateTime::DayOfYear() const {
    // Days cuts off the time of day: 1 February at 18:00 is 31 whole days on, so 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so Weekday must keep its order.
    return static_cast<Weekday>(chrono::weekday(DayAt(milliseconds_)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds_ % TimeSpan::kDay));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        const size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        size_t used = 1;
        if (letter == '\'') {
            quoted = !quoted;
        } else if (letter == '\\' && pattern.size() > 1) {
            // Takes the letter after the backslash and counts both as used, inside quotes as well.
            text += pattern[used++];
        } else if (const auto part = PartOf(*this, letter, run); part && !quoted) {
            // The run is the least width: March gives 3 for M and 03 for MM, December 12 for both.
            text += fmt::format("{:0{}}", *part, run);
            used = run;
        } else {
            text += letter;
        }
        pattern.remove_prefix(used);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime date;
    date.milliseconds_ = std::clamp<int64_t>(milliseconds_ + span.TotalMilliseconds(), 0, kLastMillisecond);
    return date;
}

TimeSpan DateTime::operator-(DateTime other) const {
    return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds_ - other.milliseconds_));
}

}  // namespace halcyra
