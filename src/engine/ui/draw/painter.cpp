#include "engine/ui/draw/painter.h"

#include <algorithm>

namespace halcyra {
namespace {

constexpr int kBatchesSearched = 12;

bool Covers(const Painter::Batch& batch, const Rect& area) {
    if (!batch.bounds.Overlaps(area)) return false;
    for (size_t i = batch.vertices.size(); i > 0; i -= 4) {
        Rect quad{batch.vertices[i - 1].position, batch.vertices[i - 1].position};
        for (size_t corner = i - 4; corner < i - 1; ++corner) {
            quad = quad.Union({batch.vertices[corner].position, batch.vertices[corner].position});
        }
        if (quad.Overlaps(area)) return true;
    }
    return false;
}

}  // namespace

void Painter::SetState(const PaintState& state) {
    state_ = state;
    const Rect clip = state.clip.Transformed(toPixels_);
    clip_ = {glm::round(clip.min), glm::round(clip.max)};
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& uvs, Color color,
                   PaintMode mode, float footShade) {
    const float alpha = Clamp01(color.a) * state_.alpha;
    Corners pixels;
    std::ranges::transform(corners, pixels.begin(),
                           [this](Vec2 corner) { return Vec2(transform_ * Vec4(corner, 0, 1)); });
    Rect bounds{pixels[0], pixels[0]};
    for (const Vec2 pixel : pixels) bounds = bounds.Union({pixel, pixel});
    bounds = bounds.Intersection(clip_);
    if (!texture || alpha <= 0 || bounds.Empty()) return;

    // With premultiplied blending, a colour without alpha is added.
    const bool adds = mode == PaintMode::StraightAdditive || mode == PaintMode::PremultipliedAdditive;
    const Vec4 tint(glm::clamp(Vec3(color.ToVec4()), 0.0f, 1.0f) * state_.brightness * alpha, adds ? 0 : alpha);
    Batch& batch =
        BatchFor(texture, mode == PaintMode::Premultiplied || mode == PaintMode::PremultipliedAdditive, bounds);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Vec4 shade(Vec3(i < 2 ? footShade : 1), 1);
        batch.vertices.push_back({pixels[i], uvs[i], tint * shade, state_.grey ? 1.0f : 0.0f});
    }
}

void Painter::Image(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uvs, Color color,
                    PaintMode mode, float footShade) {
    const auto cornersOf = [](const Rect& rect) {
        return Corners{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
    };
    Quad(texture, cornersOf(area), cornersOf(uvs), color, mode, footShade);
}

Vec2 Painter::Snap(Vec2 place) const {
    const Vec2 scale(transform_[0].x, transform_[1].y);
    const bool isUpright = transform_[0].y == 0 && scale.x != 0 && scale.y != 0;
    if (!isUpright) return place;
    const Vec2 origin(transform_[3]);
    return (glm::floor(origin + place * scale + 0.501f) - origin) / scale;
}

// A quadrilateral may join an earlier batch as long as nothing drawn after that batch lies beneath it.
Painter::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, bool isPremultiplied, const Rect& bounds) {
    int searched = 0;
    for (auto batch = batches_.rbegin(); batch != batches_.rend() && searched < kBatchesSearched; ++batch, ++searched) {
        if (batch->texture == texture && batch->isPremultiplied == isPremultiplied && batch->clip == clip_) {
            batch->bounds = batch->bounds.Union(bounds);
            return *batch;
        }
        if (Covers(*batch, bounds)) break;
    }
    return batches_.emplace_back(Batch{texture, isPremultiplied, clip_, bounds, {}});
}

}  // namespace halcyra
