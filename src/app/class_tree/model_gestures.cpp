/*
 * Turns a one-finger drag into the model's yaw, and a pinch or the wheel into the camera's depth.
 * Step calls Zoom for two or more touches and Turn for one. Both work from values stored when the
 * gesture began, so the result does not add up errors from frame to frame.
 */
#include "app/class_tree/model_gestures.h"

#include "engine/platform/user_input.h"
#include "engine/platform/window.h"

namespace halcyra {
namespace {

// Places count in this many units across the window, whatever its size.
constexpr float kWindowSpan = 500;
constexpr float kTurnAreaLeft = 0.3f * kWindowSpan;
constexpr float kTurnAreaRight = 0.7f * kWindowSpan;
constexpr float kFarthest = -4;
constexpr float kNearest = -1.5f;
constexpr float kWheelStep = 0.1f;
constexpr float kPinchRate = 0.005f;
constexpr float kRisePerDepth = 0.01f;

Vec2 Scaled(Vec2 pixels) {
    return pixels / Vec2(Window::instance->Size()) * kWindowSpan;
}

void SetDepth(Node& camera, float depth) {
    Vec3 position = camera.LocalPosition();
    position.z = std::clamp(depth, kFarthest, kNearest);
    camera.SetLocalPosition(position);
}

}  // namespace

void ModelGestures::Step(Node& model, Node& camera, Vec3 restPosition) {
    const std::vector<Touch>& touches = UserInput::instance->Touches();
    if (touches.size() >= 2) {
        Zoom(camera, touches[0], touches[1]);
    } else {
        // The next pinch then takes a fresh starting spread and depth.
        pinch_.reset();
        if (!touches.empty()) Turn(model, touches[0]);
    }

    if (const float wheel = UserInput::instance->Wheel(); wheel != 0) {
        SetDepth(camera, camera.LocalPosition().z + std::copysign(kWheelStep, wheel));
        Vec3 position = camera.LocalPosition();
        // Height follows depth: from a rest z of -3, zooming to -2 lowers the camera by 0.01.
        position.y = restPosition.y + (restPosition.z - position.z) * kRisePerDepth;
        camera.SetLocalPosition(position);
    }
}

void ModelGestures::Turn(Node& model, const Touch& touch) {
    const float x = Scaled(touch.position).x;
    const bool isInside = x > kTurnAreaLeft && x < kTurnAreaRight;
    if (touch.phase == TouchPhase::Began) {
        // A press outside the middle area stores nothing, so dragging into it later turns nothing.
        rotationAtPress_ = isInside ? std::optional(model.LocalRotation()) : std::nullopt;
    } else if (rotationAtPress_ && isInside) {
        model.SetLocalRotation(*rotationAtPress_ * FromYaw(Scaled(touch.start).x - x));
    }
}

void ModelGestures::Zoom(Node& camera, const Touch& first, const Touch& second) {
    // The finger left after a pinch cannot turn the model until a new press.
    rotationAtPress_.reset();
    const float spread = glm::distance(Scaled(first.position), Scaled(second.position));
    if (!pinch_) pinch_ = Pinch{spread, camera.LocalPosition().z};
    SetDepth(camera, pinch_->depth + (pinch_->spread - spread) * kPinchRate);
}

}  // namespace halcyra
