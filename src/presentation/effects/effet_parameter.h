// The record that an animation event carries to name and place an effect.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"

namespace halcyra {

struct effetParameter {
    // From a JSON object whose values are all strings or null: {"sourceName": "...", "offsetY": "0.9"}. Nothing when a
    // key is unknown, a value is malformed, or no effect is named.
    static std::optional<effetParameter> Parse(std::string_view json);

    // The node of the model that the effect follows. Without one it stays where it began.
    std::string rootName;
    std::string sourceName;
    Vec3 offset{};
    Vec3 rotation{};  // degrees
    float size = 1;
    float delayTime = 0;
};

}  // namespace halcyra
