// Where time comes from: the machine, or a test that steps it.
#pragma once

#include <atomic>

#include "base/date_time.h"

namespace halcyra {

class Clock {
public:
    virtual ~Clock() = default;

    // From an arbitrary start; never goes back.
    virtual double Seconds() const = 0;
    // What the device's wall clock shows.
    virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime LocalNow() const override;
};

// Moves only when told to. Any thread may read it.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start = DateTime(2025, 6, 11, 12, 0, 0)) : start_(start) {}

    double Seconds() const override { return seconds_; }
    DateTime LocalNow() const override { return start_.load().AddSeconds(seconds_); }

    void Advance(double seconds) { seconds_ += seconds; }
    // Sets the wall clock without letting time pass.
    void SetLocalNow(DateTime now) { start_ = now.AddSeconds(-seconds_); }

private:
    std::atomic<DateTime> start_;
    std::atomic<double> seconds_ = 0;
};

}  // namespace halcyra
