/*
 * Draws a named sprite of the atlases, or any texture, into a widget's rectangle. Sprite::Paint
 * gets the sprite from Art and mirrors its texture rectangle for a flip. It then hands both to
 * PaintSlices, which draws up to nine pieces, or to PaintSector, which draws a fan for round fills
 * and discs. Art keeps its lookup until the name or the atlas is set anew. Picture needs no lookup
 * and draws its whole texture at once.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/atlases.h"
#include "engine/ui/draw/painter.h"

namespace halcyra {
namespace {

// The lines that cut a sliced sprite into three along one axis, and where each lies in the texture.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> uvs;
};

// Borders keep their natural size until the area is too small for both, then shrink by one share:
// 20 and 20 in an area of 30 give a squeeze of 0.75, so 15 each and no middle. The cuts in the
// texture do not shrink. A flipped sprite needs uvs.Size() to be negative, so that its cuts step
// inward from the swapped ends.
Cuts CutAxis(int axis, const Rect& area, const Rect& uvs, Vec2 borders, float naturalLength) {
    const float squeeze = std::min(1.0f, area.Size()[axis] / std::max(borders.x + borders.y, 1.0f));
    const Vec2 uvBorders = borders * uvs.Size()[axis] / naturalLength;
    const Vec2 ends(area.min[axis], area.max[axis]);
    return {{ends.x, ends.x + borders.x * squeeze, ends.y - borders.y * squeeze, ends.y},
            {uvs.min[axis], uvs.min[axis] + uvBorders.x, uvs.max[axis] - uvBorders.y, uvs.max[axis]}};
}

// Where a ray from the middle of the unit square leaves it, after a share of a clockwise turn from the top.
Vec2 OnSquare(float turn) {
    const Vec2 ray(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the longer component stretches the ray to the edge: at an eighth of a turn both
    // are about 0.71, which gives the corner (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

Vec2 OnCircle(float turn) {
    return 0.5f + 0.5f * Vec2(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
}

}  // namespace

HALCYRA_COMPONENT(Sprite);
HALCYRA_COMPONENT(Picture);

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<Widget>();
    type.Field("sprite", &Sprite::sprite_);
    type.Field("atlas", &Sprite::atlas_);
    type.Field("fill", &Sprite::fill_);
    type.Field("amount", &Sprite::amount_);
    type.Field("flipX", &Sprite::flipX_);
    type.Field("flipY", &Sprite::flipY_);
    type.Field("additive", &Sprite::additive_);
    type.Field("round", &Sprite::round_);
}

void Sprite::SetSprite(std::string_view name) {
    if (sprite_ == name) return;
    sprite_ = name;
    // Makes Art ask the atlases again when the sprite is next needed.
    art_.reset();
}

void Sprite::SetAtlas(std::string_view name) {
    atlas_ = name;
    art_.reset();
}

Vec2 Sprite::SpriteSize() {
    return Art() ? Art()->size : Vec2(0);
}

void Sprite::SetFlip(bool horizontally, bool vertically) {
    flipX_ = horizontally;
    flipY_ = vertically;
}

void Sprite::Paint(Painter& painter) {
    if (!painter.Shows(LocalRect()) || !Art()) return;
    Rect uvs = Art()->Uvs();
    if (flipX_) std::swap(uvs.min.x, uvs.max.x);
    if (flipY_) std::swap(uvs.min.y, uvs.max.y);
    if (round_ || fill_ == FillDirection::Clockwise || fill_ == FillDirection::Counterclockwise) {
        PaintSector(painter, *Art(), uvs);
    } else {
        PaintSlices(painter, *Art(), uvs);
    }
}

// A frame wraps its children; any other sprite has a size of its own.
std::optional<Vec2> Sprite::NaturalSize(float /*width*/) {
    const bool isFrame = Rules().flow != Flow::None || Rules().padding.Total() != Vec2(0);
    return !isFrame && Art() ? std::optional(Art()->size) : std::nullopt;
}

const SpriteArt* Sprite::Art() {
    // An empty optional means not asked yet. One that holds null means asked and not found, so a
    // missing sprite is not searched for again on each call.
    if (!art_) art_ = Atlases::instance->Find(sprite_, atlas_);
    return *art_;
}

Rect Sprite::FilledRect(const Rect& whole) const {
    // Left and Down keep the far corner fixed and move the near one: Left at 0.25 shows the part
    // from 0.75 of the width to the right edge. None fills like Right.
    switch (fill_) {
        case FillDirection::Left: return {whole.At({1 - amount_, 0}), whole.max};
        case FillDirection::Up: return {whole.min, whole.At({1, amount_})};
        case FillDirection::Down: return {whole.At({0, 1 - amount_}), whole.max};
        default: return {whole.min, whole.At({amount_, 1})};
    }
}

