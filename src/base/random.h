// A seeded source of uniform random numbers that gives the same series on every machine.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace halcyra {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint64_t Bits();
    // From `first` up to but not including `end`; `first` when there is nothing between them.
    int Int(int first, int end);
    // From `first` to `last`, both included.
    float Float(float first = 0, float last = 1);
    Vec2 InUnitDisc();
    Vec3 InUnitBall();

private:
    uint64_t state_;
};

}  // namespace halcyra
