/*
 * Joins a widget's layout rules, touch area and paint state to its node. Setting a size changes
 * both the rule and the present size, and Layout then passes the new size on to the children.
 * FullScreen uses the same path to follow the window.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"

namespace halcyra {

HALCYRA_COMPONENT(Widget);
HALCYRA_COMPONENT(FullScreen);

void Widget::Describe(Type<Widget>& type) {
    type.Field("width", &Widget::rules_, &LayoutRules::width);
    type.Field("height", &Widget::rules_, &LayoutRules::height);
    type.Field("anchor", &Widget::rules_, &LayoutRules::anchor);
    type.Field("pivot", &Widget::rules_, &LayoutRules::pivot);
    type.Field("margin", &Widget::rules_, &LayoutRules::margin);
    type.Field("offset", &Widget::rules_, &LayoutRules::offset);
    type.Field("positioned", &Widget::rules_, &LayoutRules::positioned);
    type.Field("flow", &Widget::rules_, &LayoutRules::flow);
    type.Field("align", &Widget::rules_, &LayoutRules::align);
    type.Field("padding", &Widget::rules_, &LayoutRules::padding);
    type.Field("gap", &Widget::rules_, &LayoutRules::gap);
    type.Field("heldAt", &Widget::rules_, &LayoutRules::heldAt).Internal();
    type.Field("size", &Widget::size_).Internal();
    type.Field("color", &Widget::color_);
    type.Field("alpha", &Widget::alpha_);
    type.Field("grey", &Widget::grey_);
    type.Field("depth", &Widget::depth_);
    type.Field("touchable", &Widget::touchable_);
    type.Field("touchMargin", &Widget::touchMargin_);
    type.Field("onClick", &Widget::onClick);
    type.Field("onPress", &Widget::onPress);
    type.Field("onRelease", &Widget::onRelease);
}

void Widget::SetSize(Vec2 size) {
    // The rule has to become fixed as well, or the next Refit would put the natural size back.
    rules_.width = {SizeRule::Kind::Fixed, size.x};
    rules_.height = {SizeRule::Kind::Fixed, size.y};
    Layout().Resize(*this, size);
}

void Widget::SetWidth(float width) {
    rules_.width = {SizeRule::Kind::Fixed, width};
    Layout().Resize(*this, {width, size_.y});
}

void Widget::SetHeight(float height) {
    rules_.height = {SizeRule::Kind::Fixed, height};
    Layout().Resize(*this, {size_.x, height});
}

void Widget::Reflow() {
    Layout(Layout::Hidden::AreLeftOut).Rearrange(*this);
}

Vec2 Widget::Pivot() const {
    return rules_.pivot.Or(Vec2(0.5f));
}

Rect Widget::WorldRect() const {
    return LocalRect().Transformed(GetNode().WorldMatrix());
}

bool Widget::Touches(Vec2 position) const {
    // The margin is in the node's own units, so it scales with the node. A centered widget 100
    // wide with a margin of 10 takes touches from -60 to 60.
    return Rect{LocalRect().min - touchMargin_, LocalRect().max + touchMargin_}.Contains(ToLocal(position));
}

void Widget::OnPress(const Pointer& /*pointer*/) {
    onPress.Fire(GetNode());
}

void Widget::OnRelease(const Pointer& /*pointer*/) {
    onRelease.Fire(GetNode());
}

void Widget::OnTap(const Pointer& /*pointer*/) {
    onClick.Fire(GetNode());
}

void Widget::Restyle(PaintState& state) const {
    // Alphas multiply on the way down, so 0.5 within 0.5 paints at 0.25. Grey is only ever added:
    // a child cannot undo its parent's.
    state.alpha *= alpha_;
    state.grey = state.grey || grey_;
}

void Widget::OnBuilt() {
    const Ref<Node> parent = GetNode().Parent();
    // Only a widget with no widget directly above it starts a layout here.
    if (!parent || !parent->Get<Widget>()) Layout().ArrangeTop(*this);
}

void Widget::FitContent() {
    // Clears fixed rules first, since Refit leaves alone an axis that is not of the Fit kind.
    rules_.width = rules_.height = {};
    Refit();
}

void Widget::Refit() {
    const bool fitsWidth = rules_.width.kind == SizeRule::Kind::Fit;
    const bool fitsHeight = rules_.height.kind == SizeRule::Kind::Fit;
    if (!fitsWidth && !fitsHeight) return;
    // A width that is already settled is passed on, so that content such as wrapped text can work
    // out its height from it. Content without a natural size keeps the present one.
    const Vec2 natural = NaturalSize(fitsWidth ? -1 : size_.x).value_or(size_);
    Layout().Resize(*this, {fitsWidth ? natural.x : size_.x, fitsHeight ? natural.y : size_.y});
}

Vec2 Widget::ToLocal(Vec2 layoutPosition) const {
    const Mat4 world = GetNode().WorldMatrix();
    const glm::mat2 plane(world);
    // A flattened matrix has no inverse. The infinite place lies in no rectangle, so Touches
    // answers false.
    return glm::determinant(plane) != 0 ? glm::inverse(plane) * (layoutPosition - Vec2(world[3])) : Vec2(INFINITY);
}

void FullScreen::Describe(Type<FullScreen>& type) {
    type.Base<Widget>();
    type.Field("centered", &FullScreen::centered_);
}

// A popup that is scaled down, for good or while it opens, still has to cover the window.
void FullScreen::Update() {
    constexpr float kSmallestScale = 0.05f;
    const Mat4 world = GetNode().WorldMatrix();
    // The floor avoids a division by zero and limits the size to 20 times the window. At scale 0.5
    // the widget becomes twice the window's size, which covers it exactly once scaled.
    const Vec2 scale = glm::max(Vec2(Length(world[0]), Length(world[1])), kSmallestScale);
    SetSize(Canvas::Area().Size() / scale);
    // The node is left where it is while either axis is at or below the smallest scale.
    const bool isOffCenter = Vec2(world[3]) != Vec2(0) && scale.x > kSmallestScale && scale.y > kSmallestScale;
    if (centered_ && isOffCenter) GetNode().SetPosition(kZero);
}

}  // namespace halcyra
