/*
 * Scrolls by moving the view's child nodes, so the offset is kept nowhere but in their positions.
 * WayToEnds measures from these how far they may still go, and Limited holds drags and glides to
 * that range. Releases, wheel steps and CenterOn only set a glide, which Update then works off
 * frame by frame; a snapping view turns them into a glide to a row. Each new glide replaces the
 * one before, and ScrollTo or a drag ends it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"

namespace halcyra {
namespace {

constexpr float kWheelStep = 90;
constexpr float kCoastStrength = 4;
constexpr float kArrivalDistance = 0.5f;
constexpr float kSmallestScale = 0.1f;
constexpr float kBarWidth = 4;
// Between the bar and the content that keeps clear of it.
constexpr float kBarGap = 4;
constexpr Color kBarTrack = Color::FromBytes(0, 0, 0, 90);
constexpr Color kBarThumb = Color::FromBytes(201, 168, 95, 170);

Mat4 LocalMatrix(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

// The room that a node's shown widgets take in its parent's space.
void AddBounds(const Node& node, const Mat4& toView, std::optional<Rect>& bounds) {
    if (!node.ActiveSelf() || node.Dying()) return;
    const Mat4 matrix = toView * LocalMatrix(node);
    if (const Ref<Widget> widget = node.Get<Widget>()) {
        const Rect rect = widget->ContentRect().Transformed(matrix);
        bounds = bounds.value_or(rect).Union(rect);
        // What lies inside a grid or panel is not added, as its own rectangle stands for it; a
        // long list nested in a panel does not lengthen this view.
        if (widget.As<Grid>() || widget.As<Panel>()) return;
    }
    for (Node* child : node.Children()) AddBounds(*child, matrix, bounds);
}

}  // namespace

HALCYRA_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Panel>();
    type.Field("direction", &ScrollView::direction_);
    type.Field("snap", &ScrollView::snaps_);
    type.Field("scrollBar", &ScrollView::showsScrollBar_);
    type.Field("springStrength", &ScrollView::springStrength_);
    type.Field("onCenter", &ScrollView::onCenter);
    type.Field("onRest", &ScrollView::onRest);
}

ScrollView::ScrollView() {
    SetClips(true);
    SetTouchable(true);
}

void ScrollView::ScrollTo(float share) {
    // A glide left running would carry the children away from the place asked for.
    glide_.reset();
    const Vec2 way = WayToEnds();
    // With 500 of content in a vertical view of 200, the way at the start is (0, 300), and a share
    // of 0.5 moves the children up by 150.
    MoveChildren(Lerp(way.x, way.y, share));
}

float ScrollView::ScrolledShare() const {
    const Vec2 way = WayToEnds();
    // Zero is where the children stand now: halfway along a way of 300 the ends are at -150 and
    // 150, which gives 0.5.
    return InverseLerp(way.x, way.y, 0);
}

void ScrollView::ScrollToOffset(float offset) {
    const Vec2 way = WayToEnds();
    ScrollTo(Fraction(offset, std::abs(way.y - way.x)));
}

void ScrollView::CenterOn(const Ref<Node>& descendant) {
    // The glide is set before the action fires, so a handler that scrolls elsewhere has the last
    // word.
    glide_ = Glide{Limited(WayToCenter(*descendant)), springStrength_, true};
    onCenter.Fire(GetNode(), descendant);
}

void ScrollView::Recenter() {
    CenterNearest(0);
}

void ScrollView::OnPress(const Pointer& pointer) {
    // A press halts a coasting list, but a snapping one goes on, so that it does not stop between
    // rows.
    if (!snaps_) glide_.reset();
    Panel::OnPress(pointer);
}

bool ScrollView::WantsDrag(Vec2 movement) {
    const Vec2 way = WayToEnds();
    // Equal ends mean that there is nothing to scroll. Otherwise the axis needs at least half of
    // the crosswise movement: 5 along and 10 across is taken, 4 and 10 is not.
    return way.x != way.y && 2 * std::abs(movement[Axis()]) >= std::abs(movement[1 - Axis()]);
}

void ScrollView::OnDragStart(const Pointer& /*pointer*/) {
    glide_.reset();
    isDragged_ = true;
    velocity_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // Brings the pointer's movement into the view's own units; the floor keeps a view scaled
    // almost to nothing from making it huge.
    const float movement = pointer.delta[Axis()] / std::max(GetNode().Scale()[Axis()], kSmallestScale);
    MoveChildren(Limited(movement));
    // Averages with the earlier speed to even out jerky frames, and skips a frame of no length,
    // which would divide by zero.
    if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, movement / Time::RealDelta(), 0.5f);
}

void ScrollView::OnDragEnd(const Pointer& /*pointer*/) {
    isDragged_ = false;
    // A glide that starts at speed v and fades with strength k covers v / k in all, so 800 a
    // second coasts for 200.
    const float coast = Limited(velocity_ / kCoastStrength);
    if (snaps_) {
        CenterNearest(coast);
    } else {
        glide_ = Glide{coast, kCoastStrength};
    }
}

bool ScrollView::OnWheel(float steps) {
    // What is left of a running glide is added, so quick steps pile up. A positive step moves
    // towards the start, which is to the right for a row and downwards for a column.
    const float movement = (glide_ ? glide_->remaining : 0) + steps * kWheelStep * (Axis() == 0 ? 1 : -1);
    if (snaps_) {
        CenterNearest(movement);
    } else {
        glide_ = Glide{Limited(movement), 2 * springStrength_};
    }
    return true;
}

float ScrollView::BarGutter() const {
    return showsScrollBar_ && !snaps_ && Axis() == 1 ? kBarWidth + kBarGap : 0;
}

