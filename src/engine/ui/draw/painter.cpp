#include "engine/ui/draw/painter.h"

#include <algorithm>
#include <functional>

namespace halcyra {
namespace {}  // namespace

const std::vector<Painter::Batch>& Painter::Batches() const {
    if (!std::exchange(isSorted_, true)) {
        std::ranges::stable_sort(batches_, {}, &Batch::depth);
        isGridStale_ = true;
    }
    return batches_;
}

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
    Rect whole{pixels[0], pixels[0]};
    for (const Vec2& pixel : pixels) whole = whole.Union({pixel, pixel});
    const Rect bounds = whole.Intersection(clip_);
    if (!texture || alpha <= 0 || bounds.Empty()) return;

    // With premultiplied blending, a colour without alpha is added.
    const bool adds = mode == PaintMode::StraightAdditive || mode == PaintMode::PremultipliedAdditive;
    const Vec4 tint(glm::clamp(Vec3(color.ToVec4()), 0.0f, 1.0f) * state_.brightness * alpha, adds ? 0 : alpha);
    std::array<Vec4, 4> colors;
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = tint * Vec4(Vec3(i < 2 ? footShade : 1), 1);

    // An upright quadrilateral is cut to its clip here, so that it may share a batch with quadrilaterals of other
    // clips; only a turned one that crosses its clip keeps it for the driver to cut.
    const bool isUpright = std::ranges::all_of(pixels, [&](Vec2 pixel) {
        return (pixel.x == whole.min.x || pixel.x == whole.max.x) && (pixel.y == whole.min.y || pixel.y == whole.max.y);
    });
    Corners texels = uvs;
    if (isUpright && bounds != whole) Cut(pixels, texels, colors, whole, bounds);
    const Rect& clip = isUpright || bounds == whole ? kUncut : clip_;

    Batch& batch =
        BatchFor(texture, mode == PaintMode::Premultiplied || mode == PaintMode::PremultipliedAdditive, clip, bounds);
    for (size_t i = 0; i < pixels.size(); ++i) {
        batch.vertices.push_back({pixels[i], texels[i], colors[i], state_.grey ? 1.0f : 0.0f});
    }
    batch.quadBounds.push_back(bounds);
}

// Each corner moves inside `inside`, and takes what lies there: its texture place and colour blend between the
// corners of `whole` that they belonged to.
void Painter::Cut(Corners& pixels, Corners& uvs, std::array<Vec4, 4>& colors, const Rect& whole, const Rect& inside) {
    const Vec2 size = whole.Size();
    const auto shareOf = [&](Vec2 pixel) { return (pixel - whole.min) / size; };
    const Corners shares = {shareOf(pixels[0]), shareOf(pixels[1]), shareOf(pixels[2]), shareOf(pixels[3])};
    const auto blend = [&](const auto& values, Vec2 share) {
        auto sum = values[0] * 0.0f;
        for (size_t i = 0; i < shares.size(); ++i) {
            const Vec2 weight = glm::mix(Vec2(1) - share, share, shares[i]);
            sum += values[i] * (weight.x * weight.y);
        }
        return sum;
    };
    Corners cutPixels;
    Corners cutUvs;
    std::array<Vec4, 4> cutColors;
    for (size_t i = 0; i < pixels.size(); ++i) {
        cutPixels[i] = glm::clamp(pixels[i], inside.min, inside.max);
        const Vec2 share = shareOf(cutPixels[i]);
        cutUvs[i] = blend(uvs, share);
        cutColors[i] = blend(colors, share);
    }
    pixels = cutPixels;
    uvs = cutUvs;
    colors = cutColors;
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

// A quadrilateral goes one depth above every batch of another kind that lies beneath it, and at least as deep as
// any of its own kind beneath it; there it joins the batch of its kind, if there is one. Batches of one depth never
// overlap, so that drawing by depth keeps the order wherever it shows. Rows of a grid, each an icon, a frame and a
// text, so take one batch for each of the three, whatever the number of rows. Only the quadrilaterals in the cells
// that this one touches are looked at, so that a crowd of name plates costs what lies near each plate.
Painter::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, bool isPremultiplied, const Rect& clip,
                                  const Rect& bounds) {
    if (std::exchange(isGridStale_, false)) Reindex();
    const auto isOfKind = [&](const Batch& batch) {
        return batch.texture == texture && batch.isPremultiplied == isPremultiplied && batch.clip == clip;
    };
    int depth = 0;
    ForEachCell(bounds, [&](std::vector<Placed>& cell) {
        for (const Placed& placed : cell) {
            const Batch& batch = batches_[placed.batch];
            const int above = batch.depth + (isOfKind(batch) ? 0 : 1);
            if (above > depth && placed.bounds.Overlaps(bounds)) depth = above;
        }
    });
    auto joined =
        std::ranges::find_if(batches_, [&](const Batch& batch) { return batch.depth == depth && isOfKind(batch); });
    isSorted_ = false;
    if (joined == batches_.end()) {
        batches_.push_back(Batch{texture, isPremultiplied, clip, bounds, {}, {}, depth});
        joined = batches_.end() - 1;
    }
    joined->bounds = joined->bounds.Union(bounds);
    const int index = static_cast<int>(joined - batches_.begin());
    ForEachCell(bounds, [&](std::vector<Placed>& cell) { cell.push_back({bounds, index}); });
    return *joined;
}

void Painter::ForEachCell(const Rect& area, const std::function<void(std::vector<Placed>&)>& visit) {
    if (cells_.empty()) cells_.resize(kGridCells * kGridCells);
    const auto cellOf = [](Vec2 place) {
        return glm::clamp(glm::ivec2(glm::floor(place / kCellPixels)), glm::ivec2(0), glm::ivec2(kGridCells - 1));
    };
    const glm::ivec2 first = cellOf(area.min);
    const glm::ivec2 last = cellOf(area.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            visit(cells_[static_cast<size_t>(y) * size_t{kGridCells} + static_cast<size_t>(x)]);
    }
}

// After the batches have been put in the order of drawing, their places in the cells are found anew.
void Painter::Reindex() {
    for (std::vector<Placed>& cell : cells_) cell.clear();
    for (size_t index = 0; index < batches_.size(); ++index) {
        for (const Rect& quad : batches_[index].quadBounds) {
            ForEachCell(quad, [&](std::vector<Placed>& cell) { cell.push_back({quad, static_cast<int>(index)}); });
        }
    }
}

}  // namespace halcyra
