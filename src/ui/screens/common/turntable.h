// An area in which dragging sideways turns a model.
#pragma once

#include "engine/ui/widget.h"

namespace halcyra {

class Turntable : public Widget {
public:
    static void Describe(Type<Turntable>& type);

    Turntable() { SetTouchable(true); }

    bool WantsDrag(Vec2 /*movement*/) override { return true; }
    void OnDragStart(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    // Its first child is turned.
    Ref<Node> stand;

private:
    Vec3 startAngles_ = kZero;
};

}  // namespace halcyra
