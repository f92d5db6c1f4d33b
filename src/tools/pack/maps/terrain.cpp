/*
 * Reads the ground's features from the map and answers questions about height, slope and free room
 * from them. Heights are not stored: each call works them out from noise, the rim, the hills and
 * the ponds, in that order, so the features have to be read first. Slope and `PointAt` build on
 * the same height.
 */
#include "tools/pack/maps/terrain.h"

#include <algorithm>

namespace halcyra {
namespace {

constexpr float kFieldInset = 5;
constexpr float kPondDepth = 1.3f;
constexpr float kWadingDepth = 0.3f;
// Ground above this is the top of a cliff, which nobody can reach.
constexpr float kHighestWalk = 2.2f;
constexpr float kLevellingRun = 5;

// A smooth step from 0 at `from` to 1 at `to`. `from` may be the larger one, which makes it fall
// with distance: Ease(8, 0, 2) has t = 0.75 and gives about 0.84.
float Ease(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// INFINITY without regions, so that an empty list puts no limit on `RoomAt`.
float DistanceToAny(const std::vector<Region>& regions, Vec2 point) {
    float nearest = INFINITY;
    for (const Region& region : regions) nearest = std::min(nearest, region.DistanceTo(point));
    return nearest;
}

}  // namespace

Mottle Mottle::Read(const XmlElement& element, std::string_view attribute) {
    const auto colors = element.Require<std::vector<Color>>(attribute);
    if (colors.empty() || colors.size() > 2) throw element.Fault("one or two colours are expected");
    // A single colour is both first and last, which gives an even ground.
    return {colors.front(), colors.back()};
}

Color Mottle::At(Vec2 point) const {
    return Lerp(first, second, 0.5f + GroundNoise(point, 13) * 0.9f + GroundNoise(point, 4.3f) * 0.4f);
}

// Members are initialized in the order of their declaration, so `size` and `margin` have to stay
// declared before `field` and `rimRun_`, which use them.
Terrain::Terrain(const XmlElement& map)
    : size(map.Require<float>("size")),
      margin(map.Get("margin", 24.0f)),
      field(map.Get("from", Vec2(kFieldInset)), map.Get("to", Vec2(size - kFieldInset)), map.Get("rough", 0.0f)),
      soil(Mottle::Read(map, "soil")),
      cliff(Mottle::Read(map, map.Has("cliff") ? "cliff" : "soil")),
      bumps_(map.Get("bumps", 0.0f)),
      rimHeight_(map.Get("rim", 0.0f)),
      rimRun_(map.Get("rimRun", margin)) {
    for (const XmlElement& child : map.children) ReadFeature(child);
}

void Terrain::ReadFeature(const XmlElement& element) {
    if (element.name == "Patch" || element.name == "Path") {
        patches.push_back({Region(element), Mottle::Read(element, "color")});
    } else if (element.name == "Paving") {
        pavings.push_back({Region(element), Mottle::Read(element, "color")});
    } else if (element.name == "Hill") {
        hills_.push_back({Region(element), element.Require<float>("height"), element.Get("run", 8.0f)});
    } else if (element.name == "Pond") {
        ponds.push_back({Region(element), element.Require<Color>("color")});
    } else if (element.name == "Clearing") {
        clearings_.emplace_back(element);
    }
    // Paths and pavings go into a second list as well, which levels the bumps under them and keeps
    // scattered props off.
    if (element.name == "Path" || element.name == "Paving") ways_.emplace_back(element);
}

float Terrain::HeightAt(Vec2 point) const {
    const float unevenness = Ease(0.5f, kLevellingRun, DistanceToAny(ways_, point));
    float height = (GroundNoise(point, 17) + GroundNoise(point, 6) * 0.4f + 0.3f) * bumps_ * unevenness;

    float raised = rimHeight_ * Ease(0, rimRun_, field.DistanceTo(point));
    for (const Hill& hill : hills_) {
        // The highest wins instead of the sum, so a hill that runs into the rim does not pile up
        // on it.
        raised = std::max(raised, hill.height * Ease(hill.run, 0, hill.region.DistanceTo(point)));
    }
    // Scaled by the raised height, this noise roughens slopes and leaves low ground alone.
    height += raised * (1 + GroundNoise(point, 19) * 0.55f + GroundNoise(point, 5) * 0.12f);

    // The shore is levelled first, so that the water meets it at the pond's border.
    for (const Pond& pond : ponds) {
        const float distance = pond.region.DistanceTo(point);
        // At the border the old height is cancelled and the dip is about 0.34, close to
        // `kWaterLevel`. The full depth is reached 3 inside.
        height = height * Ease(0, kLevellingRun, distance) - kPondDepth * Ease(1.5f, -3, distance);
    }
    return height;
}

float Terrain::SlopeAt(Vec2 point) const {
    // Differences across 2 units on each axis, hence the halving: rises of 0.6 and 0.8 give a
    // slope of 0.5.
    const Vec2 rise(HeightAt(point + Vec2(1, 0)) - HeightAt(point - Vec2(1, 0)),
                    HeightAt(point + Vec2(0, 1)) - HeightAt(point - Vec2(0, 1)));
    return glm::length(rise) / 2;
}

bool Terrain::IsWalkable(Vec3 point) const {
    // Uses the height it is given, not the ground's. The lower limit is -0.65.
    return field.DistanceTo(OnPlane(point)) < 0 && point.y > kWaterLevel - kWadingDepth && point.y < kHighestWalk;
}

float Terrain::RoomAt(Vec2 point, bool countClearings) const {
    float room = std::min(DistanceToAny(ways_, point), countClearings ? DistanceToAny(clearings_, point) : INFINITY);
    for (const Pond& pond : ponds) room = std::min(room, pond.region.DistanceTo(point));
    return room;
}

}  // namespace halcyra
