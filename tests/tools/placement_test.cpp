/*
 * Places the props of a map and looks for scattered pieces that reach into the foot of something
 * standing. PlaceProps gives the placements in order, and each scattered piece is tested against
 * those before it. The test does this for a small cellar crowded on purpose and for a map from the
 * content folder. Each piece found becomes a line of text, so a failing comparison shows where it
 * lies.
 */
#include "tools/pack/maps/placement.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <span>

#include "support/core/paths.h"
#include "tools/pack/maps/region.h"

namespace halcyra::test {
namespace {

// The corner of a standing prop's foot that a scattered one reaches into, or nothing.
std::optional<Vec3> CornerInAFoot(const Placement& scattered, std::span<const Placement> earlier) {
    for (const Placement& standing : earlier) {
        const MeshData& foot = standing.prop->footprint;
        // Two props farther apart than the sum of their scaled radii are skipped without looking
        // at their vertices. Radius 1 at scale 2 and radius 0.3 at scale 1 give a reach of 2.3.
        const float reach = standing.prop->radius * standing.scale + scattered.prop->radius * scattered.scale;
        if (standing.prop->isCover || foot.vertices.empty() ||
            glm::distance(OnPlane(standing.position), OnPlane(scattered.position)) > reach) {
            continue;
        }
        // Starts inside out, so that the first vertex sets both corners. The box is measured in
        // the standing prop's own space.
        Vec2 low(INFINITY);
        Vec2 high(-INFINITY);
        for (const MeshVertex& vertex : foot.vertices) {
            low = glm::min(low, OnPlane(vertex.position));
            high = glm::max(high, OnPlane(vertex.position));
        }
        // Brings points of the world into that space, where the box stays aligned with the axes
        // however the prop is turned or scaled.
        const Mat4 toStanding = glm::inverse(standing.Transform());
        for (const MeshVertex& vertex : scattered.prop->lit.vertices) {
            const Vec3 corner = scattered.Transform() * Vec4(vertex.position, 1);
            const Vec2 local = OnPlane(toStanding * Vec4(corner, 1));
            // The comparison is strict, so a piece that just touches the edge of a foot is let be.
            if (glm::all(glm::greaterThan(local, low)) && glm::all(glm::lessThan(local, high))) return corner;
        }
    }
    return std::nullopt;
}

std::vector<std::string> FeetReachedInto(const XmlElement& map, const PropLibrary& library) {
    const Terrain terrain(map);
    const std::vector<Placement> placed = PlaceProps(map, terrain, library);
    std::vector<std::string> reached;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placement& placement = placed[i];
        // Only cover is tested, and CornerInAFoot skips cover among the earlier ones, so pieces
        // may lie on each other. A prop placed after a piece is not held against it.
        if (!placement.prop->isCover) continue;
        if (const std::optional<Vec3> corner = CornerInAFoot(placement, std::span(placed).first(i))) {
            reached.push_back(fmt::format("{} at {:.2f} {:.2f} reaches in at {:.2f} {:.2f}", placement.prop->name,
                                          placement.position.x, placement.position.z, corner->x, corner->z));
        }
    }
    return reached;
}

// Stones and bones strewn over a paved cellar lie beside its walls and pillars, never half inside their feet, where
// the piece that shows between a wall's base and a pillar reads as a hole in the stone.
TEST(PlacementTest, WhatIsStrewnAnywhereKeepsOutOfTheFeetOfWallsAndColumns) {
    // One job serves both halves of the test: the library reads its props through it, and ReadXml
    // gives the map named as its source.
    PackJob job(SourceDir() / "content", {.step = "map", .from = "scenes/maps", .bundle = "", .to = "", .options = {}},
                "scenes/maps/Dungeon_Undercroft.xml", "");
    const PropLibrary library(job, "models/props");
    // Walls run round the edge in steps of 4 and four columns stand inside. With 400 pieces
    // allowed anywhere, many would land on a foot if nothing held them off.
    const XmlElement cellar = ParseXml(R"(
        <Map bundle="test" size="40" margin="8" from="4 4" to="36 36" soil="241a16">
          <Paving from="4 4" to="36 36" color="7a6656"/>
          <Row prop="CellarWall" points="4 4; 4 36; 36 36; 36 4; 4 4" step="4"/>
          <Place prop="Column" points="12 12; 28 12; 12 28; 28 28"/>
          <Scatter prop="Rubble Pebbles Bones" count="400" size="0.6 1.1" anywhere="true"/>
        </Map>)",
                                       "cellar");
    EXPECT_EQ(FeetReachedInto(cellar, library), std::vector<std::string>{});
    EXPECT_EQ(FeetReachedInto(job.ReadXml(), library), std::vector<std::string>{});
}

}  // namespace
}  // namespace halcyra::test
