// Shakes its node by bursts of fractal noise.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ShakeCamera : public Component {
public:
    static void Describe(Type<ShakeCamera>& type);

    void RunShake(float power, float seconds);
    // At the amplitude that it has.
    void RunShake(float seconds);
    bool IsShaking() const { return runTime_ < totalTime_; }
    // The offset at a moment of game time.
    Vec2 Shake2D(float time) const;

    float amplitude = 1;
    float frequency = 0.98f;
    int octaves = 2;
    // From each octave to the next: the factor of its weight, and that of its frequency.
    float persistance = 0.2f;
    float lacunarity = 20;
    float burstFrequency = 0.5f;
    int burstContrast = 2;

private:
    void LateUpdate() override;

    float totalTime_ = 0;
    float runTime_ = 0;
    Vec3 originPos_{};
};

}  // namespace halcyra
