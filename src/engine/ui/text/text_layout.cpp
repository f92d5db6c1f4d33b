/*
 * Breaks styled text into lines in two passes. LayOutText first gives each character its width,
 * which FindLineEnd needs to measure a line. It then asks FindLineEnd for one line after another
 * and adds up the positions within each.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/fonts.h"

namespace halcyra {
namespace {

constexpr float kLineHeightShare = 1.25f;

// Whether a line may break at the blank at `i`: not beside a slash, so that a count such as "5 / 10" stays whole.
bool BreaksAt(const StyledText& text, size_t i) {
    const auto& characters = text.characters;
    return !(i > 0 && characters[i - 1].code == U'/') && !(i + 1 < characters.size() && characters[i + 1].code == U'/');
}

// The end of the line that starts at `first`, without the blank or line feed that it breaks at.
size_t FindLineEnd(const StyledText& text, const TextLayout& layout, size_t first, float maxWidth) {
    // While it equals `first` no break has been found, so a blank that opens a line does not count
    // as one.
    size_t lastBlank = first;
    float width = 0;
    for (size_t i = first; i < text.characters.size(); ++i) {
        const char32_t code = text.characters[i].code;
        if (code == U'\n') {
            return i;
        }
        if (code == U' ' && BreaksAt(text, i)) {
            lastBlank = i;
        }
        width += layout.places[i].width;
        // A line takes at least one character, however narrow `maxWidth` is; otherwise LayOutText
        // would never get on.
        if (maxWidth > 0 && width > maxWidth && i > first) {
            // With characters 10 wide and a `maxWidth` of 50, "ab cdef" overflows at "e" and goes
            // back to the blank at 2, while "abcdefg" is cut at 5.
            return lastBlank > first ? lastBlank : i;
        }
    }
    return text.characters.size();
}

}  // namespace

float TextStyle::LineHeight() const {
    return std::ceil(size * kLineHeightShare) + lineGap;
}

TextLayout LayOutText(const StyledText& text, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    layout.style = style;
    for (const StyledCharacter& character : text.characters) {
        const bool isPicture = character.sprite != StyledCharacter::kNone;
        float share = isPicture ? kLineHeightShare : Fonts::instance->Advance(style.face, character.code);
        if (!isPicture && character.code == U' ') share += style.blankWidening;
        layout.places.push_back({0, share * style.size});
    }

    for (size_t first = 0;;) {
        TextLayout::Line line{first, FindLineEnd(text, layout, first, maxWidth), 0};
        for (size_t i = line.first; i < line.end; ++i) {
            layout.places[i].x = line.width;
            line.width += layout.places[i].width;
        }
        layout.lines.push_back(line);
        layout.size.x = std::max(layout.size.x, std::ceil(line.width));
        if (line.end == text.characters.size()) {
            break;
        }
        const char32_t breaksAt = text.characters[line.end].code;
        // A break inside a word skips nothing. After a final line feed `first` equals the
        // character count, which adds an empty last line.
        first = line.end + (breaksAt == U' ' || breaksAt == U'\n' ? 1 : 0);
    }
    // The gap lies only between lines: three lines of size 20 with a gap of 5 take 3 * 30 - 5 =
    // 85.
    layout.size.y = static_cast<float>(layout.lines.size()) * style.LineHeight() - style.lineGap;
    return layout;
}

}  // namespace halcyra
