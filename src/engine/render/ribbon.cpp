/*
 * Builds camera-facing bands from rows of world points. LineStrip places its given points and
 * Trail the marks it gathers in LateUpdate; both hand them to AddBand, which rebuilds the mesh for
 * the list's viewpoint on each Collect.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

namespace halcyra {
namespace {

// The node must move this far from the newest mark before another is set, so a resting node adds
// no pile of equal points.
constexpr float kLeastStep = 0.05f;

}  // namespace

HALCYRA_COMPONENT(LineStrip);
HALCYRA_COMPONENT(Trail);

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Base<Renderer>();
    type.Field("width", &Ribbon::width);
    type.Field("color", &Ribbon::color);
    type.Field("endTint", &Ribbon::endTint);
}

void Ribbon::AddBand(DrawList& list, const std::vector<Vec3>& worldPoints) {
    if (worldPoints.size() < 2) return;
    const auto last = static_cast<uint32_t>(worldPoints.size() - 1);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i <= last; ++i) {
        const float share = Fraction(i, last);
        const Vec3& point = worldPoints[i];
        // From the previous point to the next, or the point itself at either end. Taking the
        // maximum before subtracting keeps index 0 from wrapping around.
        const Vec3 along = worldPoints[std::min(i + 1, last)] - worldPoints[std::max(i, 1U) - 1];
        const Vec3 side = Normalized(glm::cross(along, list.viewpoint.eye - point)) * Lerp(width.x, width.y, share);
        const Vec4 tint = Lerp(color, color * endTint, share).ToVec4();
        vertices.push_back({.position = point - side / 2.0f, .uv = {share, 0}, .color = tint});
        vertices.push_back({.position = point + side / 2.0f, .uv = {share, 1}, .color = tint});
        // Each point adds two vertices, so the gap after point 1 uses vertices 2 to 5.
        const uint32_t first = i * 2;
        if (i < last) indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    mesh_.SetGeometry(std::move(vertices), std::move(indices));
    // The list keeps the address of `mesh_`, so a second band before drawing would replace this
    // one.
    AddItems(list, mesh_, Mat4(1), mesh_.Bounds());
}

void LineStrip::Describe(Type<LineStrip>& type) {
    type.Base<Ribbon>();
    type.Field("points", &LineStrip::points);
    type.Field("inWorld", &LineStrip::inWorld);
}

void LineStrip::Collect(DrawList& list) {
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& point : points) placed.push_back(inWorld ? point : GetNode().ToWorld(point));
    AddBand(list, placed);
}

void Trail::Describe(Type<Trail>& type) {
    type.Base<Ribbon>();
    type.Field("seconds", &Trail::seconds);
}

void Trail::OnHide() {
    Renderer::OnHide();
    // Otherwise a trail shown again soon after could stretch from where it was hidden.
    Clear();
}

void Trail::LateUpdate() {
    const Vec3 place = GetNode().Position();
    if (marks_.empty() || Distance(marks_.front().place, place) >= kLeastStep) marks_.push_front({place, Time::Now()});
    while (!marks_.empty() && Time::Now() - marks_.back().time > seconds) marks_.pop_back();
}

void Trail::Collect(DrawList& list) {
    std::vector<Vec3> places;
    places.reserve(marks_.size());
    for (const Mark& mark : marks_) places.push_back(mark.place);
    AddBand(list, places);
}

}  // namespace halcyra
