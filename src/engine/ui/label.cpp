/*
 * Turns a string into placed characters in two cached stages, and paints them glyph by glyph. The
 * first stage reads the markup and finds the sprites, the second breaks the lines and settles the
 * font size. A change of text drops both stages, a new size of the label only the second, and
 * whatever asks next builds them again through Styled and Laid. ShownLines and ShownPartOf decide
 * what is cut away, for painting and for ShownText alike. Heights grow upwards, so later lines
 * have smaller y.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "base/text.h"
#include "engine/platform/user_input.h"
#include "engine/render/texture.h"
#include "engine/ui/atlases.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/text/fonts.h"

namespace halcyra {
namespace {

// Shrinking goes in steps of one and stops at the first size that is not above this: 20 ends at 9,
// but 20.5 at 8.5.
constexpr float kSmallestFont = 9;
// How far the baseline lies below the middle of a line, as a share of the font size.
constexpr float kBaselineDrop = 0.35f;
// A share of the font size, used both for the width of the effect and for the wider blanks under a
// heavy outline.
constexpr float kEffectWidthShare = 0.07f;
constexpr float kEffectAlpha = 0.8f;
constexpr float kGradientFoot = 0.78f;
constexpr char32_t kEllipsis = U'\u2026';

// Emoticons are characters that an atlas has a sprite for.
void ReplaceSymbols(StyledText& text) {
    // A replaced character keeps its code and its index, so links, places and the visible count
    // still agree. Its `sprite` is the position in `sprites` that the name takes in the next step.
    for (StyledCharacter& character : text.characters) {
        if (const SpriteArt* art = Atlases::instance->ForCharacter(character.code)) {
            character.sprite = static_cast<int>(text.sprites.size());
            text.sprites.push_back(art->name);
        }
    }
}

// Text is rendered at the very size it is shown at, or at one of a few sizes while a tween scales it.
float RasterScale(float pixelScale) {
    // Rounds up to quarters of the canvas scale, and never below half of it. With a canvas scale
    // of 2, a pixel scale of 2.6 is 1.3 times as large, becomes 1.5 and gives 3. The 0.05 keeps a
    // tiny excess, such as 1.01, from jumping to 1.25.
    const float relative = pixelScale / Canvas::Scale();
    return Canvas::Scale() * std::max(std::ceil(relative * 4 - 0.05f) / 4, 0.5f);
}

}  // namespace

// One run over the whole text: the effect has its own, beneath that of the text itself.
struct Label::Pass {
    float scale = 1;  // Glyph pixels for each unit.
    // In glyph pixels, while `offset` is in layout units.
    int outline = 0;
    Vec2 offset{0};
    bool isEffect = false;
};

HALCYRA_COMPONENT(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<Widget>();
    type.Field("text", &Label::text_);
    type.Field("font", &Label::font_);
    type.Field("fontSize", &Label::fontSize_);
    type.Field("lineGap", &Label::lineGap_);
    type.Field("effect", &Label::effect_);
    type.Field("effectWeight", &Label::effectWeight_);
    type.Field("overflow", &Label::overflow_);
    type.Field("wrap", &Label::wrap_);
    type.Field("balance", &Label::balance_);
    type.Field("markup", &Label::markup_);
    type.Field("gradient", &Label::gradient_);
}

void Label::SetText(std::string_view text) {
    // Setting the same text again keeps both caches, so it costs no new layout.
    if (text_ == text) return;
    text_ = text;
    TextChanged();
}

void Label::SetMarkup(bool interpretsMarkup) {
    markup_ = interpretsMarkup;
    TextChanged();
}

void Label::SetFontSize(float size) {
    fontSize_ = size;
    TextChanged();
}

std::string Label::LinkAt(Vec2 position) {
    const Vec2 local = ToLocal(position);
    // Only lines that are drawn are searched, so a link on a line below the cut is not found.
    const auto [firstLine, endLine] = ShownLines();
    for (size_t line = firstLine; line < endLine; ++line) {
        for (size_t i = Laid().lines[line].first; i < Laid().lines[line].end; ++i) {
            const int link = Styled().characters[i].link;
            if (link != StyledCharacter::kNone && CharacterRect(static_cast<int>(i)).Contains(local)) {
                return Styled().links[link];
            }
        }
    }
    return {};
}

std::string Label::LinkUnderPointer() {
    return LinkAt(Canvas::FromPixels(UserInput::instance->PointerPosition()));
}

Rect Label::CharacterRect(int index) {
    const TextLayout& layout = Laid();
    const auto character = static_cast<size_t>(std::clamp(index, 0, CharacterCount()));
    // Finds the first line whose end is not before the character. If two lines hold the characters
    // 0 to 4 and 6 to 8, their ends are 5 and 9: index 5, the break, gives an empty rectangle at
    // the end of the first line, and 6 the start of the second.
    const auto line = std::ranges::lower_bound(layout.lines, character, {}, &TextLayout::Line::end);
    const TextLayout::Place place =
        character < line->end ? layout.places[character] : TextLayout::Place{line->width, 0};
    const Vec2 corner = LineOrigin(line - layout.lines.begin()) + Vec2(place.x, 0);
    // The corner is the top left one, so the rectangle reaches down from it. The gap between lines
    // is left out.
    return {corner - Vec2(0, layout.style.LineHeight() - lineGap_), corner + Vec2(place.width, 0)};
}

void Label::Reveal(int index) {
    if (Laid().size.x <= Width()) {
        shift_ = 0;
        return;
    }
    // The rectangle already includes the present shift, so only the missing part is added. In a
    // label from -50 to 50, a character at 80 changes the shift by -30 and lands on the right
    // edge; one that is already inside changes nothing.
    const float x = CharacterRect(index).min.x;
    shift_ += std::clamp(x, LocalRect().min.x, LocalRect().max.x) - x;
}

void Label::Paint(Painter& painter) {
    if (Styled().characters.empty() || !painter.Shows(LocalRect())) return;
    const float scale = RasterScale(painter.PixelScale());
    // At least one pixel of the glyph, so that small text keeps its effect. Size 20 at scale 2
    // with weight 1 gives 2.8, rounded to 3: an outline of 3 pixels, or a shadow 1.5 units down.
    const float effectPixels =
        std::max(1.0f, std::round(Laid().style.size * scale * kEffectWidthShare * effectWeight_));
    if (effect_ == TextEffect::Shadow) {
        PaintPass(painter, {.scale = scale, .offset = Vec2(0, -effectPixels / scale), .isEffect = true});
    } else if (effect_ == TextEffect::Outline) {
        PaintPass(painter, {.scale = scale, .outline = static_cast<int>(effectPixels), .isEffect = true});
    }
    PaintPass(painter, {.scale = scale});
}

std::optional<Vec2> Label::NaturalSize(float width) {
    // Measures at the full font size without touching the cached layout. A width of 0 stands for
    // no wrapping.
    return LayOutText(Styled(), Style(), wrap_ ? std::max(width, 0.0f) : 0).size;
}

void Label::OnLaidOut() {
    // The characters do not depend on the label's size, so `styled_` stays. The height of wrapped
    // text does depend on the width, so it has to be fitted again.
    laid_.reset();
    if (wrap_) Refit();
}

// The result is cached by Styled. An override that reads from elsewhere must call TextChanged when
// its source changes.
StyledText Label::ReadText() const {
    return markup_ ? ParseMarkup(text_) : WithoutMarkup(text_);
}

std::pair<size_t, size_t> Label::ShownLines() {
    const size_t count = Laid().lines.size();
    if (overflow_ == Overflow::Shrink) return {0, count};
    // The last line needs no gap after it, hence the added one: with a line height of 22, of which
    // 2 are gap, a label 42 high holds two lines. One line is shown however low the label is.
    const int fitting = std::max(Truncate((Height() + lineGap_) / LineHeight()), 1);
    return {0, std::min(count, static_cast<size_t>(fitting))};
}

void Label::TextChanged() {
    // Both caches go before Refit, because measuring reads the characters through Styled and would
    // otherwise see the old ones.
    styled_.reset();
    laid_.reset();
    Refit();
}

// Leaves the caches alone: a layout that already exists stays until TextChanged or the next
// OnLaidOut.
void Label::SetWrapping(bool wraps, Overflow overflow) {
    wrap_ = wraps;
    overflow_ = overflow;
}

// The band of an outline eats into the gap between two words from both sides. The usual band leaves a blank that
// reads as one; a heavier band widens the blank by what it adds on both sides, so that the words stand as far apart
// as under the usual outline.
TextStyle Label::Style() const {
    // Only an outline heavier than the usual one counts. A weight of 2.5 is 1.5 above it, which
    // makes 2 * 0.07 * 1.5 = 0.21; a weight of 1 or less, or a shadow, gives 0.
    const float heavier = effect_ == TextEffect::Outline ? std::max(effectWeight_ - 1, 0.0f) : 0;
    return {font_, fontSize_, lineGap_, 2 * kEffectWidthShare * heavier};
}

const StyledText& Label::Styled() {
    if (!styled_) {
        styled_ = ReadText();
        ReplaceSymbols(*styled_);
    }
    return *styled_;
}

const TextLayout& Label::Laid() {
    if (!laid_) laid_ = LayOutWithin(Size());
    return *laid_;
}

TextLayout Label::LayOutWithin(Vec2 room) {
    // A shrinking label with a height of its own wraps even without `wrap_`. One that takes its
    // width from the text never does, as that width is what the text has to set.
    const bool isBox = Rules().height.kind != SizeRule::Kind::Fit && overflow_ == Overflow::Shrink;
    const bool wraps = Rules().width.kind != SizeRule::Kind::Fit && (wrap_ || isBox);
    for (TextStyle style = Style();; style.size -= 1) {
        TextLayout layout = LayOutText(Styled(), style, wraps ? room.x : 0);
        // A single line may stand out of the label as long as its font size fits: size 20 passes
        // in a height of 20, even if its line is taller.
        const bool fitsHeight = layout.size.y <= room.y || (layout.lines.size() == 1 && style.size <= room.y);
        // The width is rounded up, so text 100.8 wide still passes in 100.3.
        const bool fits = layout.size.x <= std::ceil(room.x) && fitsHeight;
        // Only Shrink goes round again. The other kinds return the first layout, and the cutting
        // follows when the lines are shown.
        if (fits || overflow_ != Overflow::Shrink || style.size <= kSmallestFont) return Balanced(std::move(layout));
    }
}

// Works with the style of the given layout rather than Style(), because the text may have been
// shrunk by now.
TextLayout Label::Balanced(TextLayout layout) {
    if (!balance_ || layout.lines.size() < 2) return layout;
    if (EndsInACountOfItsOwn(layout)) return layout;
    // The narrowest width that breaks into as many lines, found to within a unit.
    float narrow = 0;
    float wide = layout.size.x;
    while (wide - narrow > 1) {
        const float middle = std::floor((narrow + wide) / 2);
        if (LayOutText(Styled(), layout.style, middle).lines.size() > layout.lines.size()) {
            narrow = middle;
        } else {
            wide = middle;
        }
    }
    // No smaller width kept the number of lines, so the layout at hand is the result.
    if (wide >= layout.size.x) return layout;
    return LayOutText(Styled(), layout.style, wide);
}

// A name of two lines that ends in a count ("장비 상자 5개", "10+1", "5 / 10") keeps the words before the count
// together on its first line when they fit there, as the line-by-line fill has them. The count is one word, or
// several held together by the blanks beside a slash.
bool Label::EndsInACountOfItsOwn(const TextLayout& layout) {
    const auto& characters = Styled().characters;
    if (layout.lines.size() != 2) return false;
    const size_t count = layout.lines[1].first;
    // The break must have fallen on a blank, not on a line feed or inside a word. Ruling out 0
    // also makes the look at the character before it valid, here and in the loop.
    if (count == 0 || count >= characters.size() || characters[count - 1].code != U' ') return false;
    if (characters[count].code < U'0' || characters[count].code > U'9') return false;
    for (size_t i = count; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == U'\n') return false;
        // "5 / 10" passes, since both blanks touch the slash. "3 big boxes" fails at the blank
        // after the 3, and such text is balanced as usual.
        const bool besideSlash =
            characters[i - 1].code == U'/' || (i + 1 < characters.size() && characters[i + 1].code == U'/');
        if (code == U' ' && !besideSlash) return false;
    }
    return true;
}

Vec2 Label::LineOrigin(size_t line) {
    const auto [firstLine, endLine] = ShownLines();
    const float lineHeight = Laid().style.LineHeight();
    // Uses the width of this one line, so each line is aligned by itself, but the height of all
    // shown lines without the gap after the last.
    const Vec2 block(Laid().lines[line].width, static_cast<float>(endLine - firstLine) * lineHeight - lineGap_);
    const float above = (static_cast<float>(line) - static_cast<float>(firstLine)) * lineHeight;
    // For a centred label around 0 with two lines of height 25, gap 2 and width 80, the block is
    // 48 high: the first line starts at (-40, 24), the second at y = -1. The shift moves all lines
    // alike.
    return LocalRect().At(Alignment()) + block * (Vec2(0, 1) - Alignment()) + Vec2(shift_, -above);
}

// A visible count that ends before this line puts `end` below `first`, and the part comes out
// empty without an ellipsis.
Label::ShownPart Label::ShownPartOf(size_t line) {
    const TextLayout& layout = Laid();
    const TextLayout::Line& laid = layout.lines[line];
    // A negative count of visible characters turns into one that is never reached.
    const size_t end = std::min(laid.end, static_cast<size_t>(visibleCharacters_));
    if (overflow_ == Overflow::Shrink) return {laid.first, end, {}};
    const Rect bounds = LocalRect();
    const float left = LineOrigin(line).x;
    const auto rightOf = [&](size_t i) { return left + layout.places[i].x + layout.places[i].width; };
    // Text may pass an edge by one unit before it counts as cut.
    const bool cutsRight = overflow_ == Overflow::Ellipsis && left + laid.width > bounds.max.x + 1;
    float limit = bounds.max.x + 1;
    if (cutsRight) {
        // The ellipsis is measured in the layout's own style, and its width is taken off the room
        // for the characters.
        StyledText dots;
        dots.characters.push_back({.code = kEllipsis});
        limit = bounds.max.x - LayOutText(dots, layout.style, 0).size.x;
    }
    // The left side is cut only when the text reaches past it, as it may after Reveal or with
    // centred or right-aligned text.
    ShownPart part{laid.first, laid.first, {}};
    while (part.first < end && left + layout.places[part.first].x < bounds.min.x - 1) ++part.first;
    part.end = part.first;
    while (part.end < end && rightOf(part.end) <= limit) ++part.end;
    if (!cutsRight || part.end == end) return part;
    // The ellipsis follows the last word shown rather than the blank after it.
    while (part.end > part.first && Styled().characters[part.end - 1].code == U' ') --part.end;
    // Without a single character in front of it there is no ellipsis; PaintPass relies on that
    // when it takes the style of the one before.
    if (part.end > part.first) part.ellipsisAt = rightOf(part.end - 1);
    return part;
}

std::string Label::ShownText() {
    std::u32string shown;
    const auto [firstLine, endLine] = ShownLines();
    for (size_t line = firstLine; line < endLine; ++line) {
        if (line > firstLine) shown += U'\n';
        const ShownPart part = ShownPartOf(line);
        for (size_t i = part.first; i < part.end; ++i) {
            // Sprites have no text to give and are left out, though they are drawn.
            if (Styled().characters[i].sprite == StyledCharacter::kNone) shown += Styled().characters[i].code;
        }
        if (part.ellipsisAt) shown += kEllipsis;
    }
    return ToUtf8(shown);
}

void Label::PaintPass(Painter& painter, const Pass& pass) {
    const TextLayout& layout = Laid();
    const float lineHeight = layout.style.LineHeight() - lineGap_;
    const auto [firstLine, endLine] = ShownLines();
    for (size_t line = firstLine; line < endLine; ++line) {
        // Moves from the top left corner of the line to the bottom left one, from which the cells
        // and the baseline are measured upwards.
        const Vec2 origin = LineOrigin(line) - Vec2(0, lineHeight);
        if (!painter.Shows({origin, origin + Vec2(layout.lines[line].width, lineHeight)})) continue;
        // With a line of 24 and a font size of 20 this is 12 - 7 = 5 above the bottom of the line.
        const float baseline = lineHeight / 2 - layout.style.size * kBaselineDrop;
        const ShownPart part = ShownPartOf(line);
        for (size_t i = part.first; i < part.end; ++i) {
            const StyledCharacter& character = Styled().characters[i];
            const Vec2 corner = origin + Vec2(layout.places[i].x, 0);
            const Rect cell{corner, corner + Vec2(layout.places[i].width, lineHeight)};
            if (character.sprite == StyledCharacter::kNone) {
                PaintGlyph(painter, pass, character, corner + Vec2(0, baseline));
            } else if (const SpriteArt* art = Atlases::instance->Find(Styled().sprites[character.sprite]);
                       art && !pass.isEffect) {
                // A sprite keeps its own colours and takes only the opacity of the text. It gets
                // no shadow or outline.
                painter.Image(art->sheet->GetTexture(), cell, art->Uvs(), kWhite.WithAlpha(ColorOf(character).a),
                              PaintMode::Premultiplied);
            }
        }
        if (part.ellipsisAt) {
            // The ellipsis looks like the last character shown, with its colour and opacity.
            StyledCharacter dots = Styled().characters[part.end - 1];
            dots.code = kEllipsis;
            dots.sprite = StyledCharacter::kNone;
            PaintGlyph(painter, pass, dots, Vec2(*part.ellipsisAt, origin.y + baseline));
        }
    }
}

void Label::PaintGlyph(Painter& painter, const Pass& pass, const StyledCharacter& character, Vec2 pen) {
    // Fonts are asked for whole pixel sizes, while the places still come from the layout in units.
    const int pixelSize = RoundHalfEven(Laid().style.size * pass.scale);
    const Glyph& glyph = Fonts::instance->Render(font_, character.code, pixelSize, pass.outline);
    if (!glyph.texture) return;
    // The pen is snapped before the bearing is added. The bearing is in glyph pixels and measured
    // to the top, so a glyph 15 high with a bearing of 12 at scale 2 starts 1.5 units below the
    // baseline.
    const Vec2 corner =
        painter.Snap(pen + pass.offset) + Vec2(glyph.bearing.x, glyph.bearing.y - glyph.size.y) / pass.scale;
    const Vec2 page = glyph.texture->Size();
    // Rows of the page run downwards and layout units upwards, so the lower corner takes the
    // larger row.
    const Rect uvs{Vec2(glyph.source.x, glyph.source.y + glyph.size.y) / page,
                   Vec2(glyph.source.x + glyph.size.x, glyph.source.y) / page};
    const Color color = ColorOf(character);
    painter.Image(glyph.texture, {corner, corner + Vec2(glyph.size) / pass.scale}, uvs,
                  pass.isEffect ? kBlack.WithAlpha(color.a * kEffectAlpha) : color, PaintMode::Premultiplied,
                  gradient_ ? kGradientFoot : 1);
}

Color Label::ColorOf(const StyledCharacter& character) const {
    // A colour from the markup replaces only the label's hue, never its alpha, so fading the label
    // fades all of its text: alpha 0.5 with an opacity of 0.5 gives 0.25.
    const Vec3 color = character.color.value_or(Vec3(GetColor().ToVec4()));
    return {color.r, color.g, color.b, GetColor().a * character.opacity};
}

}  // namespace halcyra
