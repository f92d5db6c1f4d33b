/*
 * Builds solids as loose triangles from stacked rings of points, then turns them into indexed
 * vertices. The shape functions make rings and join them with Loft; AddSolid places the triangles,
 * welds corners that share a point and works out normals, colours and joint weights. The rings
 * keep one rule: seen from the end the loft moves towards, they run counterclockwise, which makes
 * the faces point outwards.
 */
#include "tools/pack/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>

namespace halcyra {
namespace {

using Ring = std::vector<Vec3>;

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSmallestArea = 1e-8f;
// Points closer than one over this are the same point.
constexpr float kWeldGrid = 10000;

void AddQuad(Solid& solid, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    solid.push_back({a, b, c});
    solid.push_back({a, c, d});
}

// Skins rings of equal size. A closed ring repeats its first point.
Solid Loft(const std::vector<Ring>& rings) {
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& below = rings[level - 1];
        const Ring& above = rings[level];
        // A ring may shrink to one point: half of each quad then has no area, and Transformed
        // drops it.
        for (size_t i = 1; i < below.size(); ++i) AddQuad(solid, below[i - 1], below[i], above[i], above[i - 1]);
    }
    return solid;
}

// Gives sides + 1 points. A partial arc is centred on the back: 180 degrees run from 90 to 270,
// which leaves out the half towards `front`.
Ring MakeRing(Vec3 center, Vec3 side, Vec3 front, int sides, float arcDegrees = 360) {
    Ring ring;
    const float start = 180 - arcDegrees / 2;
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(start + arcDegrees * float(i) / float(sides));
        ring.push_back(center + side * std::sin(angle) + front * std::cos(angle));
    }
    // The sine of a full turn is not exactly 0 in floats, so the last point is copied to close the
    // ring without a gap.
    if (arcDegrees >= 360) ring.back() = ring.front();
    return ring;
}

Vec3 AreaNormal(const Triangle& triangle) {
    return glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

// A mirroring transform turns faces inside out, so two corners are swapped back. Triangles without
// area must go, because AddSolid normalises the normals and a zero length would give NaN.
Solid Transformed(const Solid& solid, const Mat4& transform) {
    const bool mirrors = glm::determinant(transform) < 0;
    Solid placed;
    for (Triangle triangle : solid) {
        for (Vec3& corner : triangle) corner = transform * Vec4(corner, 1);
        if (mirrors) std::swap(triangle[1], triangle[2]);
        const Vec3 normal = AreaNormal(triangle);
        if (glm::length(normal) > kSmallestArea) placed.push_back(triangle);
    }
    return placed;
}

// What meets at one point of a solid.
struct Junction {
    std::vector<Vec3> faceNormals;
    std::vector<uint32_t> vertices;
};

std::array<long, 3> WeldKey(Vec3 point) {
    return {std::lround(point.x * kWeldGrid), std::lround(point.y * kWeldGrid), std::lround(point.z * kWeldGrid)};
}

// Sums the unit normals that lie within the angle of this face. At 60 degrees the least cosine is
// 0.5, so the sides of a cube, with a dot product of 0, keep hard edges.
Vec3 SmoothNormal(const Junction& junction, Vec3 faceNormal, float smoothDegrees) {
    if (smoothDegrees <= 0) return faceNormal;
    const float leastCosine = std::cos(glm::radians(smoothDegrees));
    Vec3 sum{0};
    for (const Vec3& normal : junction.faceNormals) {
        if (glm::dot(normal, faceNormal) >= leastCosine) sum += normal;
    }
    return glm::normalize(sum);
}

// Comparing the normal is enough, because at one point colour and weight follow from the height. A
// faceted cube gets 24 vertices, three at each corner, for its 36 indices.
uint32_t VertexIndex(MeshData& mesh, Junction& junction, const MeshVertex& vertex) {
    for (uint32_t index : junction.vertices) {
        if (mesh.vertices[index].normal == vertex.normal) return index;
    }
    junction.vertices.push_back(uint32_t(mesh.vertices.size()));
    mesh.vertices.push_back(vertex);
    return junction.vertices.back();
}

}  // namespace

Solid BoxSolid(Vec3 size, Vec2 taper) {
    const Vec3 half = size / 2.0f;
    const auto level = [&](float y, Vec2 scale) {
        const float x = half.x * scale.x;
        const float z = half.z * scale.y;
        return Ring{{-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    };
    const Ring bottom = level(-half.y, {1, 1});
    const Ring top = level(half.y, taper);
    Solid solid = Loft({bottom, top});
    AddQuad(solid, top[0], top[1], top[2], top[3]);
    // Listed backwards, so that this cap faces down while the top one faces up.
    AddQuad(solid, bottom[3], bottom[2], bottom[1], bottom[0]);
    return solid;
}

Solid LatheSolid(const std::vector<Vec2>& profile, int sides, float arcDegrees) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const Vec2& point : profile) {
        rings.push_back(MakeRing({0, point.y, 0}, {point.x, 0, 0}, {0, 0, point.x}, sides, arcDegrees));
    }
    return Loft(rings);
}

