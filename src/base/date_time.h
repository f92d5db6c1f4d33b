// Dates without a time zone, and the spans between them, to the millisecond.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halcyra {

class TimeSpan {
public:
    static constexpr int64_t kSecond = 1000;
    static constexpr int64_t kMinute = 60 * kSecond;
    static constexpr int64_t kHour = 60 * kMinute;
    static constexpr int64_t kDay = 24 * kHour;

    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * kSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * kMinute); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * kHour); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * kDay); }

    // The parts as a clock shows them. Those of a negative span are negative.
    int Days() const { return static_cast<int>(milliseconds_ / kDay); }
    int Hours() const { return static_cast<int>(milliseconds_ % kDay / kHour); }
    int Minutes() const { return static_cast<int>(milliseconds_ % kHour / kMinute); }
    int Seconds() const { return static_cast<int>(milliseconds_ % kMinute / kSecond); }
    int Milliseconds() const { return static_cast<int>(milliseconds_ % kSecond); }

    int64_t TotalMilliseconds() const { return milliseconds_; }
    double TotalSeconds() const { return static_cast<double>(milliseconds_) / kSecond; }
    double TotalMinutes() const { return static_cast<double>(milliseconds_) / kMinute; }
    double TotalHours() const { return static_cast<double>(milliseconds_) / kHour; }
    double TotalDays() const { return static_cast<double>(milliseconds_) / kDay; }

    TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(Exact() + other.Exact()); }
    TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(Exact() - other.Exact()); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    double Exact() const { return static_cast<double>(milliseconds_); }

    int64_t milliseconds_ = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Arithmetic stops at the first and last moments of the years 1 to 9999. The default is the first.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws for a date that does not exist; use `Make` for numbers from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Year, month and day, then optionally hour, minute and second, with any separators: "2024-03-09 18:30".
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // The pattern's letters are yyyy yy MM M dd d HH H hh h mm m ss s fff. Text in single quotes, a letter after a
    // backslash and everything else stand as they are. `Parse` reads the default form back.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const;
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = 0;
};

}  // namespace halcyra
