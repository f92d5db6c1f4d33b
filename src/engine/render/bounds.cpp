#include "engine/render/bounds.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace halcyra {

void Extent::Add(glm::vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Extent::Add(const Extent& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

bool Extent::Overlaps(const Extent& other) const {
    return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
}

Extent Extent::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
    return Around(matrix * glm::vec4(Center(), 1), spread * HalfSize());
}

Frustum::Frustum(const glm::mat4& worldToClip) {
    const glm::mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Extent& box) const {
    if (box.IsEmpty()) {
        return false;
    }
    const glm::vec4 center(box.Center(), 1);
    const glm::vec3 halfSize = box.HalfSize();
    return std::ranges::all_of(planes_, [&](const glm::vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(glm::vec3(plane)), halfSize) >= 0;
    });
}

// The picture's rows run from -1 to 1 in clip space, where y and w are these planes' halfway sum and difference.
float Frustum::HeightShare(glm::vec3 place, float height) const {
    const glm::vec4 up = (planes_[2] - planes_[3]) * 0.5f;
    const glm::vec4 depth = (planes_[2] + planes_[3]) * 0.5f;
    const float w = glm::dot(depth, glm::vec4(place, 1));
    if (w <= 0) return std::numeric_limits<float>::infinity();
    return height * glm::length(glm::vec3(up)) / (2 * w);
}

}  // namespace halcyra
