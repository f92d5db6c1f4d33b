/*
 * Each frame it moves one phase forward and reads three rows of noise there, one for each angle of
 * the node's local rotation.
 */
#include "engine/render/camera_noise.h"

namespace halcyra {

HALCYRA_COMPONENT(CameraNoise);

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain);
    type.Field("frequencyGain", &CameraNoise::frequencyGain);
}

void CameraNoise::LateUpdate() {
    constexpr float kSwaysPerSecond = 8;
    // The gain scales the step and not the sum, so changing frequencyGain alters the speed without
    // a jump in the pose.
    phase_ += Time::Delta() * frequencyGain * kSwaysPerSecond;
    // Stretches 0 to 1 into -1 to 1, so that the sway goes both ways.
    const auto channel = [&](float row) { return PerlinNoise(phase_, row) * 2 - 1; };
    GetNode().SetLocalRotation(FromEuler(Vec3(channel(0.5f), channel(7.5f), channel(13.5f)) * amplitudeGain));
}

}  // namespace halcyra
