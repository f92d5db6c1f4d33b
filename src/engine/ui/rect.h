// An upright rectangle of the interface, with y up.
#pragma once

#include <glm/common.hpp>

#include "base/math.h"
#include "base/value.h"

namespace halcyra {

// The widths of four edges. As text: "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    Vec2 Total() const { return {left + right, top + bottom}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Rect {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    // The upright rectangle around this one after a transformation.
    Rect Transformed(const Mat4& matrix) const;

    bool operator==(const Rect&) const = default;

    Vec2 min{0};
    Vec2 max{0};
};

template <>
struct TextForm<Insets> {
    static std::optional<Insets> Parse(std::string_view text);
};

}  // namespace halcyra
