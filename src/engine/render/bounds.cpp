/*
 * Grows, compares and transforms axis-aligned boxes, and tests them against the planes of a view.
 */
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
    // Boxes that only touch overlap too.
    return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
}

Extent Extent::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    // Absolute values make each turned axis add to the half size, so the result encloses the
    // turned box, often loosely.
    const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
    return Around(matrix * glm::vec4(Center(), 1), spread * HalfSize());
}

Frustum::Frustum(const glm::mat4& worldToClip) {
    const glm::mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, which gives the planes w + x >= 0 and w - x >= 0.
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
        // Tests the corner furthest along the plane's normal, so a box partly inside passes.
        return glm::dot(plane, center) + glm::dot(glm::abs(glm::vec3(plane)), halfSize) >= 0;
    });
}

}  // namespace halcyra
