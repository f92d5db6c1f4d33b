// Boxes along the axes, and the test whether a camera can see one.
#pragma once

#include <array>
#include <limits>

#include <glm/mat4x4.hpp>

namespace halcyra {

struct Extent {
    static Extent Around(glm::vec3 center, glm::vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    bool IsEmpty() const { return low.x > high.x; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
    glm::vec3 HalfSize() const { return (high - low) * 0.5f; }
    void Add(glm::vec3 point);
    void Add(const Extent& other);
    bool Overlaps(const Extent& other) const;
    Extent Transformed(const glm::mat4& matrix) const;

    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
};

class Frustum {
public:
    explicit Frustum(const glm::mat4& worldToClip);

    // May also be true for a box that lies just beyond a corner.
    bool Sees(const Extent& box) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace halcyra
