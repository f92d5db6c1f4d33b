// The pad's free area and its zooms: the wheel, the pinch, the zoom while running and the zoom of a skill.
#include <algorithm>

#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "engine/scene/game_time.h"
#include "engine/ui/interface.h"
#include "modes/dungeons/dungeon_base.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/hud/controls/ui_message_box_revival.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// World units of camera distance for a pinch across the whole window.
constexpr float kPinchDistance = 10;

// The camera code below reads both instances, so they are tested together before either is used.
bool HasCamera() {
    return CameraController::instance && CameraWork::instance;
}

// From the first finger to the second, in pixels. A finger that steers or holds a button does not pinch.
std::optional<Vec2> FingerGap(const Ref<Widget>& pad) {
    std::vector<Vec2> fingers;
    for (const Touch& touch : UserInput::instance->Touches()) {
        if (Interface::instance->PressedBy(touch.id) == pad) fingers.push_back(touch.position);
    }
    // With more than two fingers on the pad the first two count and the rest are ignored.
    const bool steers = UIGameStick::instance && UIGameStick::instance->isControll;
    return fingers.size() >= 2 && !steers ? std::optional(fingers[1] - fingers[0]) : std::nullopt;
}

float ShareOfWindow(Vec2 pixels) {
    // Each axis is divided by its own window side, so half the width gives 0.5 and a full diagonal
    // about 1.41.
    return glm::length(pixels / Vec2(Window::instance->Size()));
}

void OfferRevivalToTheDead() {
    const Shared<ObjectData> player = LocalObject();
    // Death known to either the client or the server is enough, unless isTelRevival is set.
    if (!player || !(player->isDead() || player->IsDeadOnServer()) || LocalPlayer()->isTelRevival) return;
    if (DungeonBase::instance || UIMessageBox_Revival::instance || !UIGameMenu::instance) return;
    UIGameMenu::instance->openRevival();
}

Routine EaseDistance(float from, float to, float speed) {
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        // A speed of 2 takes about half a second. A speed of zero or less fills the share at once,
        // so the move is done after one frame.
        share += speed > 0 ? Time::Delta() * speed : 1;
        UIGamePad::SetCameraDistance(Lerp(from, to, share));
    }
}

}  // namespace

void UIGamePad::OnPress(const Pointer& /*pointer*/) {
    // The pinch begins with the press that brings the second finger, and keeps the spread and
    // distance of that moment as its base.
    if (const std::optional<Vec2> gap = FingerGap(this); gap && HasCamera()) {
        pinch_ = Pinch{ShareOfWindow(*gap), CameraController::instance->distance, *gap};
    }
    OfferRevivalToTheDead();
}

void UIGamePad::OnRelease(const Pointer& /*pointer*/) {
    ReleasePad();
}

void UIGamePad::ReleasePad() {
    // Lifting any finger ends the pinch, even if two others stay down; a new press is needed to
    // begin again.
    pinch_.reset();
}

bool UIGamePad::WantsDrag(Vec2 /*movement*/) {
    return pinch_.has_value();
}

void UIGamePad::OnDrag(const Pointer& /*pointer*/) {
    const std::optional<Vec2> gap = FingerGap(this);
    if (!pinch_ || !gap || !HasCamera()) return;
    // While a skill's zoom runs it owns the distance, so the pinch then changes only the scale.
    if (!joomStartDistance_) {
        // Measured from the start of the pinch, not from the last drag. From distance 12, closing
        // the spread from 0.5 to 0.3 gives 12 + 0.2 * 10 = 14, before the clamp.
        const float view = pinch_->beginDistance + (pinch_->beginSpread - ShareOfWindow(*gap)) * kPinchDistance;
        SetCameraDistance(std::clamp(view, CameraWork::instance->minDistance, CameraWork::instance->maxDistance));
    }
    PinchScale(*gap);
}

