/*
 * Turns a finger's drag or the steering keys into movement of the local character. Drag events
 * store a direction, and Update passes it on each frame, or the keys' axes when no drag is
 * running. The knob and the direction mark merely follow the finger and don't affect the movement.
 */
#include "ui/hud/controls/ui_game_stick.h"

#include "characters/char_animator.h"
#include "engine/platform/user_input.h"
#include "ui/hud/hud_helpers.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGameStick);

void UIGameStick::Describe(Type<UIGameStick>& type) {
    type.Base<Widget>();
    type.Field("frame", &UIGameStick::frame);
    type.Field("controller", &UIGameStick::controller);
    type.Field("dirAngle", &UIGameStick::dirAngle_);
    type.Field("padDistance", &UIGameStick::padDistance_);
}

void UIGameStick::OnCreate() {
    instance = this;
    dirAngle_->SetActive(false);
}

void UIGameStick::Update() {
    // The test for touches covers a drag that is still flagged although no finger is left: the
    // keys take over and the old direction is not sent again.
    if (!isDrag_ || UserInput::instance->Touches().empty()) drag_ = UserInput::instance->SteeringAxes();
    if (const Ref<CharAnimator> character = LocalController()) character->Move(drag_);
}

void UIGameStick::InitPad() {
    if (controller) controller->SetLocalPosition(kZero);
    EndDrag();
}

void UIGameStick::Reset() {
    EndDrag();
    if (const Ref<CharAnimator> character = LocalController()) character->Move(Vec2(0));
}

void UIGameStick::EndDrag() {
    isDrag_ = false;
    drag_ = Vec2(0);
}

void UIGameStick::OnPress(const Pointer& pointer) {
    isControll = true;
    dirAngle_->SetActive(true);
    FollowFinger(pointer.position);
}

void UIGameStick::OnRelease(const Pointer& /*pointer*/) {
    isControll = false;
    dirAngle_->SetActive(false);
    controller->SetLocalPosition(kZero);
}

// The direction is that of the finger's whole way, wherever on the stick it came down.
void UIGameStick::OnDrag(const Pointer& pointer) {
    drag_ = pointer.position - pointer.start;
    FollowFinger(pointer.position);
}

void UIGameStick::FollowFinger(Vec2 finger) {
    const Vec3 offset = frame->ToLocal(Vec3(finger, 0));
    // The knob stops at the rim: with a distance of 108, a finger 300 to the right puts it at 108.
    // drag_ is not shortened by this.
    controller->SetLocalPosition(MoveTowards(kZero, offset, padDistance_));
    // The angle is counted from straight up: a finger above gives 0 degrees, one to the right -90,
    // one to the left 90.
    dirAngle_->SetLocalRotation(AroundAxis(kForward, std::atan2(-offset.x, offset.y) * kRadiansToDegrees));
}

}  // namespace halcyra
