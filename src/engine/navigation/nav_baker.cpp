/*
 * Turns triangles into the height layers of a navigation mesh, tile by tile, using Recast. The
 * constructor sorts the faces, gives areas their ids and measures the bounds, which have to be
 * complete before Bake lays its grid over them. Each tile is rasterized, filtered, closed inside
 * solid things, shrunk by the agent's radius and cut into layers, in that order. The layers gather
 * in a NavFile, whose bytes are the result.
 */
#include "engine/navigation/nav_baker.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "base/error.h"
#include "engine/navigation/nav_file.h"
#include "engine/physics/collision_mesh.h"

namespace halcyra {
namespace {

// With the default cell size of 0.25 a tile is 12 units wide.
constexpr int kTileCells = 48;
constexpr int kMaxObstacles = 512;
// Detour keeps the flags of a polygon in 16 bits, and each area takes one of them.
constexpr size_t kMaxAreas = 16;

struct Face {
    Vec3 corners[3];
    unsigned char area;
};

void Require(bool succeeded) {
    if (!succeeded) throw Error("the navigation mesh could not be baked");
}

class Baker {
public:
    Baker(const std::vector<NavBakeSource>& sources, const NavBakeSettings& settings) : settings_(settings) {
        // Listed first, so this area has id 1 and bit 0 whatever the order of the sources.
        file_.areas = {"Walkable"};
        std::vector<Vec3> blocking;
        for (const NavBakeSource& source : sources) {
            AddFaces(source);
            if (source.area.empty()) blocking.insert(blocking.end(), source.corners.begin(), source.corners.end());
        }
        // Without a single blocking triangle this stays null, and BakeTile skips CloseInteriors.
        if (blocking.size() >= 3) blockers_ = std::make_unique<CollisionMesh>(blocking);
    }

    std::string Bake() {
        const float tileSize = kTileCells * settings_.cellSize;
        // A last, partly filled tile is baked too: 30 units with tiles of 12 give tiles 0, 1 and
        // 2. Without any faces the bounds are still inverted, no tile is baked, and the check
        // below throws.
        for (int z = 0; least_.z + float(z) * tileSize < most_.z; ++z) {
            for (int x = 0; least_.x + float(x) * tileSize < most_.x; ++x) BakeTile(x, z);
        }
        if (file_.layers.empty()) throw Error("the map has no ground that can be walked on");
        // Each layer is a tile of its own to the cache, so `maxTiles` counts layers and not
        // squares of the grid.
        file_.grid = {.orig = {least_.x, least_.y, least_.z},
                      .cs = settings_.cellSize,
                      .ch = settings_.cellHeight,
                      .width = kTileCells,
                      .height = kTileCells,
                      .walkableHeight = settings_.agentHeight,
                      .walkableRadius = settings_.agentRadius,
                      .walkableClimb = settings_.maxStep,
                      .maxSimplificationError = settings_.outlineError,
                      .maxTiles = int(file_.layers.size()),
                      .maxObstacles = kMaxObstacles};
        return file_.Write();
    }

private:
    unsigned char AreaId(const std::string& name) {
        if (name.empty()) return RC_NULL_AREA;
        if (std::ranges::count(file_.areas, name) == 0) file_.areas.push_back(name);
        if (file_.areas.size() > kMaxAreas) throw Error("the map has too many navigation areas");
        // The id is the index plus one, because 0 is RC_NULL_AREA. A name in second place gets id
        // 2, which is bit 1 in a mask.
        return std::ranges::find(file_.areas, name) - file_.areas.begin() + 1;
    }

    void AddFaces(const NavBakeSource& source) {
        const unsigned char area = AreaId(source.area);
        const float leastUpness = std::cos(glm::radians(settings_.maxSlopeDegrees));
        for (size_t i = 0; i + 2 < source.corners.size(); i += 3) {
            Face face{{source.corners[i], source.corners[i + 1], source.corners[i + 2]}, area};
            const Vec3 normal = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
            // Multiplying by the length saves normalizing. At 45 degrees the limit is about 0.71,
            // so a normal of (3, 4, 0) passes with 4 against 3.54. Faces that look down fail, and
            // so do triangles without a surface, where both sides are 0. They stay in the list,
            // since they can still stand in the way.
            if (normal.y <= leastUpness * glm::length(normal)) face.area = RC_NULL_AREA;
            for (const Vec3& corner : face.corners) {
                least_ = glm::min(least_, corner);
                most_ = glm::max(most_, corner);
                if (face.area != RC_NULL_AREA) file_.ground.push_back(corner);
            }
            faces_.push_back(face);
        }
    }