void UIGamePad::PinchScale(Vec2 gap) {
    const Vec2 lastGap = std::exchange(pinch_->lastGap, gap);
    // This is the length of the movement and has no sign, so the comparison below decides the
    // direction. Closing from 200 to 150 pixels across a window 1000 wide adds 0.05 to the scale.
    const float change = ShareOfWindow(gap - lastGap);
    const bool isClosing = glm::length(gap) < glm::length(lastGap);
    SetDistanceScale(CameraController::instance->distanceScale + (isClosing ? change : -change));
}

bool UIGamePad::OnWheel(float steps) {
    // Only the sign of the steps counts: three steps at once move the scale as far as one.
    if (HasCamera()) SetDistanceScale(CameraController::instance->distanceScale + std::copysign(ZoomDelta, steps));
    return true;
}

void UIGamePad::SetDistanceScale(float scale) const {
    // Reads the controller without a test, so callers must check HasCamera first.
    CameraController::instance->distanceScale = std::max(MinZoom, std::min(scale, MaxZoom));
}

void UIGamePad::SetCameraDistance(float distance) {
    // A distance outside the limits is dropped, not clamped. OnDrag clamps beforehand so that a
    // pinch past a limit still lands on it.
    if (HasCamera() && distance >= CameraWork::instance->minDistance && distance <= CameraWork::instance->maxDistance) {
        CameraController::instance->distance = distance;
    }
}

void UIGamePad::StartAutoZoom(bool isMax) {
    if (!HasCamera() || OptionManager::instance->GetGraphicOption(OptionManager::CAMERA) != OptionManager::AUTO) return;
    // Repeated calls for the same target must not restart the easing, or it would begin anew each
    // time.
    if (autoZoom_ && isMaxCheck == isMax) return;
    const float scale = CameraController::instance->distanceScale;
    // The exact comparison with MiddleZoom works because AutoZoom ends by writing the target
    // itself, not an interpolated value.
    if (isMax ? scale >= MaxZoom : scale == MiddleZoom) return;
    // Must be set before the routine starts, since AutoZoom reads it to choose its target.
    isMaxCheck = isMax;
    autoZoom_ = RestartRoutine("AutoZoom", AutoZoom());
}

Routine UIGamePad::AutoZoom() {
    const float start = CameraController::instance->distanceScale;
    const float target = isMaxCheck ? MaxZoom : MiddleZoom;
    float seconds = 0;
    while (seconds < autoZoomTime) {
        CameraController::instance->distanceScale = Lerp(start, target, seconds / autoZoomTime);
        co_await NextFrame();
        // The camera may go away during the wait, so it is tested again before the next write.
        if (!HasCamera()) co_return;
        seconds += Time::Delta();
    }
    CameraController::instance->distanceScale = target;
}

void UIGamePad::StartCameraJoom(float rate, float speed, float stayTime) {
    if (!HasCamera() || !Shown()) return;
    // A zoom that interrupts another keeps the first one's start, so the camera returns to the
    // player's own distance and not to a half-zoomed one.
    if (!joomStartDistance_) joomStartDistance_ = CameraController::instance->distance;
    // A rate of 0.5 turns a start of 12 into 6, raised to the minimum if that is larger.
    const float target = std::max(*joomStartDistance_ * rate, CameraWork::instance->minDistance);
    RestartRoutine("Joom", RunJoom(target, speed, stayTime));
}

Routine UIGamePad::RunJoom(float target, float speed, float stayTime) {
    // Every run eases from the kept start, even when it replaces one that was partly done.
    const float start = *joomStartDistance_;
    co_await EaseDistance(start, target, speed);
    co_await Seconds(stayTime);
    co_await EaseDistance(target, start, speed);
    EndJoom();
}

void UIGamePad::EndJoom() {
    // Puts the exact start back, then forgets it, which lets a pinch change the distance again.
    // Without a running zoom nothing happens.
    if (joomStartDistance_) SetCameraDistance(*joomStartDistance_);
    joomStartDistance_.reset();
}

}  // namespace halcyra
