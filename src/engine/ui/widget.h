// The rectangle that every part of the interface is: it has a size, may paint, and may take touches.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/ui/draw/paintable.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

namespace halcyra {

struct PaintState;

// A touch as widgets see it. Places are in layout units, like the world positions of interface nodes.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 start;
    Vec2 delta;  // Since the last frame.
};

// Templates call a plain widget <Box>. It paints nothing. A disabled widget neither paints nor takes touches, but its
// children go on doing so.
class Widget : public Component, public Paintable {
public:
    static void Describe(Type<Widget>& type);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    // Children that were anchored, stretched or put in a row or column follow.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Takes the size of the sprite or the text. A label goes on doing so as its text changes.
    void FitContent();
    // Lays the descendants out again as the template did, this time leaving hidden ones out.
    void Reflow();

    // Where the node's origin lies in the rectangle, from (0, 0) at the bottom left to (1, 1).
    virtual Vec2 Pivot() const;
    Rect LocalRect() const { return {-Pivot() * size_, (1.0f - Pivot()) * size_}; }
    Rect WorldRect() const;
    // The part of the node's space that a scroll view has to show.
    virtual Rect ContentRect() const { return LocalRect(); }

    // Tints this widget alone.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // These two also hold for everything below the widget. Nothing fully transparent takes touches.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    // Siblings are drawn by rising depth, and in their own order within one depth.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // Touches pass through a widget that is not touchable.
    bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    // Widens the touch area beyond the rectangle on every side.
    void SetTouchMargin(float margin) { touchMargin_ = margin; }
    // Whether a place in layout units lies in the touch area.
    bool Touches(Vec2 position) const;

    Action onClick;
    Action onPress;
    Action onRelease;

    // What a widget of your own overrides. A touch stays with the widget it pressed: press, any drags, release, and
    // then a tap if it ended on the widget without having dragged anything.
    virtual void OnPress(const Pointer& pointer);
    virtual void OnRelease(const Pointer& pointer);
    virtual void OnTap(const Pointer& pointer);
    // The pressing touch has slid off the widget, or back onto it.
    virtual void OnSlide(bool /*isOver*/) {}
    virtual void OnHover(bool /*isOver*/) {}
    // A drag or a turn of the wheel goes to the nearest widget, from the pressed one upwards, that wants it.
    virtual bool WantsDrag(Vec2 /*movement*/) { return false; }
    virtual void OnDragStart(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
    virtual bool OnWheel(float /*steps*/) { return false; }
    // In the node's space: before the children, and after them.
    void Paint(Painter& /*painter*/) override {}
    virtual void PaintOver(Painter& /*painter*/) {}
    // Changes the state that this widget and its descendants are painted in.
    virtual void Restyle(PaintState& state) const;

protected:
    void OnBuilt() override;

    // The size that the widget's own content asks for when it may be `width` wide (any width, when that is negative).
    // Empty when the children decide.
    virtual std::optional<Vec2> NaturalSize(float /*width*/) { return std::nullopt; }
    // The widget has a new size, and its children their places.
    virtual void OnLaidOut() {}
    // Grids place their children themselves.
    virtual bool PlacesChildren() const { return false; }

    const LayoutRules& Rules() const { return rules_; }
    // Takes the natural size again along the axes that the template left open.
    void Refit();
    // Infinite for a widget that is scaled to nothing.
    Vec2 ToLocal(Vec2 layoutPosition) const;

private:
    friend class Layout;

    LayoutRules rules_;
    Vec2 size_{0};
    Color color_;
    float alpha_ = 1;
    float touchMargin_ = 0;
    int depth_ = 0;
    bool grey_ = false;
    bool touchable_ = false;
};

// A widget that keeps the size of the whole window, whatever its shape: the ground for shades and corner controls.
class FullScreen : public Widget {
public:
    static void Describe(Type<FullScreen>& type);

protected:
    void OnShow() override { Update(); }
    void Update() override;
    std::optional<Vec2> NaturalSize(float /*width*/) override { return kLayoutSize; }

private:
    // It stays in the middle of the window wherever its parent is.
    bool centered_ = false;
};

}  // namespace halcyra
