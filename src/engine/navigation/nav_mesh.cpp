/*
 * Builds a Detour mesh from a baked file and answers questions about it. Most queries work alike:
 * Locate finds the polygon nearest to a point, Detour searches from there with a filter made of
 * the area mask, and OnGround corrects the height of the result. Carve and Fill change the
 * obstacles, rebuild the tiles and raise the revision, by which the holder of a path can tell that
 * it is out of date. A mesh made without bytes has no tiles; its queries find nothing and Slide
 * stays where it is.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <glm/glm.hpp>

#include "base/error.h"
#include "engine/navigation/nav_file.h"
#include "engine/physics/collision_mesh.h"

namespace halcyra {
namespace {

// A search that uses up its nodes ends at the best polygon so far, which FindPath reports as a
// partial path.
constexpr int kSearchNodes = 8192;
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxCorners = 256;
// A polygon reference has this many bits for its tile and its number in the tile.
constexpr int kReferenceBits = 22;
// How far from the mesh the end of a path or ray may lie. It is enough to leave the hole of a standing monster.
constexpr Vec3 kEndReach{2.5f, 4, 2.5f};
// How far a polygon may be from the true ground.
constexpr float kHeightSlack = 2;
// Beyond the size of any map.
constexpr float kFarthest = 10000;
constexpr float kEdgeSearchRadius = 50;

struct AreaFlagger : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        // Id 1 becomes flag 1 and id 3 becomes flag 4. A polygon without an area gets no flag, so
        // no filter lets it through.
        for (int i = 0; i < params->polyCount; ++i) flags[i] = areas[i] > 0 ? 1 << (areas[i] - 1) : 0;
    }
};

// A point on a polygon.
struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

// The mask fits as it is, because AreaFlagger gives polygons the same bits. The costs stay at
// Detour's defaults, so areas decide where a path may go but not which way it prefers.
dtQueryFilter Filter(NavAreas areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

bool IsFinite(Vec3 point) {
    // One infinite or undefined coordinate is enough to spoil the sum, so a single test covers all
    // three.
    return std::isfinite(point.x + point.y + point.z);
}

}  // namespace

struct NavMesh::Tiles {
    explicit Tiles(NavFile source) : file(std::move(source)), ground(file.ground) {}

    bool Build() {
        dtNavMeshParams params{};
        std::ranges::copy(file.grid.orig, params.orig);
        params.tileWidth = params.tileHeight = float(file.grid.width) * file.grid.cs;
        // Detour splits a reference into whole bits, hence the power of two. 100 layers make 128
        // tiles, which take 7 of the 22 bits and leave 15, or 32768 polygons, for each tile.
        params.maxTiles = int(std::bit_ceil(file.layers.size()));
        params.maxPolys = (1 << kReferenceBits) / params.maxTiles;
        // The statuses are joined bit by bit, so a failure of either call shows in the result.
        if (dtStatusFailed(mesh.init(&params) | cache.init(&file.grid, &allocator, &copier, &flagger))) return false;

        for (std::string& layer : file.layers) {
            dtCompressedTileRef tile = 0;
            auto* data = reinterpret_cast<unsigned char*>(layer.data());
            // The flags of 0 leave the bytes with `file`; the cache reads them in place for as
            // long as it lives.
            if (dtStatusFailed(cache.addTile(data, int(layer.size()), 0, &tile))) return false;
            if (dtStatusFailed(cache.buildNavMeshTile(tile, &mesh))) return false;
        }
        return dtStatusSucceed(query.init(&mesh, kSearchNodes));
    }

    void RebuildChangedTiles() {
        // One update does only part of the work. Looping until nothing is left lets a query right
        // after Carve or Fill see the finished mesh.
        for (bool upToDate = false; !upToDate;) cache.update(0, &mesh, &upToDate);
    }

    std::optional<Place> Locate(Vec3 point, const dtQueryFilter& filter, Vec3 reach = kEndReach) const {
        Place place;
        // The polygon stays 0, Detour's null reference, when nothing lies within reach or the
        // point is not finite.
        if (IsFinite(point)) query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
        return place.polygon ? std::optional(place) : std::nullopt;
    }

    Vec3 OnGround(Vec3 point) const {
        const Vec3 slack(0, kHeightSlack, 0);
        // Looks from 2 above to 2 below the point. Where that meets no ground, the height of the
        // polygon is kept.
        if (const auto hit = ground.Intersect(point + slack, point - slack)) point.y = hit->point.y;
        return point;
    }

    // The order matters: `ground` is built from this member, and the cache holds on to its layers
    // and to the three helpers below, so they have to come before it and outlive it.
    NavFile file;
    CollisionMesh ground;
    dtTileCacheAlloc allocator;
    NavLayerCopier copier;
    AreaFlagger flagger;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
};

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// With legs of 3 and 4, a distance of 5 lies 2 into the second leg, which is halfway. Legs without
// length are passed over, so nothing is divided by 0, and a distance past the end gives the last
// corner.
Vec3 NavPath::PointAt(float distance) const {
    distance = std::max(distance, 0.0f);
    for (size_t i = 1; i < corners.size(); ++i) {
        const float leg = glm::distance(corners[i - 1], corners[i]);
        if (distance < leg) return glm::mix(corners[i - 1], corners[i], distance / leg);
        distance -= leg;
    }
    return corners.empty() ? Vec3(0) : corners.back();
}

std::shared_ptr<NavMesh> NavMesh::Decode(const AssetFile& file) {
    return std::make_shared<NavMesh>(file.bytes, file.origin);
}

NavMesh::NavMesh() = default;

NavMesh::NavMesh(std::string_view bytes, std::string_view name)
    : tiles_(std::make_unique<Tiles>(NavFile::Read(bytes, name))) {
    if (!tiles_->Build()) throw Error::In(name, "the navigation mesh cannot be built");
}

NavMesh::~NavMesh() = default;

NavAreas NavMesh::Area(std::string_view name) const {
    if (!tiles_) return 0;
    const auto& areas = tiles_->file.areas;
    const auto found = std::ranges::find(areas, name);
    // An unknown name gives an empty mask, which matches no polygon.
    return found == areas.end() ? 0 : 1 << (found - areas.begin());
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance, NavAreas areas) const {
    if (!tiles_) return std::nullopt;
    // A wide search visits every tile in its box, so the box grows only while it holds nothing near enough.
    const float limit = std::min(maxDistance, kFarthest);
    // For a limit of 100 the reach goes 2.5, 10, 40, 100. The cap on the limit lets even an
    // infinite distance come to an end.
    for (float reach = std::min(limit, kEndReach.x);; reach = std::min(limit, reach * 4)) {
        if (const auto place = tiles_->Locate(point, Filter(areas), {reach, reach + kHeightSlack, reach})) {
            Vec3 nearest = tiles_->OnGround(place->point);
            // The box reaches farther at its corners and in height than `reach`. A point found out
            // there has to wait for a wider box, since another one could be nearer.
            if (glm::distance(nearest, point) <= reach) return nearest;
        }
        // Written as a negation so that an undefined distance ends the loop too.
        if (!(reach < limit)) return std::nullopt;
    }
}

std::optional<NavEdge> NavMesh::Raycast(Vec3 from, Vec3 to, NavAreas areas) const {
    if (!tiles_) return std::nullopt;
    const dtQueryFilter filter = Filter(areas);
    const auto start = tiles_->Locate(from, filter);
    // No value means a free way, so a start off the mesh has to be reported as blocked on the
    // spot.
    if (!start || !IsFinite(to)) return NavEdge{.position = from};

    // A ray that starts exactly on a polygon's border can miss that polygon, so it starts a little inside.
    constexpr float kNudge = 0.002f;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    tiles_->mesh.getTileAndPolyByRefUnsafe(start->polygon, &tile, &polygon);
    Vec3 center{0};
    for (int i = 0; i < polygon->vertCount; ++i) {
        const float* corner = &tile->verts[polygon->verts[i] * 3];
        center += Vec3(corner[0], corner[1], corner[2]) / float(polygon->vertCount);
    }
    const Vec3 inward = center - start->point;
    // The move is 0.002 long, or ends at the center when that is nearer, so it never overshoots
    // and never divides by 0.
    const Vec3 origin = start->point + inward * (kNudge / std::max(glm::length(inward), kNudge));

    std::vector<dtPolyRef> crossed(kMaxCorners);
    int count = 0;
    float fraction = 0;
    NavEdge edge;
    tiles_->query.raycast(start->polygon, &origin.x, &to.x, &filter, &fraction, &edge.normal.x, crossed.data(), &count,
                          kMaxCorners);
    // Detour sets a huge fraction when the ray arrives without meeting a wall.
    if (fraction >= 1) return std::nullopt;

    const Vec3 stop = glm::mix(origin, to, fraction);
    // The ray is followed on the flat, so the height of `stop` is only that of the straight line.
    // The last polygon crossed puts it back on the mesh.
    const dtPolyRef last = count > 0 ? crossed[count - 1] : start->polygon;
    tiles_->query.closestPointOnPoly(last, &stop.x, &edge.position.x, nullptr);
    edge.position = tiles_->OnGround(edge.position);
    edge.distance = glm::distance(from, edge.position);
    if (!IsFinite(edge.normal)) edge.normal = Vec3(0);
    return edge;
}

std::optional<NavEdge> NavMesh::NearestEdge(Vec3 point, NavAreas areas) const {
    const dtQueryFilter filter = Filter(areas);
    const auto start = tiles_ ? tiles_->Locate(point, filter) : std::nullopt;
    if (!start) return std::nullopt;
    NavEdge edge;
    tiles_->query.findDistanceToWall(start->polygon, &start->point.x, kEdgeSearchRadius, &filter, &edge.distance,
                                     &edge.position.x, &edge.normal.x);
    // Detour hands back the search radius itself when it finds no wall within it.
    if (edge.distance >= kEdgeSearchRadius) return std::nullopt;
    // The distance is measured on the flat, so dividing this flat offset by it gives a length of
    // 1, pointing from the edge to the point. On the edge itself there is no direction, and the
    // normal is zero.
    const Vec3 inward(start->point.x - edge.position.x, 0, start->point.z - edge.position.z);
    edge.normal = edge.distance > 0 ? inward / edge.distance : Vec3(0);
    edge.position = tiles_->OnGround(edge.position);
    return edge;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, NavAreas areas) const {
    if (!tiles_) return {};
    const dtQueryFilter filter = Filter(areas);
    const auto start = tiles_->Locate(from, filter);
    const auto goal = tiles_->Locate(to, filter);
    if (!start || !goal) return {};

    NavPath path{NavPath::Status::Complete, {start->point, goal->point}};
    // Over open ground the search can choose a row of polygons that bends; the straight line is never worse.
    const bool sameFloor = std::abs(start->point.y - goal->point.y) < kHeightSlack;
    if (!sameFloor || Raycast(start->point, goal->point, areas)) {
        std::vector<dtPolyRef> polygons(kMaxPathPolygons);
        int count = 0;
        tiles_->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, polygons.data(),
                               &count, kMaxPathPolygons);
        if (count == 0) return {};
        Vec3 end = goal->point;
        // When the goal cannot be reached, the search ends at the polygon that came nearest to it.
        // The path then leads to the point there that is closest to the goal.
        if (polygons[count - 1] != goal->polygon) {
            path.status = NavPath::Status::Partial;
            tiles_->query.closestPointOnPoly(polygons[count - 1], &goal->point.x, &end.x, nullptr);
        }
        int corners = 0;
        // Detour fills the corners as a plain row of floats, which works because a Vec3 is three
        // floats without gaps.
        path.corners.resize(kMaxCorners);
        tiles_->query.findStraightPath(&start->point.x, &end.x, polygons.data(), count, &path.corners[0].x, nullptr,
                                       nullptr, &corners, kMaxCorners);
        if (corners == 0) return {};
        path.corners.resize(corners);
    }
    for (Vec3& corner : path.corners) corner = tiles_->OnGround(corner);
    return path;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, NavAreas areas) const {
    const dtQueryFilter filter = Filter(areas);
    const auto start = tiles_ && IsFinite(to) ? tiles_->Locate(from, filter) : std::nullopt;
    if (!start) return from;
    constexpr int kMaxVisited = 16;
    dtPolyRef visited[kMaxVisited];
    int count = 0;
    Vec3 end = start->point;
    // Movement stops at the edges of the mesh and goes on along them. Detour does not fit the
    // resulting height to the surface, so OnGround does.
    tiles_->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &filter, &end.x, visited, &count,
                                   kMaxVisited);
    return tiles_->OnGround(end);
}

uint32_t NavMesh::Carve(const NavHole& hole) {
    if (!tiles_ || !IsFinite(hole.center) || !IsFinite(hole.size)) return 0;
    const dtTileCacheParams& grid = tiles_->file.grid;
    // The mesh says where an agent's center may be, so a hole has to grow by the agent's radius.
    // With a radius of 0.5, a box 2 wide gets a half width of 1.5.
    const Vec3 half = hole.size / 2.0f + Vec3(grid.walkableRadius, grid.walkableClimb, grid.walkableRadius);
    dtObstacleRef id = 0;
    if (hole.shape == NavHole::Shape::Box) {
        tiles_->cache.addBoxObstacle(&hole.center.x, &half.x, glm::radians(hole.yawDegrees), &id);
    } else {
        // Detour adds half a cell of its own.
        const float radius = std::max(half.x, half.z) - grid.cs / 2;
        // Detour's cylinders stand on their base, while its boxes are placed by their center.
        const Vec3 base = hole.center - Vec3(0, half.y, 0);
        tiles_->cache.addObstacle(&base.x, radius, 2 * half.y, &id);
    }
    tiles_->RebuildChangedTiles();
    ++revision_;
    return id;
}

void NavMesh::Fill(uint32_t holeId) {
    if (!tiles_ || holeId == 0) return;
    tiles_->cache.removeObstacle(holeId);
    tiles_->RebuildChangedTiles();
    // Agents compare this number with the one they planned at, so they also find the shorter way
    // that has opened up.
    ++revision_;
}

}  // namespace halcyra
