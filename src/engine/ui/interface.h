// The interface as a whole: it hands touches to the widgets of all canvases, and draws them over the 3D picture.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/global.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/widget.h"

namespace halcyra {

class BatchRenderer;
class Canvas;
class Input;
struct Touch;

// One thing to draw, with what it inherits.
struct PaintItem {
    Component* component = nullptr;
    Paintable* paintable = nullptr;
    Widget* widget = nullptr;  // Null for other paintable components.
    PaintState state;
    bool isAfterChildren = false;
};

class Interface {
public:
    static constexpr Global<Interface> instance{};

    Interface();
    ~Interface();

    // The topmost touchable widget at a place in layout units; empty when a touch there would reach the world.
    Ref<Widget> WidgetAt(Vec2 position) const;
    Ref<Widget> WidgetUnderPointer() const;
    // The widget that a touch went down on, up to and including the frame in which it ends.
    Ref<Widget> PressedBy(int touchId) const;
    // Ends all presses and drags without a tap.
    void CancelTouches();

    // What would be drawn now, from the back to the front.
    std::vector<PaintItem> PaintList() const;
    Painter PaintAll() const;

    void Add(const Ref<Canvas>& canvas);
    const Ref<Input>& Focused() const { return focused_; }
    void SetFocused(const Ref<Input>& input);

private:
    struct Press {
        Ref<Widget> widget;
        Ref<Widget> dragged;
        Pointer pointer;
        bool isOver = true;
        bool hasEnded = false;
    };

    void RouteInput();
    void Begin(const Pointer& pointer);
    void Move(const Pointer& pointer);
    void End(int touchId, bool mayTap);
    void Hover();
    void Draw();

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Press> presses_;
    Ref<Widget> hovered_;
    Ref<Input> focused_;
    std::unique_ptr<BatchRenderer> renderer_;
};

}  // namespace halcyra
