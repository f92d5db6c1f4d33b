// Keyframed motion of the nodes of a model or a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"

namespace halcyra {

// The keys of one property of one node.
struct AnimationChannel {
    enum class Property : uint8_t { Position, Rotation, Scale, Active, Number };
    enum class Interpolation { Linear, Step, Smooth };

    // The value at `time`, held before the first key and after the last. There must be at least one key.
    Vec4 Sample(float time) const;

    // Name of a node below the animated one; empty for that node itself.
    std::string target;
    Property property = Property::Position;
    // For a Number: the described method that takes it, or the float field that holds it.
    std::string member;
    Interpolation interpolation = Interpolation::Linear;
    // Ascending seconds, one for each value.
    std::vector<float> times;
    // Local to the parent. A rotation is the quaternion (x, y, z, w); the others use what they need from x on.
    std::vector<Vec4> values;
};

struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 0;
    std::vector<AnimationChannel> channels;
};

// Rotations take the short way round.
Vec4 MixValues(AnimationChannel::Property property, Vec4 from, Vec4 to, float share);

inline Vec4 ToChannelValue(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat ToRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace halcyra
