// The walkable ground of one map: queries on it, and the holes that obstacles cut into it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset_field.h"

namespace halcyra {

// One bit for each named area.
using NavAreas = uint16_t;
inline constexpr NavAreas kAllAreas = 0xFFFF;
// The area "Walkable", which every mesh has.
inline constexpr NavAreas kWalkableArea = 1;

// A point on the border of the mesh.
struct NavEdge {
    Vec3 position{0};
    // Level, pointing into the mesh; zero when there is no such direction.
    Vec3 normal{0};
    // From the point that was asked about.
    float distance = 0;
};

struct NavPath {
    enum class Status {
        Complete,
        // The goal cannot be reached; the path ends as near to it as it can.
        Partial,
        // An end is not near the mesh; there are no corners.
        Invalid,
    };

    bool Found() const { return status != Status::Invalid; }
    float Length() const;
    // The point after walking `distance` from the first corner, at most to the last one.
    Vec3 PointAt(float distance) const;

    Status status = Status::Invalid;
    // The start comes first.
    std::vector<Vec3> corners;
};

// An upright cylinder, or a box turned about the up axis.
struct NavHole {
    enum class Shape { Cylinder, Box };

    Shape shape = Shape::Cylinder;
    Vec3 center{0};
    Vec3 size{1};
    float yawDegrees = 0;
};

// A default-made mesh is empty: nothing is found on it and no ray is stopped.
class NavMesh {
public:
    static constexpr std::array kExtensions{".navmesh"};
    static std::shared_ptr<NavMesh> Decode(const AssetFile& file);

    NavMesh();
    // Throws an Error that names the file when it is damaged.
    NavMesh(std::string_view bytes, std::string_view name);
    ~NavMesh();

    // The bit of a named area, or 0.
    NavAreas Area(std::string_view name) const;

    // The nearest point of the mesh within `maxDistance`, which may be infinite.
    std::optional<Vec3> Sample(Vec3 point, float maxDistance, NavAreas areas = kAllAreas) const;
    // The edge that stops a straight walk, or none when the way is free.
    std::optional<NavEdge> Raycast(Vec3 from, Vec3 to, NavAreas areas = kAllAreas) const;
    std::optional<NavEdge> NearestEdge(Vec3 point, NavAreas areas = kAllAreas) const;
    NavPath FindPath(Vec3 from, Vec3 to, NavAreas areas = kAllAreas) const;
    // Where a short step ends when it slides along the edges that it meets.
    Vec3 Slide(Vec3 from, Vec3 to, NavAreas areas = kAllAreas) const;

    // Cuts the shape, widened by a walker's radius, out of the mesh. Gives the id for Fill, or 0 when it cannot.
    uint32_t Carve(const NavHole& hole);
    void Fill(uint32_t holeId);
    // Grows with every Carve and Fill, so that a walker can tell that its path may be stale.
    int Revision() const { return revision_; }

private:
    struct Tiles;

    std::unique_ptr<Tiles> tiles_;
    int revision_ = 0;
};

template <>
struct TextForm<std::shared_ptr<NavMesh>> : AssetPathForm<NavMesh> {};

}  // namespace halcyra
