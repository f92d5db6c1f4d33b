/*
 * Places the camera node and runs its zooms, shakes, glow and blur. OnCreate looks up the
 * components on the node, and the later calls work on what it found. SetFieldOfView and
 * OnRecvLookPlayer both place the node through Behind, so they share distance and distanceScale,
 * and neither turns it. A zoom is a routine that eases distanceScale away and back;
 * FreeLockGameCamera scales its orbits by the same value. Shakes go on to a ShakeCamera if they
 * are strong enough.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/shake_camera.h"
#include "world/object_manager.h"
#include "world/test_scene.h"

namespace halcyra {
namespace {

Ref<Node> OwnBody() {
    return ObjectManager::instance ? ObjectManager::instance->playerGameObject() : nullptr;
}

// What a change of the field of view frames: the own player's model, or without a registry the test scene's player.
Ref<Node> FramedBody() {
    // A registry decides alone: when it has no player, the test scene is not asked.
    if (ObjectManager::instance) return ObjectManager::instance->playerGameObject();
    return TestSceneManager::instance ? TestSceneManager::instance->playerObject() : nullptr;
}

void Switch(const Ref<CameraEffect>& effect, bool isOn) {
    if (effect) effect->SetEnabled(isOn);
}

}  // namespace

HALCYRA_COMPONENT(CameraController);
HALCYRA_COMPONENT(CameraWork);

void CameraWork::Describe(Type<CameraWork>& type) {
    type.Field("minDistance", &CameraWork::minDistance);
    type.Field("maxDistance", &CameraWork::maxDistance);
}

void CameraController::Describe(Type<CameraController>& type) {
    using Self = CameraController;
    type.Field("distance", &Self::distance);
    type.Field("distanceScale", &Self::distanceScale);
    type.Field("lookAtOffsetY", &Self::lookAtOffsetY);
    type.Field("target", &Self::target).Optional();
    type.Field("shakeSize", &Self::shakeSize);
    type.Field("AmplificationShake", &Self::AmplificationShake);
    type.Field("shakeCamera", &Self::shakeCamera).Optional();
    type.Field("playerDefualtColor", &Self::playerDefualtColor);
    type.Field("playerPartyColor", &Self::playerPartyColor);
    type.Field("playerGulidColor", &Self::playerGulidColor);
    type.Field("diffGuildColor", &Self::diffGuildColor);
    type.Field("monsterColor", &Self::monsterColor);
    type.Field("monsterLowLvColor", &Self::monsterLowLvColor);
    type.Field("bossMonsterColor", &Self::bossMonsterColor);
    type.Field("npcColor", &Self::npcColor);
    type.Field("revisePos", &Self::revisePos);
    type.Field("isNameTagSetting", &Self::isNameTagSetting);
    type.Field("objectUIRoot", &Self::objectUIRoot);
    type.Field("objectUICamera", &Self::objectUICamera);
    type.Method("OnRecvBloomOn", &Self::OnRecvBloomOn);
    type.Method("OnRecvBloomOff", &Self::OnRecvBloomOff);
    type.Method("StartComplete", &Self::StartComplete);
    type.Method("StartFamiliar", &Self::StartFamiliar);
    type.Method("EndComplete", &Self::EndComplete);
    type.Method("EndFamiliar", &Self::EndFamiliar);
    type.Method("SetFieldOfView", &Self::SetFieldOfView);
    type.Method("OnRecvLookPlayer", &Self::OnRecvLookPlayer);
    type.Method("ResetOffset", &Self::ResetOffset);
}

void CameraController::OnCreate() {
    instance = this;
    camera_ = Get<Camera>();
    animator_ = Get<Animator>();
    bloomEffect = Get<GlowEffect>();
    motionBlur = Get<RadialBlurEffect>();
    // The lookups come first, since these two calls switch off what they found.
    OnRecvBloomOff();
    EndAnimation();
    CreateBars();
}

// Hiding has stopped the zoom, wherever it was.
void CameraController::OnHide() {
    // RunZoom can no longer ease back, so its starting scale is restored here. With no zoom under
    // way the scale is left alone.
    if (std::exchange(isZoomAway_, false)) distanceScale = orgDistanceScale_;
    Switch(motionBlur, false);
    isCameraZoom = false;
}

void CameraController::runShake(float power, float during) {
    if (shakeCamera) shakeCamera->RunShake(AmplificationShake * power, during);
}

void CameraController::Shake(float power, float during) {
    // The threshold is held against a tenth of the power, but a hundredth is passed on. With
    // shakeSize 5, a power of 100 counts as 10 and runs as 1, and a during of 50 lasts 0.5
    // seconds; a power of 40 counts as 4 and is dropped.
    if (power * 0.1f >= shakeSize) runShake(power * 0.01f, during * 0.01f);
}

void CameraController::StartZoom(Zoom zoom) {
    RestartRoutine("RunZoom", RunZoom(zoom));
}

void CameraController::OnRecvBloomOn() {
    Switch(bloomEffect, true);
}

void CameraController::OnRecvBloomOff() {
    Switch(bloomEffect, false);
}

void CameraController::SetFieldOfView(float fov) {
    // Takes effect even when there is no body to frame and the node stays where it is.
    camera_->fieldOfView = fov;
    const Ref<Node> framed = FramedBody();
    if (!framed) return;
    const Ref<Node> followed = target ? target : framed;
    // An offset that has run out must go before lookAtOffsetZ_ is read below.
    if (Time::Now() >= offsetEndTime_) ResetOffset();
    GetNode().SetPosition(Behind(followed->Position() + kUp * lookAtOffsetY + followed->Forward() * lookAtOffsetZ_));
}

void CameraController::OnRecvLookPlayer() {
    const Ref<Node> body = OwnBody();
    if (!body) return;
    const auto capsule = body->Get<CharacterCollider>();
    GetNode().SetPosition(Behind(body->Position() + kUp * (capsule ? capsule->height : 0)));
}

// Moves nothing by itself: the offset counts when SetFieldOfView next places the node, if that is
// before the end time.
void CameraController::SetOffset(float pos, float during) {
    lookAtOffsetZ_ = pos;
    offsetEndTime_ = Time::Now() + during;
}

void CameraController::StartAnimation(const char* trigger) {
    if (!animator_) return;
    animator_->SetEnabled(true);
    animator_->SetTrigger(trigger);
}

void CameraController::EndAnimation() {
    if (animator_) animator_->SetEnabled(false);
}

// Steps back from the point along the node's present heading. With distance 10 and distanceScale
// 0.5 the node ends up 5 units behind the point.
Vec3 CameraController::Behind(Vec3 point) const {
    return point - GetNode().Forward() * distance * distanceScale;
}

// Lasts zoom.time twice plus zoom.during: 0.2 out, 1 held and 0.2 back make about 1.4 seconds. If
// a zoom from scale 1 is cut off at 0.7, the next one still ends at 1.
Routine CameraController::RunZoom(Zoom zoom) {
    // A zoom that cuts into another returns to where that one began.
    if (!std::exchange(isZoomAway_, true)) orgDistanceScale_ = distanceScale;
    co_await EaseZoomTo(zoom.scale, zoom.time);
    co_await Seconds(zoom.during);
    co_await EaseZoomTo(orgDistanceScale_, zoom.time);
    isZoomAway_ = false;
}

Routine CameraController::EaseZoomTo(float scale, float seconds) {
    isCameraZoom = true;
    Switch(motionBlur, true);
    float elapsed = 0;
    while (elapsed < seconds) {
        // The cosine falls from 1 to 0 and is the share of the remaining gap that is kept. It
        // applies to the current scale, not the starting one, so the gap shrinks by a further
        // factor each frame.
        distanceScale = Lerp(scale, distanceScale, std::cos(elapsed / seconds * kPi / 2));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // Lands exactly on the goal, which the last frame may miss. With seconds at 0 the loop is
    // skipped and the scale jumps here.
    distanceScale = scale;
    Switch(motionBlur, false);
    isCameraZoom = false;
}

}  // namespace halcyra
