// A clipping panel that moves its children along one axis, by drag, by wheel or on request.
#pragma once

#include "engine/ui/panel.h"

namespace halcyra {

class ScrollView : public Panel {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Type<ScrollView>& type);
    ScrollView();

    // To the top, or to the left end.
    void ResetPosition() { ScrollTo(0); }
    // From 0 at the start to 1 at the end.
    void ScrollTo(float share);
    float ScrolledShare() const;
    // To a distance from the start, as far as the content goes.
    void ScrollToOffset(float offset);

    // Glides until a descendant lies in the middle.
    void CenterOn(const Ref<Node>& descendant);
    // The same for the row that is nearest to the middle. A view with `snap` set does so after every drag.
    void Recenter();
    // The room at the right edge that the bar of a vertical list takes; a grid that fits its columns to the view
    // leaves it free, so that the bar does not lie over the last column.
    float BarGutter() const;
    // The same for content of this height: the bar is drawn, and takes its room, only when the content is taller than
    // the view.
    float BarGutterFor(float contentHeight) const;
    // 0 for a list that moves sideways, 1 for one that moves up and down.
    int Axis() const { return direction_ == Direction::Horizontal ? 0 : 1; }
    // The part of the view that shows the children, inside its padding.
    Rect Viewport() const { return LocalRect().Inset(Rules().padding); }
    // How fast it glides: the way left shrinks by a factor of e this many times a second.
    void SetSpringStrength(float strength) { springStrength_ = strength; }

    // `onCenter` offers the node that a glide sets out for; `onRest` runs when it has arrived.
    Action onCenter;
    Action onRest;

    void OnPress(const Pointer& pointer) override;
    bool WantsDrag(Vec2 movement) override;
    void OnDragStart(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(float steps) override;
    void PaintOver(Painter& painter) override;

protected:
    void OnLaidOut() override { ResetPosition(); }
    void Update() override;

private:
    struct Glide {
        float remaining = 0;
        float strength = 0;
        bool isCentering = false;
    };

    Rect Content() const;
    // How far the children would have to move to reach the start (x) and the end (y).
    Vec2 WayToEnds() const;
    float Limited(float movement) const;
    void MoveChildren(float movement);
    std::vector<Ref<Node>> Rows() const;
    float WayToCenter(const Node& node) const;
    void CenterNearest(float lead);

    Direction direction_ = Direction::Vertical;
    bool snaps_ = false;
    bool showsScrollBar_ = true;
    float springStrength_ = 10;

    bool isDragged_ = false;
    float velocity_ = 0;
    std::optional<Glide> glide_;
};

// A thin bar at the right or bottom edge of `area`. `shown` is the visible range along the axis, within [0, 1].
void PaintScrollBar(Painter& painter, const Rect& area, int axis, Vec2 shown);

}  // namespace halcyra
