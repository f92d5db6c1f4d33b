// A widget that shows text, with the markup of text/markup.h.
#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace halcyra {

enum class TextEffect { None, Shadow, Outline };
// What becomes of text that is larger than its label. `Ellipsis` cuts too, and a line cut at the right edge ends in
// "…" where its last characters would be.
enum class Overflow { Shrink, Cut, Ellipsis };

// Without a width a label is as wide as its text, and right as soon as the text is set. With a width it keeps to one
// line, unless it has a height too or `wrap` is set.
class Label : public Widget {
public:
    static void Describe(Type<Label>& type);

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // What the player reads.
    std::string PlainText() { return Styled().Plain(); }
    // What is drawn of it: the shown lines joined by line feeds, without the characters that are cut away, with the
    // ellipsis of a cut line.
    std::string ShownText();
    void SetMarkup(bool interpretsMarkup);

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    float LineHeight() const { return Style().LineHeight(); }
    // As the text is drawn, after wrapping and shrinking.
    Vec2 TextSize() { return Laid().size; }
    int LineCount() { return static_cast<int>(Laid().lines.size()); }
    int CharacterCount() { return static_cast<int>(Styled().characters.size()); }

    // The address of the link at a place in layout units, or under the last touch; empty when there is none.
    std::string LinkAt(Vec2 position);
    std::string LinkUnderPointer();

    // Draws only the first characters, each where it will stay. Negative for all.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }
    // In the node's space. One past the last character gives an empty rectangle at the end of the text.
    Rect CharacterRect(int index);
    // Shifts text that is cut sideways, so that a character shows.
    void Reveal(int index);

    Vec2 Pivot() const override { return Rules().pivot.Or(Alignment()); }
    void Paint(Painter& painter) override;

protected:
    std::optional<Vec2> NaturalSize(float width) override;
    void OnLaidOut() override;

    virtual StyledText ReadText() const;
    // The lines that are drawn, from the first to one past the last.
    virtual std::pair<size_t, size_t> ShownLines();
    void TextChanged();
    bool InterpretsMarkup() const { return markup_; }
    void SetWrapping(bool wraps, Overflow overflow);

private:
    struct Pass;
    // The characters of a line that are drawn, and where the ellipsis after them starts.
    struct ShownPart {
        size_t first = 0;
        size_t end = 0;
        std::optional<float> ellipsisAt;
    };

    TextStyle Style() const;
    Vec2 Alignment() const { return Rules().align.Or(Rules().heldAt.share); }
    const StyledText& Styled();
    const TextLayout& Laid();
    TextLayout LayOutWithin(Vec2 room);
    // With `balance`, the lines of wrapped text come out as even as their breaks allow.
    TextLayout Balanced(TextLayout layout);
    bool EndsInACountOfItsOwn(const TextLayout& layout);
    // The top left corner of a line.
    Vec2 LineOrigin(size_t line);
    ShownPart ShownPartOf(size_t line);

    void PaintPass(Painter& painter, const Pass& pass);
    void PaintGlyph(Painter& painter, const Pass& pass, const StyledCharacter& character, Vec2 pen);
    Color ColorOf(const StyledCharacter& character) const;

    std::string text_;
    FontFace font_ = FontFace::Regular;
    float fontSize_ = 20;
    float lineGap_ = 0;
    TextEffect effect_ = TextEffect::None;
    // How many times its usual width the outline or shadow is drawn: over a busy picture a name needs more.
    float effectWeight_ = 1;
    Overflow overflow_ = Overflow::Shrink;
    bool wrap_ = false;
    bool balance_ = false;
    bool markup_ = true;
    bool gradient_ = false;

    int visibleCharacters_ = -1;
    float shift_ = 0;
    std::optional<StyledText> styled_;
    std::optional<TextLayout> laid_;
};

}  // namespace halcyra
