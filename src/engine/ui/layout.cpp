/*
 * Turns size rules into sizes and places by measuring first and placing afterwards. Measure works
 * down through MeasureChildren and MeasureFlow to size a fitting widget from what it holds.
 * Arrange then stores the size and puts the children in place, mostly through Place, which calls
 * Arrange again one level down. Place also records in `heldAt` the point it held the widget by;
 * Rearrange and Resize read it later to keep to that point. A negative length means unknown room
 * in all the measuring, so a known one must never drop below zero.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace halcyra {
namespace {

constexpr Vec2 kMiddle(0.5f);
constexpr float kUnknown = -1;

int MainAxis(const LayoutRules& rules) {
    return rules.flow == Flow::Row ? 0 : 1;
}

bool Fills(const LayoutRules& rules, int axis) {
    return rules.Along(axis).kind == SizeRule::Kind::Fill;
}

bool Flows(const LayoutRules& child, const LayoutRules& parent) {
    return parent.flow != Flow::None && !child.anchor.isSet && !child.positioned;
}

// Room that is not known stays so.
Vec2 Less(Vec2 room, const Insets& insets) {
    // Stops at zero because a negative result would read as unknown: a room of 10 less insets of
    // 30 is 0, not -20.
    const Vec2 left = glm::max(room - insets.Total(), 0.0f);
    return {room.x < 0 ? kUnknown : left.x, room.y < 0 ? kUnknown : left.y};
}

// The size of children that stand one after the other.
Vec2 Span(const std::vector<Vec2>& sizes, const LayoutRules& rules) {
    const int main = MainAxis(rules);
    Vec2 span(0);
    for (const Vec2& size : sizes) {
        span[main] += size[main] + rules.gap[main];
        span[1 - main] = std::max(span[1 - main], size[1 - main]);
    }
    // The loop adds a gap after every child, so the last one is taken back: 30 and 50 with a gap
    // of 10 make 100, then 90. An empty list has no gap to take back.
    if (!sizes.empty()) span[main] -= rules.gap[main];
    return span;
}

}  // namespace

void Layout::ArrangeTop(Widget& widget) const {
    const LayoutRules& rules = widget.rules_;
    const Vec2 size = Measure(widget, Less(kLayoutSize, rules.margin));
    if (rules.anchor.isSet) {
        // The cell is the whole layout around its middle, from (-640, -360) to (640, 360).
        Place(widget, size, {-kLayoutSize / 2.0f, kLayoutSize / 2.0f}, rules.anchor.share);
    } else {
        Arrange(widget, size);
    }
}

void Layout::Rearrange(Widget& widget) const {
    const Rect before = widget.LocalRect();
    // With its present size as the room, a widget that fills keeps its length, since Measure hands
    // that room straight back.
    Arrange(widget, Measure(widget, widget.size_));
    // The edge that the widget was placed by stays where it was.
    const Vec2 share = widget.rules_.heldAt.Or(widget.Pivot());
    Node& node = widget.GetNode();
    // If the held left edge went from -50 to -70 as the widget grew, the node moves right by 20
    // and the edge is back in its place.
    node.SetLocalPosition(node.LocalPosition() + Vec3(before.At(share) - widget.LocalRect().At(share), 0));
}

void Layout::Resize(Widget& widget, Vec2 size) const {
    if (size == widget.size_) return;
    const Rect before = widget.LocalRect();
    widget.size_ = size;
    const Rect after = widget.LocalRect();

    for (Widget* child : ChildrenOf(widget)) {
        const LayoutRules& rules = child->rules_;
        // Children in the flow are placed afresh by ArrangeFlow below, and those without a held
        // point have no edge to follow.
        if (!rules.heldAt.isSet || Flows(rules, widget.rules_)) continue;
        // The two flags become 1 or 0, so a child stretches only along the axes that it fills.
        const Vec2 stretch = (after.Size() - before.Size()) * Vec2(Fills(rules, 0), Fills(rules, 1));
        const Vec2 share = rules.heldAt.share;
        // The held point moves with the parent's, and the pivot moves within the stretched child.
        // If a parent grows from -100..100 to -150..150, a child held at the left with its pivot
        // in the middle shifts by -50 + 100 * 0.5 = 0.
        const Vec2 shift = after.At(share) - before.At(share) + stretch * (child->Pivot() - share);
        child->GetNode().SetLocalPosition(child->GetNode().LocalPosition() + Vec3(shift, 0));
        Resize(*child, child->size_ + stretch);
    }
    ArrangeFlow(widget, after.Inset(widget.rules_.padding));
    widget.OnLaidOut();
}

std::vector<Widget*> Layout::ChildrenOf(const Widget& widget) const {
    std::vector<Widget*> children;
    for (Node* node : widget.GetNode().Children()) {
        const Ref<Widget> child = node->Get<Widget>();
        // Only direct children count: a node without a widget is passed over together with the
        // widgets below it.
        if (child && !node->Dying() && (node->ActiveSelf() || hidden_ == Hidden::TakeRoom)) children.push_back(&*child);
    }
    return children;
}

std::vector<Widget*> Layout::FlowOf(const Widget& widget) const {
    std::vector<Widget*> flow = ChildrenOf(widget);
    std::erase_if(flow, [&](const Widget* child) { return !Flows(child->rules_, widget.rules_); });
    return flow;
}

// Fixed axes take their length and filling axes the room. An axis that is still negative after
// that, because it fits or fills unknown room, gets the size of the content.
Vec2 Layout::Measure(Widget& widget, Vec2 room) const {
    const LayoutRules& rules = widget.rules_;
    Vec2 size(kUnknown);
    for (const int axis : {0, 1}) {
        if (rules.Along(axis).kind == SizeRule::Kind::Fixed) size[axis] = rules.Along(axis).length;
        if (Fills(rules, axis)) size[axis] = room[axis];
    }
    if (size.x >= 0 && size.y >= 0) return size;

    const std::optional<Vec2> natural = widget.NaturalSize(size.x);
    const Vec2 content =
        natural ? *natural : MeasureChildren(widget, Less(size, rules.padding)) + rules.padding.Total();
    return {size.x < 0 ? content.x : size.x, size.y < 0 ? content.y : size.y};
}

Vec2 Layout::MeasureChildren(Widget& widget, Vec2 inner) const {
    // With a flow, anchored and positioned children add nothing to the size; without one, the
    // largest child with its margin decides.
    if (widget.rules_.flow != Flow::None) return Span(MeasureFlow(widget, FlowOf(widget), inner), widget.rules_);
    Vec2 largest(0);
    for (Widget* child : ChildrenOf(widget)) {
        const Insets& margin = child->rules_.margin;
        largest = glm::max(largest, Measure(*child, Less(inner, margin)) + margin.Total());
    }
    return largest;
}

// The sizes include the margins. Children that fill along the flow share what the others leave.
std::vector<Vec2> Layout::MeasureFlow(const Widget& widget, const std::vector<Widget*>& flow, Vec2 inner) const {
    const int main = MainAxis(widget.rules_);
    const auto measure = [&](Widget& child, float along) {
        Vec2 room = inner;
        room[main] = along;
        return Measure(child, Less(room, child.rules_.margin)) + child.rules_.margin.Total();
    };
    // When the room along the flow is unknown there is nothing to share, so filling children are
    // measured by their content like the others.
    const auto shares = [&](const Widget* child) { return inner[main] >= 0 && Fills(child->rules_, main); };

    std::vector<Vec2> sizes;
    sizes.reserve(flow.size());
    // Sharers stand in with zero at first, so that Span counts the gaps around them but no length.
    for (Widget* child : flow) sizes.push_back(shares(child) ? Vec2(0) : measure(*child, kUnknown));
    // In a room of 300 with gaps of 10, a child of 100 and two sharers span 120, which leaves 180,
    // or 90 for each sharer with its margin.
    const float left = std::max(inner[main] - Span(sizes, widget.rules_)[main], 0.0f);
    const auto sharers = static_cast<float>(std::ranges::count_if(flow, shares));
    for (size_t i = 0; i < flow.size(); ++i) {
        if (shares(flow[i])) sizes[i] = measure(*flow[i], left / sharers);
    }
    return sizes;
}

void Layout::Arrange(Widget& widget, Vec2 size) const {
    // The size has to be stored before LocalRect is read, as the children are placed within it.
    widget.size_ = size;
    const LayoutRules& rules = widget.rules_;
    const Rect inner = widget.LocalRect().Inset(rules.padding);
    // Only the flow leaves hidden children out: one held at a point of its box is placed there too, so that it shows
    // in its place.
    for (Widget* child : Layout(Hidden::TakeRoom).ChildrenOf(widget)) {
        if (Flows(child->rules_, rules)) continue;
        // Padding wider than the widget makes the inner size negative, which Measure would take
        // for unknown room.
        const Vec2 childSize = Measure(*child, Less(glm::max(inner.Size(), 0.0f), child->rules_.margin));
        // These children get a size and have their own children arranged, but their position is
        // left as it is.
        if (child->rules_.positioned || widget.PlacesChildren()) {
            Arrange(*child, childSize);
        } else {
            Place(*child, childSize, inner, child->rules_.anchor.Or(rules.align.Or(kMiddle)));
        }
    }
    ArrangeFlow(widget, inner);
    // Runs once the children have their places, which ScrollView needs: its override measures them
    // to scroll to the start.
    widget.OnLaidOut();
}

void Layout::ArrangeFlow(const Widget& widget, const Rect& inner) const {
    const LayoutRules& rules = widget.rules_;
    const std::vector<Widget*> flow = FlowOf(widget);
    const std::vector<Vec2> sizes = MeasureFlow(widget, flow, glm::max(inner.Size(), 0.0f));
    const Vec2 align = rules.align.Or(kMiddle);
    const Vec2 span = Span(sizes, rules);
    const bool isRow = rules.flow == Flow::Row;

    // Starts at the left end of a row or the top of a column. For a span of 100 in a room of
    // 0..300, aligned to the middle, a row starts at 150 - 50 = 100 and a column at 150 + 50 =
    // 200, going down.
    Vec2 pen = inner.At(align) + span * (Vec2(0, 1) - align);
    for (size_t i = 0; i < flow.size(); ++i) {
        Widget& child = *flow[i];
        // The margin comes off here because Place takes it off the cell as well.
        const Vec2 size = sizes[i] - child.rules_.margin.Total();
        if (isRow) {
            Place(child, size, {{pen.x, inner.min.y}, {pen.x + sizes[i].x, inner.max.y}}, {0, align.y});
            pen.x += sizes[i].x + rules.gap.x;
        } else {
            // What grows with its content grows downwards.
            const float heldAt = child.rules_.height.kind == SizeRule::Kind::Fit ? 1 : kMiddle.y;
            // The cell is just as tall as the child with its margin, so `heldAt` does not change
            // where the child lands now, only which point Rearrange keeps still later.
            Place(child, size, {{inner.min.x, pen.y - sizes[i].y}, {inner.max.x, pen.y}}, {align.x, heldAt});
            pen.y -= sizes[i].y + rules.gap.y;
        }
    }
}

void Layout::Place(Widget& widget, Vec2 size, const Rect& cell, Vec2 share) const {
    widget.rules_.heldAt = {true, share};
    // Lays the widget's point at `share` on the same point of the cell. At the right edge of a
    // cell 0..200, a width of 50 with a middle pivot gives 200 + 50 * (0.5 - 1) = 175, so the
    // widget ends at 200.
    const Vec2 origin = cell.Inset(widget.rules_.margin).At(share) + size * (widget.Pivot() - share);
    widget.GetNode().SetLocalPosition(Vec3(origin + widget.rules_.offset, 0));
    Arrange(widget, size);
}

std::optional<Anchor> TextForm<Anchor>::Parse(std::string_view text) {
    constexpr std::string_view kNames[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                           "right",       "top-left", "top",          "top-right"};
    const auto index = std::ranges::find(kNames, text) - std::begin(kNames);
    if (index == std::ssize(kNames)) return std::nullopt;
    // The names run in rows of three from the bottom up: "top" has index 7, column 1 and row 2,
    // which halved is (0.5, 1).
    return Anchor{true, Vec2(index % 3, index / 3) / 2.0f};
}

std::optional<SizeRule> TextForm<SizeRule>::Parse(std::string_view text) {
    if (text == "fit") return SizeRule{SizeRule::Kind::Fit};
    if (text == "fill") return SizeRule{SizeRule::Kind::Fill};
    const std::optional<float> length = ParseNumber<float>(text);
    // A negative length would pass for an unknown one in Measure; zero is allowed.
    if (!length || *length < 0) return std::nullopt;
    return SizeRule{SizeRule::Kind::Fixed, *length};
}

}  // namespace halcyra
