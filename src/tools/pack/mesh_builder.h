// Builds low-polygon meshes with vertex colours from simple solids.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/math.h"

namespace halcyra {

// The normal of a triangle (a, b, c) is cross(b - a, c - a).
using Triangle = std::array<Vec3, 3>;
// Loose triangles in a shape's own space.
using Solid = std::vector<Triangle>;

// One point of the centre line of a tube.
struct TubeKnot {
    Vec3 center;
    float radius;
};

// Centred on the origin; the top face is scaled by `taper` along x and z.
Solid BoxSolid(Vec3 size, Vec2 taper = {1, 1});
// Turns (radius, y) points, listed bottom to top, about the y axis. An arc under 360 degrees leaves the front open.
Solid LatheSolid(const std::vector<Vec2>& profile, int sides, float arcDegrees = 360);
// A ball of diameter 1, or the band of it between two latitudes (-90 is the bottom).
Solid BallSolid(int sides, Vec2 latitudes = {-90, 90}, float arcDegrees = 360);
// A limb, horn or branch with rounded ends. `flatten` scales the cross-section across its width.
Solid TubeSolid(const std::vector<TubeKnot>& knots, int sides, float flatten = 1);
// A blade, wing or board in the xy plane. Every outline point must be in sight of the points' average.
Solid SlabSolid(const std::vector<Vec2>& outline, float centerThickness, float edgeThickness);
// Adds the back of every triangle, for open surfaces that are seen from both sides.
Solid TwoSided(Solid solid);

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};
    // Indices into the skin's joints, and the share of the second one.
    std::array<uint8_t, 2> joints{};
    float secondWeight = 0;

    bool operator==(const MeshVertex&) const = default;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// How a solid is placed, painted and bound.
struct SolidStyle {
    // May mirror.
    Mat4 transform{1};
    Vec4 color{1};
    // When set, the colour runs from this at the solid's lowest point to `color` at its highest.
    std::optional<Vec4> bottomColor;
    // Faces that meet at a smaller angle are shaded as one curved surface; 0 gives facets.
    float smoothDegrees = 0;
    uint8_t joint = 0;
    // When set, the lowest point follows this joint and the highest `joint`.
    std::optional<uint8_t> bottomJoint;
};

void AddSolid(MeshData& mesh, const Solid& solid, const SolidStyle& style);

}  // namespace halcyra
