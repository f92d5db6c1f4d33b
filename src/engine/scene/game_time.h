// The running engine's clocks and its random source.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/random.h"

namespace halcyra {

namespace Time {

inline constexpr float kFixedStep = 0.02F;

// Seconds of game time that this frame covers; inside a fixed step, that step.
float Delta();
// The same without the time scale.
float RealDelta();
// Seconds of game time and of real time from the start of the run to the start of this frame.
double Now();
double Real();
int64_t Frame();

float Scale();
void SetScale(float scale);

// The device's wall clock and its millisecond counter, as they are at this moment.
DateTime LocalNow();
int64_t Ticks();

}  // namespace Time

RandomSource& Random();

}  // namespace halcyra
