// Tries the tweens on its node: a walk along a bent path and a turn, both linear over the same time.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/tween.h"

namespace halcyra {

// Moves its node's local position along the points at an even speed.
class PathTween : public Tween {
public:
    static void Describe(Type<PathTween>& type);

    std::vector<Vec3> points;

protected:
    void Apply(float share) override;
};

// Turns its node about the vertical axis, in degrees.
class YawTween : public ValueTween<float> {
public:
    static void Describe(Type<YawTween>& type);

protected:
    void Apply(float share) override;
};

class TweenTest : public Component {
public:
    static constexpr float kSeconds = 10.3f;

    static void Describe(Type<TweenTest>& type);

protected:
    void OnStart() override;
};

// Has nothing to do; scenes may carry it.
class ScreenshotTaker : public Component {
public:
    static void Describe(Type<ScreenshotTaker>& type);
};

}  // namespace halcyra
