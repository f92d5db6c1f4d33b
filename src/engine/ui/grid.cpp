#include "engine/ui/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"

namespace halcyra {
namespace {

Rect RectOf(const Node& node) {
    const Ref<Widget> widget = node.Get<Widget>();
    return widget ? widget->LocalRect() : Rect{};
}

}  // namespace

HALCYRA_COMPONENT(Grid);

void Grid::Describe(Type<Grid>& type) {
    type.Base<Widget>();
    type.Field("cell", &Grid::cell_);
    type.Field("columns", &Grid::columns_);
    type.Field("rows", &Grid::rows_);
    type.Field("sorted", &Grid::sorted_);
    type.Field("fit", &Grid::fit_);
    type.Field("centreLastLine", &Grid::centreLastLine_);
    type.Field("block", &Grid::block_).Internal();
}

void Grid::Reposition() {
    const Ref<ScrollView> view = ParentView();
    // The bar of a list takes its room only when the list is long enough to draw it.
    const float gutter = view ? view->BarGutterFor(BlockOf(Seats(LineGap())).Size().y + Rules().padding.Total().y) : 0;
    FitChildren(gutter);
    const std::vector<Seat> seats = Seats(LineGap());
    const Rect block = BlockOf(seats);
    const Rect inner = LocalRect().Inset(Rules().padding);
    // A block that is too large starts at the top left, where a scroll view starts.
    Vec2 align = Rules().align.Or({0, 1});
    const bool isLeftAligned = align.x == 0;
    if (view) {
        if (block.Size().x > inner.Size().x) align.x = 0;
        if (block.Size().y > inner.Size().y) align.y = 1;
    }
    Vec2 shift = inner.At(align) - block.At(align);
    // The lines of a grid of several columns in a list stand in the middle of the view, as far as the bar leaves room,
    // so that no bare band is left on one side; a short last line still starts under the first column. A list of
    // single rows keeps its own alignment.
    const float spare = inner.Size().x - LineWidth(seats);
    if (view && isLeftAligned && LineWidth(seats) > 0 && spare > gutter) {
        shift.x = inner.min.x + std::min(std::floor(spare / 2), spare - gutter) - block.min.x;
    }
    // Whatever its alignment, a block that fits beside the bar keeps clear of it.
    const float overBar = block.max.x + shift.x - (inner.max.x - gutter);
    if (view && gutter > 0 && overBar > 0 && block.Size().x <= inner.Size().x - gutter) shift.x -= overBar;
    for (const Seat& seat : seats) {
        seat.node->SetLocalPosition(Vec3(shift + seat.cell.Center() - RectOf(*seat.node).Center(), 0));
    }
    const Insets& padding = Rules().padding;
    block_ = {block.min + shift - Vec2(padding.left, padding.bottom),
              block.max + shift + Vec2(padding.right, padding.top)};
}

void Grid::RepositionAndRewind() {
    Reposition();
    if (const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>()) view->ResetPosition();
}

std::optional<Vec2> Grid::NaturalSize(float /*width*/) {
    for (Node* child : GetNode().Children()) {
        if (const Ref<Widget> widget = child->Get<Widget>()) Layout().ArrangeTop(*widget);
    }
    return BlockOf(Seats(LineGap())).Size() + Rules().padding.Total();
}

Ref<ScrollView> Grid::ParentView() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->Get<ScrollView>() : nullptr;
}

float Grid::LineWidth(const std::vector<Seat>& seats) const {
    if (columns_ <= 1 || rows_ > 0 || seats.empty()) return 0;
    float cell = cell_.x;
    if (cell <= 0) {
        for (const Seat& seat : seats) cell = std::max(cell, seat.cell.Size().x);
    }
    return cell * float(columns_) + Rules().gap.x * float(columns_ - 1);
}

