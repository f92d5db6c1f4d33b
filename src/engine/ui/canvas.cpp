/*
 * Fits the layout into a window of any shape and converts between pixels and layout units, whose
 * origin is the window's centre.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/window.h"
#include "engine/ui/interface.h"

namespace halcyra {
namespace {

Vec2 WindowSize() {
    // At least 1, because a size of 0 would make the scale 0, and Area and FromPixels divide by
    // it.
    return glm::max(Window::instance->Size(), 1);
}

}  // namespace

HALCYRA_COMPONENT(Canvas);

Rect Canvas::Area() {
    const Vec2 half = WindowSize() / Scale() / 2.0f;
    return {-half, half};
}

float Canvas::Scale() {
    const Vec2 ratio = WindowSize() / kLayoutSize;
    // A window 2 layouts wide and 3 high gives 2, and Area is then 1.5 layouts high.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    return (pixels - WindowSize() / 2.0f) / Scale();
}

Vec2 Canvas::ToPixels(Vec2 position) {
    return position * Scale() + WindowSize() / 2.0f;
}

void Canvas::OnShow() {
    Interface::instance->Add(this);
    Update();
}

void Canvas::Update() {
    SetSize(Area().Size());
}

}  // namespace halcyra
