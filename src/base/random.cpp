/*
 * Draws repeatable numbers: every result comes from Bits, which moves state_ on, so the same state
 * and the same calls in the same order give the same values.
 */
#include "base/random.h"

namespace halcyra {

// SplitMix64.
uint64_t RandomSource::Bits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int first, int end) {
    if (end <= first) return first;
    // Counted in 64 bits, since a wide range can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - first);
    return static_cast<int>(first + static_cast<int64_t>(Bits() % count));
}

float RandomSource::Float(float first, float last) {
    // A float holds every step up to 2^24 - 1 exactly, so both ends can come out.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return Lerp(first, last, static_cast<float>(Bits() & kSteps) / kSteps);
}

Vec2 RandomSource::InUnitDisc() {
    // Points in the corners of the square are drawn again, which keeps the spread even; the number
    // of draws varies.
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InUnitBall() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace halcyra