void Sprite::PaintSlices(Painter& painter, const SpriteArt& art, const Rect& uvs) const {
    const Rect area{painter.Snap(LocalRect().min), painter.Snap(LocalRect().max)};
    const Rect filled = FilledRect(area);
    const Insets& slice = art.slice;
    // A flip swaps the borders along with the texture, since the right border of the art then
    // shows on the left.
    const Cuts columns =
        CutAxis(0, area, uvs, flipX_ ? Vec2(slice.right, slice.left) : Vec2(slice.left, slice.right), art.size.x);
    const Cuts rows =
        CutAxis(1, area, uvs, flipY_ ? Vec2(slice.top, slice.bottom) : Vec2(slice.bottom, slice.top), art.size.y);
    const PaintMode mode = additive_ ? PaintMode::PremultipliedAdditive : PaintMode::Premultiplied;
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect piece{{columns.places[x], rows.places[y]}, {columns.places[x + 1], rows.places[y + 1]}};
            const Rect shown = piece.Intersection(filled);
            // This also keeps uvAt from dividing by zero, as a border of 0 makes a piece without
            // width or height.
            if (shown.Empty()) continue;
            const Rect pieceUvs{{columns.uvs[x], rows.uvs[y]}, {columns.uvs[x + 1], rows.uvs[y + 1]}};
            // Cuts the texture by the same share as the piece, so that a partial fill uncovers the
            // picture instead of squeezing it.
            const auto uvAt = [&](Vec2 place) { return pieceUvs.At((place - piece.min) / piece.Size()); };
            painter.Image(art.sheet->GetTexture(), shown, {uvAt(shown.min), uvAt(shown.max)}, GetColor(), mode);
        }
    }
}

// A fan of triangles, one for each eighth of the turn, or finer for a disc.
void Sprite::PaintSector(Painter& painter, const SpriteArt& art, const Rect& uvs) const {
    // Eighths put an edge of the fan on each corner of the square, so its straight sides come out
    // exact. A circle is only approached, by 32 short chords.
    const float step = round_ ? 1.0f / 32 : 1.0f / 8;
    const auto onRim = round_ ? OnCircle : OnSquare;
    // A round sprite with a straight fill or none also runs counterclockwise.
    const float way = fill_ == FillDirection::Clockwise ? 1 : -1;
    const PaintMode mode = additive_ ? PaintMode::PremultipliedAdditive : PaintMode::Premultiplied;
    // The step is a power of two, so the pieces meet exactly.
    const int pieces = amount_ > 0 ? static_cast<int>(std::ceil(amount_ / step)) : 0;
    for (int piece = 0; piece < pieces; ++piece) {
        const float turn = static_cast<float>(piece) * step;
        const Vec2 from = onRim(way * turn);
        // The last piece stops at the amount: 0.3 in steps of 1/8 makes ceil(2.4) = 3 pieces, the
        // last from 0.25 to 0.3.
        const Vec2 to = onRim(way * std::min(turn + step, amount_));
        const auto triangleIn = [&](const Rect& rect) {
            // The centre stands at both ends because Quad takes four corners, which folds the quad
            // into a triangle.
            return Painter::Corners{rect.Center(), rect.At(from), rect.At(to), rect.Center()};
        };
        painter.Quad(art.sheet->GetTexture(), triangleIn(LocalRect()), triangleIn(uvs), GetColor(), mode);
    }
}

void Picture::Describe(Type<Picture>& type) {
    type.Base<Widget>();
    type.Field("texture", &Picture::texture_).Internal();
}

void Picture::Paint(Painter& painter) {
    if (!texture_) return;
    const bool isDrawn = texture_->IsBottomUp();
    // A texture that is not bottom-up is turned over by running v from 1 down to 0, and its alpha
    // is blended as straight.
    const Rect uvs = isDrawn ? Rect{{0, 0}, {1, 1}} : Rect{{0, 1}, {1, 0}};
    painter.Image(texture_, LocalRect(), uvs, GetColor(), isDrawn ? PaintMode::Premultiplied : PaintMode::Straight);
}

std::optional<Vec2> Picture::NaturalSize(float /*width*/) {
    return texture_ ? std::optional(Vec2(texture_->Size())) : std::nullopt;
}

void PaintSolid(Painter& painter, const Rect& area, Color color) {
    // Without a sprite named "white" nothing is painted.
    if (const SpriteArt* white = Atlases::instance->Find("white")) {
        painter.Image(white->sheet->GetTexture(), area, white->Uvs(), color, PaintMode::Premultiplied);
    }
}

}  // namespace halcyra