void Grid::FitChildren(float gutter) {
    if (!fit_ || columns_ <= 0 || rows_ > 0) return;
    const float room = LocalRect().Inset(Rules().padding).Size().x - Rules().gap.x * float(columns_ - 1) - gutter;
    const float width = std::floor(room / float(columns_));
    if (width <= 0) return;
    for (Node* child : GetNode().Children()) {
        const Ref<Widget> widget = child->Get<Widget>();
        if (widget && child->ActiveSelf() && !child->Dying() && widget->LocalRect().Size().x != width) {
            widget->SetWidth(width);
        }
    }
}

// Lines that overrun the view by no more than half the room between them close up until they fit, so that the last one
// shows whole: cut by a few pixels, with next to nothing to scroll and a thumb that fills its track, it looks broken.
// A list that runs on further keeps its gap and scrolls.
float Grid::LineGap() const {
    if (lineGap_) return *lineGap_;
    const int across = rows_ > 0 ? 0 : 1;
    const float gap = Rules().gap[across];
    const Ref<ScrollView> view = ParentView();
    const int lineLength = rows_ > 0 ? rows_ : columns_;
    if (!view || view->Axis() != across || lineLength <= 0 || gap <= 0) return gap;
    const std::vector<Seat> seats = Seats(gap);
    const int gaps = (int(std::ssize(seats)) + lineLength - 1) / lineLength - 1;
    const float room = view->Viewport().Size()[across] - Rules().padding.Total()[across];
    const float overrun = BlockOf(seats).Size()[across] - room;
    if (gaps <= 0 || overrun <= 0 || overrun > gap * float(gaps) / 2) return gap;
    return gap - std::ceil(overrun / float(gaps));
}

std::vector<Grid::Seat> Grid::Seats(float lineGap) const {
    std::vector<Seat> seats;
    for (Node* child : GetNode().Children()) {
        if (child->ActiveSelf() && !child->Dying()) seats.push_back({child, {}});
    }
    if (sorted_) std::ranges::stable_sort(seats, {}, [](const Seat& seat) { return seat.node->Name(); });

    const int along = rows_ > 0 ? 1 : 0;
    const int across = 1 - along;
    const int lineLength = rows_ > 0 ? rows_ : columns_;
    Vec2 pen(0);
    float thickness = 0;
    for (int i = 0; i < std::ssize(seats); ++i) {
        if (lineLength > 0 && i > 0 && i % lineLength == 0) {
            pen[along] = 0;
            pen[across] += std::exchange(thickness, 0) + lineGap;
        }
        const Vec2 own = RectOf(*seats[i].node).Size();
        const Vec2 size(cell_.x > 0 ? cell_.x : own.x, cell_.y > 0 ? cell_.y : own.y);
        seats[i].cell = {{pen.x, -pen.y - size.y}, {pen.x + size.x, -pen.y}};
        pen[along] += size[along] + Rules().gap[along];
        thickness = std::max(thickness, size[across]);
    }
    const auto inLastLine = lineLength > 0 ? static_cast<ptrdiff_t>(std::ssize(seats) % lineLength) : 0;
    if (centreLastLine_ && rows_ <= 0 && inLastLine != 0 && std::ssize(seats) > lineLength) {
        const auto lineEnd = [&](ptrdiff_t last) { return seats[static_cast<size_t>(last)].cell.max.x; };
        const Vec2 shift(std::floor((lineEnd(lineLength - 1) - lineEnd(std::ssize(seats) - 1)) / 2), 0);
        for (auto i = std::ssize(seats) - inLastLine; i < std::ssize(seats); ++i) {
            Rect& cell = seats[static_cast<size_t>(i)].cell;
            cell = {cell.min + shift, cell.max + shift};
        }
    }
    return seats;
}

Rect Grid::BlockOf(const std::vector<Seat>& seats) {
    Rect block;
    for (const Seat& seat : seats) block = block.Union(seat.cell);
    return block;
}

}  // namespace halcyra
