// The root of a tree of widgets. Only what lies under an enabled canvas is drawn and touched.
#pragma once

#include "engine/ui/panel.h"

namespace halcyra {

// The interface has one space for all canvases: the world positions of their nodes are layout units.
class Canvas : public Panel {
public:
    // What the window shows: the layout's size, and more along one axis when the window has another shape.
    static Rect Area();
    // Window pixels for each layout unit.
    static float Scale();
    // Pixels count from the window's bottom left corner.
    static Vec2 FromPixels(Vec2 pixels);
    static Vec2 ToPixels(Vec2 position);

protected:
    void OnShow() override;
    void Update() override;
    std::optional<Vec2> NaturalSize(float /*width*/) override { return kLayoutSize; }
};

}  // namespace halcyra
