/*
 * Lists what the canvases show from back to front, and uses that one list for both painting and
 * touching: painting runs through it forwards, the search for a touched widget backwards, so that
 * what lies on top is hit first. The list is built anew for each question. In the input phase
 * every touch is followed as a press from Begin through Move to End, and an ended press stays
 * known until the next frame's routing. Widgets hear of touches through Tell, and most of its
 * calls may change the interface, so the order of the steps matters.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/guard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/batch_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/text/fonts.h"

namespace halcyra {
namespace {

// A touch that has moved this far is a drag, if anything wants one.
constexpr float kDragThreshold = 10;
constexpr int kBeforeCameras = -200;

// A node below the one being collected, with what its sorting and its own collection need.
struct Below {
    const Node* node;
    Widget* widget;
    int depth;
};

// The node's widget is looked up by its parent. `below` is shared by the whole walk: each node's children take the end
// of it while they are collected, so that the walk allocates nothing once it has grown.
// Nothing below a node that is flattened shows or can be touched: pools keep their spare rows like that.
bool IsFlattened(const Node& node) {
    return node.LocalScale().x == 0 || node.LocalScale().y == 0;
}

// Adds the node's own components, then its children by depth, then its widget once more for what
// goes over the children. `state` is a copy, so what a widget changes in it reaches the nodes
// below but not its siblings.
void Collect(const Node& node, Widget* widget, PaintState state, std::vector<PaintItem>& items,
             std::vector<Below>& below) {
    // Children are tested before they are listed; this is for the canvas's own node, where the
    // walk starts.
    if (IsFlattened(node)) return;
    if (widget) widget->Restyle(state);
    // Ends the whole branch, so nothing below a fully transparent or fully clipped node can be
    // touched either.
    if (state.alpha <= 0 || state.clip.Empty()) return;

    for (Component* component : node.Components()) {
        if (!component->Enabled()) continue;
        Paintable* paintable = component == widget ? widget : dynamic_cast<Paintable*>(component);
        if (paintable) items.push_back({component, paintable, component == widget ? widget : nullptr, state});
    }
    // The entries before this one belong to the ancestors, which are still going through them.
    const size_t first = below.size();
    for (const Node* child : node.Children()) {
        // Passed before its widget is looked up: a pool that a crowd has left holds thousands of them.
        if (!child->ActiveSelf() || IsFlattened(*child)) continue;
        Widget* childWidget = child->Get<Widget>().Get();
        // Another canvas paints in its own turn.
        if (childWidget && dynamic_cast<const Canvas*>(childWidget)) continue;
        below.push_back({child, childWidget, childWidget ? childWidget->Depth() : 0});
    }
    const auto children = below.begin() + static_cast<ptrdiff_t>(first);
    // Equal depths keep the order of the children: depths 0, 5, 0 are painted first, third,
    // second.
    if (!std::ranges::is_sorted(children, below.end(), {}, &Below::depth))
        std::stable_sort(children, below.end(), [](const Below& a, const Below& b) { return a.depth < b.depth; });
    for (size_t at = first; at < below.size(); ++at) {
        // Copied, and found by index, because the call below appends to the same vector and may
        // move its memory. It shrinks the vector back before it returns, so the loop's end stays
        // put.
        const Below child = below[at];
        Collect(*child.node, child.widget, state, items, below);
    }
    below.resize(first);
    // This second entry calls PaintOver. A disabled widget gets neither entry, though its children
    // are still collected.
    if (widget && widget->Enabled()) items.push_back({widget, widget, widget, state, true});
}

bool IsLive(const Ref<Widget>& widget) {
    return widget && widget->Shown();
}

// Starts with the given widget itself and climbs through the parents. `wants` is asked until it
// first returns true, so it may also act, as the call of OnWheel does.
template <class Wants>
Ref<Widget> NearestThat(const Ref<Widget>& start, Wants wants) {
    for (Ref<Node> node = start ? &start->GetNode() : nullptr; node; node = node->Parent()) {
        const Ref<Widget> widget = node->Get<Widget>();
        if (IsLive(widget) && wants(*widget)) return widget;
    }
    return {};
}

// An empty reference is passed over, so callers need not check whether anything is pressed,
// dragged or hovered.
template <class Event, class... Arguments>
void Tell(const Ref<Widget>& widget, Event event, const Arguments&... arguments) {
    if (widget) Guarded(widget.Get(), "(touch)", [&] { (*widget.*event)(arguments...); });
}

}  // namespace

Interface::Interface() {
    // The systems hold `this`, so the object must stay in place for as long as the engine runs
    // them.
    Engine::Current().AddSystem(Phase::Input, "Interface input", [this] { RouteInput(); });
    Engine::Current().AddSystem(Phase::Draw, "Clearing", [] { ClearWindow(Window::instance->Size()); }, kBeforeCameras);
    Engine::Current().AddSystem(Phase::Draw, "Interface", [this] { Draw(); });
}

// Defined here because the header only declares BatchRenderer, which unique_ptr must know in full
// to delete.
Interface::~Interface() = default;

// Entries made for PaintOver are skipped: they come after the children, and would let a parent
// hide its own children from touches.
Ref<Widget> Interface::WidgetAt(Vec2 position) const {
    const std::vector<PaintItem> items = PaintList();
    const auto isHit = [position](const PaintItem& item) {
        return item.widget && !item.isAfterChildren && item.widget->IsTouchable() &&
               item.state.clip.Contains(position) && item.widget->Touches(position);
    };
    const auto hit = std::find_if(items.rbegin(), items.rend(), isHit);
    return hit != items.rend() ? hit->widget : nullptr;
}

Ref<Widget> Interface::WidgetUnderPointer() const {
    return WidgetAt(Canvas::FromPixels(UserInput::instance->PointerPosition()));
}

Ref<Widget> Interface::PressedBy(int touchId) const {
    const auto press = presses_.find(touchId);
    return press != presses_.end() ? press->second.widget : nullptr;
}

void Interface::CancelTouches() {
    for (const auto& [id, press] : presses_) End(id, false);
}

// The items hold plain pointers and are good only while their components live. Layers outrank the
// walk: items with layers 0, 1, 0 come out first, third, second.
std::vector<PaintItem> Interface::PaintList() const {
    std::vector<PaintItem> items;
    std::vector<Below> below;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->Shown()) {
            Widget* widget = canvas->GetNode().Get<Widget>().Get();
            Collect(canvas->GetNode(), widget, {.clip = Canvas::Area()}, items, below);
        }
    }
    std::ranges::stable_sort(items, {}, [](const PaintItem& item) { return item.state.layer; });
    return items;
}

Painter Interface::PaintAll() const {
    Painter painter(Compose(Vec3(Canvas::ToPixels({0, 0}), 0), kNoRotation, Vec3(Canvas::Scale())));
    for (const PaintItem& item : PaintList()) {
        painter.SetState(item.state);
        painter.SetTransform(item.component->GetNode().WorldMatrix());
        Guarded(item.component, "Paint",
                [&] { item.isAfterChildren ? item.widget->PaintOver(painter) : item.paintable->Paint(painter); });
    }
    return painter;
}

void Interface::Add(const Ref<Canvas>& canvas) {
    // Canvases that are gone leave empty references, which are dropped only here; PaintList has to
    // pass over them until then.
    std::erase(canvases_, nullptr);
    if (std::ranges::count(canvases_, canvas) == 0) canvases_.push_back(canvas);
}

void Interface::SetFocused(const Ref<Input>& input) {
    focused_ = input;
    UserInput::instance->SetTyping(static_cast<bool>(input));
}

void Interface::RouteInput() {
    // Presses that ended in the last frame go only now, which lets PressedBy answer for the whole
    // frame of the release.
    std::erase_if(presses_, [](const auto& press) { return press.second.hasEnded; });
    // A press whose widget was hidden ends without a tap. End only marks the entry, so this loop
    // may call it while it goes through the map.
    for (const auto& [id, press] : presses_) {
        if (press.widget && !press.widget->Shown()) End(id, false);
    }
    for (const Touch& touch : UserInput::instance->Touches()) {
        // Places are converted with the canvas's origin, but the delta is a difference and needs
        // only the scale.
        const Pointer pointer{touch.id, Canvas::FromPixels(touch.position), Canvas::FromPixels(touch.start),
                              touch.delta / Canvas::Scale()};
        // One touch can pass several of these steps in a frame. The movement goes before the end,
        // so that the release and the tap see the last position.
        if (touch.phase == TouchPhase::Began) Begin(pointer);
        if (touch.delta != Vec2(0)) Move(pointer);
        if (touch.phase == TouchPhase::Ended) End(touch.id, true);
    }
    if (const float steps = UserInput::instance->Wheel(); steps != 0) {
        NearestThat(WidgetUnderPointer(), [steps](Widget& widget) { return widget.OnWheel(steps); });
    }
    if (Engine::Current().Drawing()) Hover();
}

void Interface::Begin(const Pointer& pointer) {
    const Ref<Widget> widget = WidgetAt(pointer.position);
    // A touch on anything but the focused field, even on nothing, takes the keyboard from it, and
    // does so before the pressed widget hears of the touch.
    if (focused_ && Ref<Widget>(focused_) != widget) focused_->Unfocus();
    // Stored before OnPress, so that a handler already finds the press. The assignment also resets
    // whatever an earlier touch with this id left.
    presses_[pointer.id] = {.widget = widget, .pointer = pointer};
    Tell(widget, &Widget::OnPress, pointer);
}

void Interface::Move(const Pointer& pointer) {
    const auto found = presses_.find(pointer.id);
    // After CancelTouches the finger may still move; it then has no effect until it goes down
    // again.
    if (found == presses_.end() || found->second.hasEnded) return;
    Press& press = found->second;
    press.pointer = pointer;

    // Measured from where the touch began, so slow movement adds up: (6, 8) has length 10 and
    // starts a drag. If no widget wants it, they are asked again at the next movement.
    const Vec2 movement = pointer.position - pointer.start;
    if (!press.dragged && glm::length(movement) >= kDragThreshold) {
        press.dragged = NearestThat(press.widget, [movement](Widget& widget) { return widget.WantsDrag(movement); });
        Tell(press.dragged, &Widget::OnDragStart, pointer);
    }
    Tell(press.dragged, &Widget::OnDrag, pointer);

    // When a parent takes the drag, the pressed widget is told that the touch slid off it,
    // wherever the finger is. A widget that drags itself goes on by its own area.
    const bool wasTakenOver = press.dragged && press.dragged != press.widget;
    const bool isOver = press.widget && !wasTakenOver && press.widget->Touches(pointer.position);
    if (std::exchange(press.isOver, isOver) != isOver) Tell(press.widget, &Widget::OnSlide, isOver);
}

void Interface::End(int touchId, bool mayTap) {
    const auto found = presses_.find(touchId);
    // Marked before any handler runs, so a handler that cancels the touches does not end this
    // press twice.
    if (found == presses_.end() || std::exchange(found->second.hasEnded, true)) return;
    const Press press = found->second;
    Tell(press.dragged, &Widget::OnDragEnd, press.pointer);
    Tell(press.widget, &Widget::OnRelease, press.pointer);
    // Something may have opened above the widget since it was pressed.
    if (mayTap && !press.dragged && press.widget && WidgetAt(press.pointer.position) == press.widget) {
        // Sent after OnRelease, and only if nothing was dragged.
        Tell(press.widget, &Widget::OnTap, press.pointer);
    }
}

void Interface::Hover() {
    const Ref<Widget> widget = UserInput::instance->HasMouse() ? WidgetUnderPointer() : nullptr;
    if (widget == hovered_) return;
    // The new widget is stored before either handler runs. Without a mouse it is empty, and the
    // old one is still told that the hover ended.
    Tell(std::exchange(hovered_, widget), &Widget::OnHover, false);
    Tell(widget, &Widget::OnHover, true);
}

void Interface::Draw() {
    // Made at the first drawing, so an interface that only routes input or lists its items needs
    // no renderer.
    if (!renderer_) renderer_ = std::make_unique<BatchRenderer>();
    Fonts::instance->Trim();
    renderer_->Draw(PaintAll().Batches(), Window::instance->Size());
}

}  // namespace halcyra
