// The virtual joystick. While nobody drags it, it passes on the keyboard's steering keys.
#pragma once

#include "engine/ui/widget.h"

namespace halcyra {

// A disabled stick sends nothing, so the character keeps the last direction until `Reset`.
class UIGameStick : public Widget {
public:
    static inline Ref<UIGameStick> instance;

    static void Describe(Type<UIGameStick>& type);

    // Centres the knob.
    void InitPad();
    // Stops the character in this very frame.
    void Reset();
    void EndDrag();

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    bool WantsDrag(Vec2 /*movement*/) override { return true; }
    void OnDragStart(const Pointer& /*pointer*/) override { isDrag_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& /*pointer*/) override { EndDrag(); }

    bool isControll = false;  // a finger is down on it

private:
    void OnCreate() override;
    void OnHide() override { InitPad(); }
    void Update() override;

    void FollowFinger(Vec2 finger);

    Ref<Node> frame;
    Ref<Node> controller;  // the knob, a child of the frame
    Ref<Node> dirAngle_;
    float padDistance_ = 108;  // how far the knob can leave the middle
    bool isDrag_ = false;
    Vec2 drag_{0};
};

}  // namespace halcyra