    void BakeTile(int tileX, int tileZ) {
        const float cell = settings_.cellSize;
        // Radius and height are rounded up and the climb down, so that rounding never lets the
        // agent through where it does not fit.
        const int radius = int(std::ceil(settings_.agentRadius / cell));
        const int height = int(std::ceil(settings_.agentHeight / settings_.cellHeight));
        const int climb = int(settings_.maxStep / settings_.cellHeight);
        // The tile is baked with a margin of its surroundings, so that filters and erosion see
        // what lies past its edge. A radius of 2 cells gives a border of 5 and a field of 58
        // cells; the layers leave the border out again.
        const int border = radius + 3;
        const int cells = kTileCells + 2 * border;
        const Vec3 low = least_ + Vec3(tileX * kTileCells - border, 0, tileZ * kTileCells - border) * cell;
        // The extra unit gives even a perfectly flat map a field with some height.
        const Vec3 high(low.x + float(cells) * cell, most_.y + 1, low.z + float(cells) * cell);

        rcHeightfield solid;
        Require(rcCreateHeightfield(&context_, solid, cells, cells, &low.x, &high.x, cell, settings_.cellHeight));
        for (const auto& [corners, area] : faces_) {
            Require(rcRasterizeTriangle(&context_, &corners[0].x, &corners[1].x, &corners[2].x, area, solid, climb));
        }
        // This has to run before the ledge filter, or it could make ledges walkable again that the
        // filter had just removed.
        rcFilterLowHangingWalkableObstacles(&context_, climb, solid);
        rcFilterLedgeSpans(&context_, height, climb, solid);
        rcFilterWalkableLowHeightSpans(&context_, height, solid);

        rcCompactHeightfield open;
        Require(rcBuildCompactHeightfield(&context_, height, climb, solid, open));
        // Closed before the erosion, so that the agent's radius is kept from the closed ground as
        // well.
        if (blockers_) CloseInteriors(open);
        Require(rcErodeWalkableArea(&context_, radius, open));

        rcHeightfieldLayerSet layers;
        Require(rcBuildHeightfieldLayers(&context_, open, border, height, layers));
        for (int i = 0; i < layers.nlayers; ++i) AddLayer(layers.layers[i], tileX, tileZ, i);
    }

    // Triangles are only shells, so the ground inside a house would be an island that things get snapped to.
    // A cell is inside when it sees the back of the face above it.
    void CloseInteriors(rcCompactHeightfield& open) const {
        for (int index = 0; index < open.width * open.height; ++index) {
            const rcCompactCell& cell = open.cells[index];
            const int column = index % open.width;
            const int row = index / open.width;
            const float x = open.bmin[0] + (float(column) + 0.5f) * open.cs;
            const float z = open.bmin[2] + (float(row) + 0.5f) * open.cs;
            for (unsigned span = cell.index; span < unsigned(cell.index + cell.count); ++span) {
                // The ray starts one step above the floor, so things low enough to be stepped on
                // are not taken for a ceiling.
                const float y = open.bmin[1] + float(open.spans[span].y) * open.ch + settings_.maxStep;
                const auto ceiling = blockers_->Intersect({x, y, z}, {x, std::max(y, most_.y) + 1, z});
                // A normal that points up, met from below, is the outside of a roof. The underside
                // of a bridge points down and leaves the ground open.
                if (ceiling && ceiling->normal.y > 0) open.areas[span] = RC_NULL_AREA;
            }
        }
    }

    void AddLayer(const rcHeightfieldLayer& layer, int tileX, int tileZ, int level) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tileX;
        header.ty = tileZ;
        // Floors above one another share `tx` and `ty`, and only this number tells them apart.
        header.tlayer = level;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        header.hmin = layer.hmin;
        header.hmax = layer.hmax;
        header.width = layer.width;
        header.height = layer.height;
        header.minx = layer.minx;
        header.maxx = layer.maxx;
        header.miny = layer.miny;
        header.maxy = layer.maxy;

        NavLayerCopier copier;
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtStatusSucceed(
            dtBuildTileCacheLayer(&copier, &header, layer.heights, layer.areas, layer.cons, &data, &size)));
        // Detour allocated the data, so it is copied into the file before it is given back with
        // dtFree.
        file_.layers.emplace_back(data, data + size);
        dtFree(data);
    }

    NavBakeSettings settings_;
    rcContext context_{false};
    std::vector<Face> faces_;
    std::unique_ptr<CollisionMesh> blockers_;
    // Inverted bounds, so that the first corner sets both ends.
    Vec3 least_{INFINITY};
    Vec3 most_{-INFINITY};
    NavFile file_;
};

}  // namespace

std::string BakeNavMesh(const std::vector<NavBakeSource>& sources, const NavBakeSettings& settings) {
    return Baker(sources, settings).Bake();
}

}  // namespace halcyra