float ScrollView::BarGutterFor(float contentHeight) const {
    // The same slack of 1 as in PaintOver, so that room is kept just when the bar is drawn.
    return contentHeight > Viewport().Size().y + 1 ? BarGutter() : 0;
}

void ScrollView::PaintOver(Painter& painter) {
    const Rect content = Content();
    const int axis = Axis();
    if (!showsScrollBar_ || snaps_ || content.Size()[axis] <= Viewport().Size()[axis] + 1) return;
    const auto shareOf = [&](Vec2 place) { return InverseLerp(content.min[axis], content.max[axis], place[axis]); };
    // For content from 0 to 400 and a viewport from 200 to 400 the shares are 0.5 and 1, which is
    // the upper half of a vertical track.
    PaintScrollBar(painter, LocalRect(), axis, {shareOf(Viewport().min), shareOf(Viewport().max)});
}

void ScrollView::Update() {
    // While the finger rests, the momentum drains away.
    if (isDragged_) velocity_ *= std::exp(-springStrength_ * Time::RealDelta());
    if (!glide_) return;
    // The share taken depends on the time passed, not on the frame rate: at strength 10, 0.1
    // seconds leave about 37 percent, in one step or in several.
    float step = glide_->remaining * (1 - std::exp(-glide_->strength * Time::RealDelta()));
    const bool arrives = std::abs(glide_->remaining - step) < kArrivalDistance;
    // The way left only ever shrinks by a factor, so the last bit is taken whole to come to an
    // end.
    if (arrives) step = glide_->remaining;
    glide_->remaining -= step;
    // Limited again, as the content may have changed since the glide began.
    MoveChildren(Limited(step));
    // The glide is cleared before `onRest` fires, so that one started by the handler is not wiped
    // out. Coasting and wheel glides end without the action.
    if (arrives && std::exchange(glide_, std::nullopt)->isCentering) onRest.Fire(GetNode());
}

Rect ScrollView::Content() const {
    std::optional<Rect> bounds;
    for (Node* child : GetNode().Children()) AddBounds(*child, Mat4(1), bounds);
    // An empty view counts as just filled, which leaves no way to scroll.
    return bounds.value_or(Viewport());
}

Vec2 ScrollView::WayToEnds() const {
    if (const std::vector<Ref<Node>> rows = snaps_ ? Rows() : std::vector<Ref<Node>>(); !rows.empty()) {
        // When snapping, the ends are where the first and last rows stand in the middle, even if
        // all of the content would fit.
        return {WayToCenter(*rows.front()), WayToCenter(*rows.back())};
    }
    const Rect content = Content();
    const Rect view = Viewport();
    const float excess = std::max(content.Size()[Axis()] - view.Size()[Axis()], 0.0f);
    const float toStart = Axis() == 0 ? view.min.x - content.min.x : view.max.y - content.max.y;
    // With y up, the end of a vertical list is reached by moving the children up, that of a
    // horizontal one by moving them left.
    return {toStart, toStart + (Axis() == 0 ? -excess : excess)};
}

float ScrollView::Limited(float movement) const {
    const Vec2 way = WayToEnds();
    // The end lies below the start in a horizontal view, and clamp needs its bounds in order.
    return std::clamp(movement, std::min(way.x, way.y), std::max(way.x, way.y));
}

void ScrollView::MoveChildren(float movement) {
    Vec3 shift(0);
    shift[Axis()] = movement;
    for (Node* child : GetNode().Children()) child->SetLocalPosition(child->LocalPosition() + shift);
}

// The children of the view's grid, or else its own.
std::vector<Ref<Node>> ScrollView::Rows() const {
    const Ref<Grid> grid = GetNode().GetInTree<Grid>(Node::Search::All);
    std::vector<Ref<Node>> rows = (grid ? grid->GetNode() : GetNode()).ChildList();
    std::erase_if(rows, [](const Ref<Node>& row) { return !row->ActiveSelf() || row->Dying(); });
    return rows;
}

// Local positions are added up because a view that is still popping up has no usable world scale.
float ScrollView::WayToCenter(const Node& node) const {
    Vec4 place(0, 0, 0, 1);
    // Stops short of the view's own matrix, so that the place is in the view's space, like
    // Viewport.
    for (const Node* step = &node; step && step != &GetNode(); step = step->Parent().Get()) {
        place = LocalMatrix(*step) * place;
    }
    return Viewport().Center()[Axis()] - place[Axis()];
}

void ScrollView::CenterNearest(float lead) {
    const std::vector<Ref<Node>> rows = Rows();
    if (rows.empty()) return;
    // Picks the row whose way to the middle is closest to `lead`: with ways of -100, 0 and 100, a
    // lead of 70 picks the last. On a tie the earlier row wins.
    CenterOn(std::ranges::min(rows, {}, [&](const Ref<Node>& row) { return std::abs(WayToCenter(*row) - lead); }));
}

void PaintScrollBar(Painter& painter, const Rect& area, int axis, Vec2 shown) {
    const Rect track = axis == 0 ? Rect{area.min, {area.max.x, area.min.y + kBarWidth}}
                                 : Rect{{area.max.x - kBarWidth, area.min.y}, area.max};
    // Starts as the whole track, so that only the ends along the axis need setting and the
    // thickness stays the same.
    Rect thumb = track;
    thumb.min[axis] = Lerp(track.min[axis], track.max[axis], shown.x);
    thumb.max[axis] = Lerp(track.min[axis], track.max[axis], shown.y);
    // The track goes first, as the thumb is painted over it.
    PaintSolid(painter, track, kBarTrack);
    PaintSolid(painter, thumb, kBarThumb);
}

}  // namespace halcyra
