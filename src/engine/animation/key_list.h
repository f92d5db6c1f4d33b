// The short text form of a channel, for controllers and timelines:
//
//     <Keys node="Card" property="rotation" values="0: 0 0 0; 1.5: 0 720 0" ease="true"/>
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"
#include "engine/animation/animation_clip.h"

namespace halcyra {

struct TimedValues {
    std::vector<float> times;
    std::vector<Vec3> values;
};

// "time: value; time: value", with ascending times. A value is three numbers or one for all three.
template <>
struct TextForm<TimedValues> {
    static std::optional<TimedValues> Parse(std::string_view text);
};

struct KeyList {
    static void Describe(Type<KeyList>& type);

    AnimationChannel ToChannel() const;

    std::string node;
    // "position", "rotation" (Euler angles), "scale", "active" (0 or 1), or the name of a described method or float
    // field of one of the node's components.
    std::string property;
    TimedValues values;
    // Slow down at each key.
    bool ease = false;
};

}  // namespace halcyra
