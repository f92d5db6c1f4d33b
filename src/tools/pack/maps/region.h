// A part of a map's ground plane: a disc (`at`, `radius`), a band (`points`, `width`) or a rectangle (`from`, `to`).
#pragma once

#include <vector>

#include "base/xml.h"

namespace halcyra {

class Region {
public:
    explicit Region(const XmlElement& element);
    Region(Vec2 from, Vec2 to, float roughness);

    // How far outside a point lies; negative inside.
    float DistanceTo(Vec2 point) const;

    // A disc or a band is all that lies within this of its line.
    float Radius() const { return radius_; }
    Vec2 Low() const { return low_; }
    Vec2 High() const { return high_; }
    bool IsDisc() const { return line_.size() == 1; }

private:
    // Empty for a rectangle.
    std::vector<Vec2> line_;
    float radius_ = 0;
    // How far the border wanders (`rough`).
    float roughness_ = 0;
    Vec2 low_;
    Vec2 high_;
};

// The attribute `points`, as in "0 0; 4 2".
std::vector<Vec2> ReadGroundPoints(const XmlElement& element);
// Smooth noise in about [-1, 1] whose features are about `scale` apart.
float GroundNoise(Vec2 point, float scale);

inline Vec2 OnPlane(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace halcyra
