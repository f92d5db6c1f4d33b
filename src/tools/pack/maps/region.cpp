/*
 * Measures how far a point lies from a disc, a band or a rectangle, with an optional noisy border.
 * Discs and bands are both lines with a radius, a disc's line being a single point; an empty line
 * marks a rectangle, and the distance is chosen by that.
 */
#include "tools/pack/maps/region.h"

#include <algorithm>

namespace halcyra {
namespace {

constexpr float kBorderWavelength = 3.7f;

// Replaces each inner corner by two points and keeps the ends, so n points become 2n. The line (0,
// 0), (4, 0), (4, 4) becomes (0, 0), (1, 0), (3, 0), (4, 1), (4, 3), (4, 4). The line may not be
// empty.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& line) {
    std::vector<Vec2> rounded{line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
        rounded.push_back(Lerp(line[i - 1], line[i], 0.25f));
        rounded.push_back(Lerp(line[i - 1], line[i], 0.75f));
    }
    rounded.push_back(line.back());
    return rounded;
}

float DistanceToLine(const std::vector<Vec2>& line, Vec2 point) {
    float nearest = glm::distance(line.front(), point);
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        const float share = glm::dot(point - line[i - 1], along) / glm::dot(along, along);
        nearest = std::min(nearest, glm::distance(Lerp(line[i - 1], line[i], share), point));
    }
    return nearest;
}

}  // namespace

Region::Region(const XmlElement& element) : roughness_(element.Get("rough", 0.0f)) {
    if (element.Has("from")) {
        low_ = element.Require<Vec2>("from");
        high_ = element.Require<Vec2>("to");
        return;
    }
    if (element.Has("points")) {
        line_ = CutCorners(CutCorners(ReadGroundPoints(element)));
        radius_ = element.Require<float>("width") / 2;
    } else {
        line_ = {element.Require<Vec2>("at")};
        radius_ = element.Require<float>("radius");
    }
    low_ = high_ = line_.front();
    for (const Vec2& point : line_) {
        low_ = glm::min(low_, point - radius_);
        high_ = glm::max(high_, point + radius_);
    }
}

Region::Region(Vec2 from, Vec2 to, float roughness) : roughness_(roughness), low_(from), high_(to) {}

float Region::DistanceTo(Vec2 point) const {
    // Depends on the point alone, so repeated questions agree. Positive noise draws the border
    // inwards.
    const float wander = roughness_ > 0 ? GroundNoise(point, kBorderWavelength * (1 + roughness_)) * roughness_ : 0;
    if (!line_.empty()) return DistanceToLine(line_, point) - radius_ + wander;
    // Signed distance past the nearer side on each axis. For a rectangle from 0 to 10, (3, 12)
    // gives (-3, 2) and so 2 outside; (3, 5) gives (-3, -5) and so -3.
    const Vec2 beyond = glm::max(low_ - point, point - high_);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) + wander;
}

std::vector<Vec2> ReadGroundPoints(const XmlElement& element) {
    std::vector<Vec2> points;
    for (const std::string& text : Split(element.Require("points"), ';')) {
        const auto point = ParseValue<Vec2>(text);
        if (!point) throw element.Fault("'" + text + "' is no point");
        points.push_back(*point);
    }
    return points;
}

float GroundNoise(Vec2 point, float scale) {
    // Away from the origin, where the noise is mirrored.
    constexpr float kShift = 100.37f;
    // The shift is added after scaling, so at a scale of 4.3 points down to about -431 stay clear
    // of the mirror.
    return PerlinNoise(point.x / scale + kShift, point.y / scale + kShift) * 2 - 1;
}

}  // namespace halcyra
