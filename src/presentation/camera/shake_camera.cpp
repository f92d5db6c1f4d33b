/*
 * Moves a node around its resting place for a set time, by noise read at the current game time.
 * RunShake records the resting place and restarts the clock, and LateUpdate adds the offset from
 * Shake2D until the time is up.
 */
#include "presentation/camera/shake_camera.h"

namespace halcyra {
namespace {

constexpr float kAmplitudePerPower = 10;
// The noise's mean lies this far below one half.
constexpr Vec2 kNoiseBias{0.0352f, 0.0345f};

// A frequency is given as its nearness to 1, which would be infinitely fast.
float Pace(float time, float frequency) {
    // A frequency of 0.98 runs the time 50 times as fast, and 0.5 twice as fast.
    return frequency == 1 ? 0 : time / (1 - frequency);
}

}  // namespace

HALCYRA_COMPONENT(ShakeCamera);

void ShakeCamera::Describe(Type<ShakeCamera>& type) {
    type.Field("amplitude", &ShakeCamera::amplitude);
    type.Field("frequency", &ShakeCamera::frequency);
    type.Field("octaves", &ShakeCamera::octaves);
    type.Field("persistance", &ShakeCamera::persistance);
    type.Field("lacunarity", &ShakeCamera::lacunarity);
    type.Field("burstFrequency", &ShakeCamera::burstFrequency);
    type.Field("burstContrast", &ShakeCamera::burstContrast);
}

void ShakeCamera::LateUpdate() {
    if (!IsShaking()) return;
    runTime_ += Time::Delta();
    // Asked again after the clock has moved on: the frame that ends the shake gets a zero offset,
    // which puts the node back at rest.
    const Vec2 offset = IsShaking() ? Shake2D(static_cast<float>(Time::Now())) : Vec2(0);
    GetNode().SetLocalPosition(originPos_ + Vec3(offset, 0));
}

void ShakeCamera::RunShake(float power, float seconds) {
    // Stays set, so a later RunShake without a power uses it too.
    amplitude = power * kAmplitudePerPower;
    RunShake(seconds);
}

void ShakeCamera::RunShake(float seconds) {
    // Shakes that overlap would otherwise walk the camera away.
    if (IsShaking()) GetNode().SetLocalPosition(originPos_);
    originPos_ = GetNode().LocalPosition();
    runTime_ = 0;
    totalTime_ = seconds;
}

Vec2 ShakeCamera::Shake2D(float time) const {
    const float burstPlace = Pace(time, burstFrequency);
    // Raising the noise to a power deepens the lulls between bursts: with a contrast of 2, 0.8
    // becomes 0.64 but 0.3 only 0.09.
    const float burst = std::pow(PerlinNoise(burstPlace, burstPlace), static_cast<float>(burstContrast));

    Vec2 sum(0);
    float total = 0;
    float weight = 1;
    float octaveFrequency = frequency;
    for (int octave = 0; octave < std::max(octaves, 1); ++octave) {
        const float place = Pace(time, octaveFrequency) / 10;
        const Vec2 noise(PerlinNoise(place, 0.5f), PerlinNoise(0.5f, place));
        sum += weight * ((noise + kNoiseBias) * 2.0f - 1.0f);
        total += weight;
        octaveFrequency *= lacunarity;
        weight *= persistance;
    }
    // Dividing by the summed weights, 1 + 0.2 = 1.2 by default, keeps more octaves from enlarging
    // the shake. The loop runs at least once, so total is not 0.
    return burst * sum / total * amplitude;
}

}  // namespace halcyra
