// Gives widgets their sizes and places from the rules in their template.
#pragma once

#include <vector>

#include "base/describe.h"
#include "engine/ui/rect.h"

namespace halcyra {

class Node;
class Widget;

// Screens are laid out for this size, with the origin in the middle and y up, and are scaled to the window.
inline constexpr Vec2 kLayoutSize{1280, 720};

// One of nine points of a rectangle, or none. As text: "top-left", "top", "center", "right" and so on.
struct Anchor {
    Vec2 Or(Vec2 otherwise) const { return isSet ? share : otherwise; }

    bool isSet = false;
    Vec2 share{0.5f};
};

// A width or a height. As text: a number, "fit" (the content) or "fill" (the room that the parent has left).
struct SizeRule {
    enum class Kind { Fit, Fixed, Fill };

    Kind kind = Kind::Fit;
    float length = 0;
};

enum class Flow { None, Row, Column };

struct LayoutRules {
    const SizeRule& Along(int axis) const { return axis == 0 ? width : height; }

    // The widget within its parent. An anchor takes it out of the parent's row or column.
    SizeRule width;
    SizeRule height;
    Anchor anchor;
    Anchor pivot;
    Insets margin;
    Vec2 offset{0};
    bool positioned = false;  // The node has a position of its own, which is left alone.

    // Its children, or its text, within it.
    Flow flow = Flow::None;
    Anchor align;
    Insets padding;
    Vec2 gap{0};

    // The point of the parent that the widget was placed by, if it has been.
    Anchor heldAt;
};

class Layout {
public:
    enum class Hidden { TakeRoom, AreLeftOut };

    explicit Layout(Hidden hidden = Hidden::TakeRoom) : hidden_(hidden) {}

    // For a widget without a parent widget, which has the whole layout to lie in.
    void ArrangeTop(Widget& widget) const;
    // Lays out all below the widget, whose own size changes only along axes that fit.
    void Rearrange(Widget& widget) const;
    // Moves and stretches the children by as much as the edges they hold on to have moved.
    void Resize(Widget& widget, Vec2 size) const;

private:
    std::vector<Widget*> ChildrenOf(const Widget& widget) const;
    std::vector<Widget*> FlowOf(const Widget& widget) const;

    // A negative `room` is not known yet. Neither the room nor the result includes the margin.
    Vec2 Measure(Widget& widget, Vec2 room) const;
    Vec2 MeasureChildren(Widget& widget, Vec2 inner) const;
    std::vector<Vec2> MeasureFlow(const Widget& widget, const std::vector<Widget*>& flow, Vec2 inner) const;

    void Arrange(Widget& widget, Vec2 size) const;
    void ArrangeFlow(const Widget& widget, const Rect& inner) const;
    void Place(Widget& widget, Vec2 size, const Rect& cell, Vec2 share) const;

    Hidden hidden_;
};

template <>
struct TextForm<Anchor> {
    static std::optional<Anchor> Parse(std::string_view text);
};

template <>
struct TextForm<SizeRule> {
    static std::optional<SizeRule> Parse(std::string_view text);
};

}  // namespace halcyra
