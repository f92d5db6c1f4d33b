/*
 * Turns the map's elements into placements, one element after another in document order. Fixed
 * props and rows are put down without any test, while scattered ones are tested against the
 * terrain and against all that is placed already. A scatter therefore keeps clear only of what
 * comes before it in the map. All draws come from one random source, so adding, removing or
 * reordering draws changes the placements that follow.
 */
#include "tools/pack/maps/placement.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace halcyra {
namespace {

constexpr int kTriesForEach = 30;
// Rise over run, about 35 degrees.
constexpr float kSteepestSlope = 0.7f;
constexpr float kTintSpread = 0.08f;
// The crowns of neighbours may overlap by the rest.
constexpr float kSpacing = 0.7f;

class Placer {
public:
    Placer(const Terrain& terrain, const PropLibrary& library) : terrain_(terrain), library_(library) {}

    // One at `at`, or one at each of `points`.
    void Place(const XmlElement& element) {
        for (const Vec2& point :
             element.Has("at") ? std::vector{element.Require<Vec2>("at")} : ReadGroundPoints(element)) {
            placed.push_back(Pick(element, point, element.Get("yaw", 0.0f)));
        }
    }

    // End to end along a line, each with its x axis along it.
    void Row(const XmlElement& element) {
        const std::vector<Vec2> points = ReadGroundPoints(element);
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 along = points[i] - points[i - 1];
            // Rounds to whole props and spreads them evenly, so the spacing may differ from
            // `step`. A stretch of 10 with a step of 3 gets 3 props, centred at 1.67, 5 and 8.33.
            // Short stretches still get one.
            const int count =
                std::max(1, static_cast<int>(std::lround(glm::length(along) / element.Require<float>("step"))));
            // A positive yaw turns the x axis towards -z, so z is negated: a stretch along +z
            // gives -90 degrees.
            const float yaw = std::atan2(-along.y, along.x) * kRadiansToDegrees + element.Get("yaw", 0.0f);
            for (int n = 0; n < count; ++n) {
                const float middle = (static_cast<float>(n) + 0.5f) / static_cast<float>(count);
                placed.push_back(Pick(element, points[i - 1] + along * middle, yaw));
            }
        }
    }

    // At random where there is room: in a region, on the `rim`, or else in the field.
    void Scatter(const XmlElement& element) {
        const bool onRim = element.Get("rim", false);
        const bool hasRegion = element.Has("radius") || element.Has("width") || element.Has("from");
        // Ends 2 short of the ground's outer edge.
        const Region everywhere(Vec2(2 - terrain_.margin), Vec2(terrain_.size + terrain_.margin - 2), 0);
        const Region region = hasRegion ? Region(element) : onRim ? everywhere : terrain_.field;
        const bool isAnywhere = element.Get("anywhere", false);
        int wanted = element.Require<int>("count");
        // The tries are shared: a count of 10 allows 300 in all. When they run out, fewer props
        // are placed and no error is raised.
        for (int tries = wanted * kTriesForEach; tries > 0 && wanted > 0; --tries) {
            // Braces fix the order of the two draws, x before z; as function arguments their order
            // would be unspecified.
            const Vec2 point{random_.Float(region.Low().x, region.High().x),
                             random_.Float(region.Low().y, region.High().y)};
            // Points are drawn from the bounding box, so those outside the region's real shape are
            // dropped here.
            if (region.DistanceTo(point) > 0 || (onRim && terrain_.field.DistanceTo(point) < 0)) continue;
            // The room a prop needs depends on its kind and scale, so both are picked before the
            // tests. A rejected try has used up its draws too.
            Placement placement = Pick(element, point, random_.Float(0, 360));
            if (isAnywhere ? IsInAFootprint(placement) : !HasRoom(placement)) continue;
            const float warmth = random_.Float(-kTintSpread, kTintSpread);
            // Warmth shifts red against blue, and a second draw changes the brightness: a warmth
            // of 0.05 gives (1.05, 1, 0.95) before that.
            placement.tint = Vec3(1 + warmth, 1, 1 - warmth) * (1 + random_.Float(-kTintSpread, kTintSpread));
            placed.push_back(placement);
            --wanted;
        }
    }

    std::vector<Placement> placed;

private:
    Placement Pick(const XmlElement& element, Vec2 point, float yaw) {
        // Never empty, as `NamedBy` throws instead. The pointers lead into the library, which has
        // to outlive the placements.
        const std::vector<const Prop*> props = library_.NamedBy(element);
        const Vec2 sizes = element.Get("size", Vec2(1));
        return {.prop = props[random_.Int(0, static_cast<int>(props.size()))],
                .position = terrain_.PointAt(point) + kUp * element.Get("lift", 0.0f),
                .yaw = yaw,
                .scale = random_.Float(sizes.x, sizes.y)};
    }

    bool HasRoom(const Placement& candidate) const {
        const Vec2 point = OnPlane(candidate.position);
        const float radius = candidate.prop->radius * candidate.scale;
        // Cover may grow in clearings, so they count only for other props. A radius of 2 at scale
        // 1.5 needs 2.1 of room.
        if (terrain_.RoomAt(point, !candidate.prop->isCover) < radius * kSpacing) return false;
        if (terrain_.SlopeAt(point) > kSteepestSlope) return false;
        return std::ranges::none_of(placed, [&](const Placement& other) {
            const float reach = (radius + other.prop->radius * other.scale) * kSpacing;
            return !other.prop->isCover && glm::distance(point, OnPlane(other.position)) < reach;
        });
    }

    // Whether it would reach into the foot of something that stands. What is strewn `anywhere` still keeps out of
    // those: a pebble half inside a wall's base shows only a sliver where the base meets a pillar, which reads as a
    // hole in the stone.
    bool IsInAFootprint(const Placement& candidate) const {
        const float radius = candidate.prop->radius * candidate.scale;
        return std::ranges::any_of(placed, [&](const Placement& other) {
            if (other.prop->isCover || other.prop->footprint.vertices.empty()) return false;
            // In the other prop's own axes its footprint can be measured as an upright box,
            // whatever its yaw.
            const Vec2 local = OnPlane(glm::inverse(other.Transform()) * Vec4(candidate.position, 1));
            Vec2 low(INFINITY);
            Vec2 high(-INFINITY);
            for (const MeshVertex& vertex : other.prop->footprint.vertices) {
                low = glm::min(low, OnPlane(vertex.position));
                high = glm::max(high, OnPlane(vertex.position));
            }
            const Vec2 outside = glm::max(glm::max(low - local, local - high), Vec2(0));
            // Back to map units: 0.5 outside the box of a prop at scale 2 is 1 on the map. Inside
            // the box the distance is 0.
            return glm::length(outside) * other.scale < radius;
        });
    }

    const Terrain& terrain_;
    const PropLibrary& library_;
    RandomSource random_;
};

}  // namespace

std::vector<Placement> PlaceProps(const XmlElement& map, const Terrain& terrain, const PropLibrary& library) {
    Placer placer(terrain, library);
    for (const XmlElement& element : map.children) {
        if (element.name == "Place") placer.Place(element);
        if (element.name == "Row") placer.Row(element);
        if (element.name == "Scatter") placer.Scatter(element);
    }
    // A member is not moved implicitly on return; without this the whole vector would be copied.
    return std::move(placer.placed);
}

}  // namespace halcyra