Solid BallSolid(int sides, Vec2 latitudes, float arcDegrees) {
    const float span = latitudes.y - latitudes.x;
    const int bands = std::max(2, int(std::ceil(float(sides) * span / 300)));
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = latitudes.x + span * float(i) / float(bands);
        // The cosine of 90 degrees is not exactly 0 in floats; a true 0 makes the pole a single
        // point.
        const float radius = std::abs(latitude) >= 90 ? 0 : std::cos(glm::radians(latitude));
        profile.emplace_back(radius / 2, std::sin(glm::radians(latitude)) / 2);
    }
    return LatheSolid(profile, sides, arcDegrees);
}

Solid TubeSolid(const std::vector<TubeKnot>& knots, int sides, float flatten) {
    constexpr float kEndBulge = 0.55f;
    if (knots.size() < 2) return {};
    std::vector<Ring> rings;
    Vec3 side{1, 0, 0};
    for (size_t i = 0; i < knots.size(); ++i) {
        const size_t last = knots.size() - 1;
        const TubeKnot& knot = knots[i];
        // Runs from the previous knot to the next, so a ring at a bend leans between both
        // segments; an end uses its one neighbour.
        const Vec3 along = glm::normalize(knots[std::min(i + 1, last)].center - knots[i > 0 ? i - 1 : 0].center);
        // Carrying the side from ring to ring keeps the tube from twisting.
        if (std::abs(glm::dot(side, along)) > 0.95f) side = {0, 0, 1};
        side = glm::normalize(side - along * glm::dot(side, along));
        const Vec3 front = glm::cross(side, along);
        const Vec3 bulge = along * knot.radius * kEndBulge * std::min(flatten, 1.0f);

        // Equal points close the end as a cone, and sides + 1 of them match the other rings in
        // Loft. With radius 0.2 and no flattening the tip lies 0.11 beyond the knot.
        if (i == 0) rings.emplace_back(sides + 1, knot.center - bulge);
        rings.push_back(MakeRing(knot.center, side * knot.radius, front * knot.radius * flatten, sides));
        if (i == last) rings.emplace_back(sides + 1, knot.center + bulge);
    }
    return Loft(rings);
}

Solid SlabSolid(const std::vector<Vec2>& outline, float centerThickness, float edgeThickness) {
    if (outline.size() < 3) return {};
    Vec2 center{0};
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        center += outline[i] / float(outline.size());
        // Adds up to twice the signed area. Its sign is what counts: a clockwise outline gives a
        // negative one, and `edge` then reverses the ring.
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    const auto edge = [&](float z) {
        Ring ring;
        for (const Vec2& point : outline) ring.emplace_back(point, z);
        ring.push_back(ring.front());
        if (area < 0) std::ranges::reverse(ring);
        return ring;
    };
    const auto middle = [&](float z) { return Ring(outline.size() + 1, Vec3(center, z)); };
    return Loft(
        {middle(-centerThickness / 2), edge(-edgeThickness / 2), edge(edgeThickness / 2), middle(centerThickness / 2)});
}

Solid TwoSided(Solid solid) {
    // The count is taken first, so that the added backs are not turned again.
    for (size_t i = 0, count = solid.size(); i < count; ++i) solid.push_back({solid[i][0], solid[i][2], solid[i][1]});
    return solid;
}

void AddSolid(MeshData& mesh, const Solid& solid, const SolidStyle& style) {
    const Solid placed = Transformed(solid, style.transform);
    std::map<std::array<long, 3>, Junction> junctions;
    float lowest = INFINITY;
    float highest = -INFINITY;
    // This pass must finish before any vertex is made: smooth normals need the faces of the whole
    // solid, and the depth needs its full height.
    for (const Triangle& triangle : placed) {
        for (const Vec3& corner : triangle) {
            junctions[WeldKey(corner)].faceNormals.push_back(glm::normalize(AreaNormal(triangle)));
            lowest = std::min(lowest, corner.y);
            highest = std::max(highest, corner.y);
        }
    }
    for (const Triangle& triangle : placed) {
        for (const Vec3& corner : triangle) {
            Junction& junction = junctions[WeldKey(corner)];
            // 0 at the top, 1 at the bottom, measured after placing: between heights 0 and 2, a
            // corner at 0.5 gets 0.75. A flat solid counts as top, which avoids dividing by 0.
            const float depth = highest > lowest ? (highest - corner.y) / (highest - lowest) : 0;
            MeshVertex vertex;
            vertex.position = corner;
            vertex.normal = SmoothNormal(junction, glm::normalize(AreaNormal(triangle)), style.smoothDegrees);
            vertex.color = glm::mix(style.color, style.bottomColor.value_or(style.color), depth);
            vertex.joints = {style.joint, style.bottomJoint.value_or(0)};
            vertex.secondWeight = style.bottomJoint ? depth : 0;
            mesh.indices.push_back(VertexIndex(mesh, junction, vertex));
        }
    }
}

}  // namespace halcyra
