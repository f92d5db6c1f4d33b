/*
 * Keeps a limited number of paragraphs and shows them as one text that scrolls by lines. Add and
 * Clear change the paragraphs and call Rebuild, and ReadText joins them with line feeds. The
 * scroll position linesBack_ counts back from the last line, so at 0 the newest text shows.
 * ShownLines turns it into a range of lines.
 */
#include "engine/ui/text_list.h"

#include <algorithm>

#include "base/text.h"
#include "engine/ui/scroll_view.h"

namespace halcyra {
namespace {

constexpr float kLinesPerWheelStep = 2;

void Append(StyledText& text, const StyledText& more) {
    for (StyledCharacter character : more.characters) {
        // Shifts the index past the entries already there: with two links in `text`, link 0 of
        // `more` becomes 2. The lists must be joined only afterwards, or the shift would be too
        // large.
        if (character.link != StyledCharacter::kNone) character.link += static_cast<int>(text.links.size());
        if (character.sprite != StyledCharacter::kNone) character.sprite += static_cast<int>(text.sprites.size());
        text.characters.push_back(character);
    }
    text.links.insert(text.links.end(), more.links.begin(), more.links.end());
    text.sprites.insert(text.sprites.end(), more.sprites.begin(), more.sprites.end());
}

}  // namespace

HALCYRA_COMPONENT(TextList);

void TextList::Describe(Type<TextList>& type) {
    type.Base<Label>();
    type.Field("limit", &TextList::limit_);
    type.Field("scrollBar", &TextList::showsScrollBar_);
}

void TextList::Add(std::string_view paragraph) {
    TakeWrittenLines();
    // The check for emptiness matters when the limit is 0 or less: the new paragraph is still
    // kept.
    if (!paragraphs_.empty() && std::ssize(paragraphs_) >= limit_) paragraphs_.pop_front();
    paragraphs_.emplace_back(paragraph);
    Rebuild();
}

void TextList::Clear() {
    // The written text must go as well, since ReadText falls back on it when there are no
    // paragraphs.
    SetText("");
    paragraphs_.clear();
    linesBack_ = 0;
    Rebuild();
}

void TextList::OnDrag(const Pointer& pointer) {
    ScrollBack(-pointer.delta.y / LineHeight());
}

bool TextList::OnWheel(float steps) {
    ScrollBack(steps * kLinesPerWheelStep);
    return Overflows();
}

void TextList::PaintOver(Painter& painter) {
    const auto [first, end] = ShownLines();
    if (showsScrollBar_ && Overflows()) {
        PaintScrollBar(painter, LocalRect(), 1, 1.0f - Vec2(end, first) / static_cast<float>(LineCount()));
    }
}

void TextList::Rebuild() {
    TextChanged();
}

StyledText TextList::ReadText() const {
    if (paragraphs_.empty()) return Label::ReadText();
    StyledText text;
    for (const std::string& paragraph : paragraphs_) {
        // Compares addresses, so a later paragraph with the same words as the first still gets its
        // line feed.
        if (&paragraph != &paragraphs_.front()) text.characters.push_back({.code = U'\n'});
        Append(text, InterpretsMarkup() ? ParseMarkup(paragraph) : WithoutMarkup(paragraph));
    }
    return text;
}

std::pair<size_t, size_t> TextList::ShownLines() {
    const size_t fitting = Label::ShownLines().second;
    const size_t hidden = LineCount() - fitting;
    const size_t first = hidden - std::min(static_cast<size_t>(linesBack_), hidden);
    return {first, first + fitting};
}

// The text that a template gives the list is its first lines, which the limit then counts as any other.
void TextList::TakeWrittenLines() {
    if (Text().empty()) return;
    for (const std::string& line : Split(Text(), '\n')) paragraphs_.push_back(line);
    SetText("");
    while (std::ssize(paragraphs_) > std::max(limit_, 1)) paragraphs_.pop_front();
}

void TextList::ScrollBack(float lines) {
    const size_t hidden = LineCount() - Label::ShownLines().second;
    // The fraction is kept, so that small drags add up to a line.
    linesBack_ = std::clamp(linesBack_ + lines, 0.0f, static_cast<float>(hidden));
}

}  // namespace halcyra
