// A label that holds a log of paragraphs. When they are more than fit it shows the newest, and scrolls back by
// wheel or drag; without a height it grows, for use inside a scroll view. A text set in a template gives its first
// lines.
#pragma once

#include <deque>
#include <utility>

#include "engine/ui/label.h"

namespace halcyra {

class TextList : public Label {
public:
    static void Describe(Type<TextList>& type);
    TextList() { SetWrapping(true, Overflow::Cut); }

    // At the bottom; the top paragraph goes when the list holds its limit. Markup ends with its paragraph.
    void Add(std::string_view paragraph);
    void Clear();
    int Limit() const { return limit_; }
    const std::deque<std::string>& Paragraphs() const { return paragraphs_; }
    void SetShowsScrollBar(bool shows) { showsScrollBar_ = shows; }

    bool WantsDrag(Vec2 /*movement*/) override { return Overflows(); }
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float steps) override;
    void PaintOver(Painter& painter) override;

protected:
    // A subclass that changes the paragraphs calls `Rebuild` for the change to show.
    std::deque<std::string>& EditParagraphs() { return paragraphs_; }
    void Rebuild();

    StyledText ReadText() const override;
    std::pair<size_t, size_t> ShownLines() override;

private:
    bool Overflows() { return std::cmp_less(Label::ShownLines().second, LineCount()); }
    void ScrollBack(float lines);
    void TakeWrittenLines();

    int limit_ = 100;
    bool showsScrollBar_ = true;
    std::deque<std::string> paragraphs_;
    float linesBack_ = 0;
};

}  // namespace halcyra
