// The stick, the step of each frame, and placement on the navigation mesh.
#include "characters/char_animator.h"
#include "characters/walking.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "net/world/network_object_npc.h"
#include "net/world/network_object_pc.h"
#include "ui/hud/controls/ui_game_pad.h"

namespace halcyra {
namespace {

constexpr float kSnapDistance = 1;
constexpr float kIdleFadeSeconds = 0.1f;

float EmotionInterval() {
    return Random().Float(2.5f, 3.5f);
}

}  // namespace

void CharAnimator::Move(Vec2 dir) {
    padDir_ = dir;
    if (!AcceptsPad()) {
        moveDir_ = kZero;
        SetRunning(false);
        return;
    }

    moveDir_ = PadDirectionInWorld().value_or(moveDir_);
    if (!IsPadHeld()) return SetRunning(false);

    StopMoveTarget();
    isRunning_ = true;
    Face(moveDir_);
    if (IsLocalPlayer()) {
        // Running towards the camera needs the wider view.
        if (UIGamePad::instance) UIGamePad::instance->StartAutoZoom(dir.y <= 0);
        StopQuest();
    }
}

bool CharAnimator::AcceptsPad() const {
    if (!isUsePad || runStunCoroutine || (runQuestTask && AwaitsQuestMonster())) return false;
    return objData && !objData->isDead() && !(objData->waitState & CGSF_DEAD);
}

std::optional<Vec3> CharAnimator::PadDirectionInWorld() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return FromYaw(camera->GetNode().Yaw()) * Vec3(padDir_.x, 0, padDir_.y);
}

void CharAnimator::initMove() {
    padDir_ = {};
    moveDir_ = kZero;
    SetRunning(false);
}

void CharAnimator::SetRunning(bool isRunning) {
    if (isRunning_ && !isRunning && networkObjectPC) networkObjectPC->Reset();
    isRunning_ = isRunning;
}

void CharAnimator::Face(Vec3 direction) {
    TurnTo(GetNode(), direction);
}

void CharAnimator::OnIdle() {
    if (!IsBodyShown() || !animator->Controller()) return;
    if (!animator->GetBool(strHash_IsMove)) animator->CrossFade("idle", kIdleFadeSeconds);
}

// --- Placement ---

void CharAnimator::MovePos(Vec3 position) {
    if (!objData || objData->castleObjectType != COI_NONE) return;
    // A monster that stands cuts a hole in the mesh for the others; it is not held in it itself, nor thrown out of it
    // to the hole's edge. Its brain cuts the hole again where it next comes to stand.
    if (const Ref<NavObstacle> hole = GetNode().Get<NavObstacle>(); hole && hole->Enabled()) hole->SetEnabled(false);
    const NavMesh& mesh = Navigation::Mesh();
    const Vec3 start = GetNode().Position();
    if (IsObstructed(position)) position = start;

    constexpr float kEdgeGap = 0.05f;
    const auto edge = mesh.Raycast(start, position);
    if (edge && edge->normal != kZero) position = edge->position + edge->normal * kEdgeGap;
    if (const auto ground = mesh.Sample(position, kSnapDistance)) GetNode().SetPosition(*ground);
}

// Only a character under the obstacle debuff is stopped by such walls.
bool CharAnimator::IsObstructed(Vec3 destination) const {
    const Vec3 start = GetNode().Position();
    if (!objData->HasBuffState(BSF_OBSTACLE) || !charController_ || destination == start) return false;
    const float reach = Distance(start, destination) + charController_->radius;
    return Physics::instance->Raycast({start, destination - start}, reach, LayerMask::Of({"Obstacle"})).has_value();
}

void CharAnimator::TeleportTarget() {
    constexpr float kGap = 2;
    const Shared<ObjectData> target = targetData();
    if (!networkObjectPC || !target) return;
    const Vec3 side = Normalized(Flat(GetNode().Position() - target->Position()));
    const auto spot = Navigation::Mesh().Sample(target->Position() + side * kGap, kSnapDistance);
    if (spot && !IsObstructed(*spot)) GetNode().SetPosition(*spot);
}

void CharAnimator::setTargetPos() {
    if (const Shared<ObjectData> target = targetData(); target && target->gameObject) targetPos = target->Position();
}

// --- Each frame ---

void CharAnimator::UpdateMovement() {
    isMove_ = networkObject ? networkObject->isRunning() : isRunning_;
    if (isUsePad) {
        SetParameter(animatorHash_.isMove, runningAutoMove || isMove_);
    } else {
        SetParameter(animatorHash_.isMove, networkObjectPC ? IsPadHeld() : isMove_);
    }
    UpdateGait();
    if (!isUsePad) isMove_ = false;

    if (!isMove_) {
        UpdateIdleEmotion();
    } else if (IsLocalPlayer()) {
        RunAhead();
    }
}

// Dashes and the like keep the gait that the character had.
void CharAnimator::UpdateGait() {
    constexpr float kWalk = 0;
    constexpr float kRun = 1;
    if (!isMove_) {
        if (!networkObjectPC) SetParameter(animatorHash_.moveSpeed, kWalk);
    } else if (!networkObject || networkObject->moveFlag == MF_RUN) {
        SetParameter(animatorHash_.moveSpeed, kRun);
    } else if (networkObject->moveFlag == MF_WALK) {
        SetParameter(animatorHash_.moveSpeed, kWalk);
    }
}

void CharAnimator::UpdateIdleEmotion() {
    if (objData->isNPC || animatorHash_.idleEmotion == 0) return;
    if (!isIdleState) {
        idleTime_ = emotionTime_ = 0;
        return;
    }
    if (emotionTime_ == 0) emotionTime_ = EmotionInterval();
    idleTime_ += Time::Delta();
    if (idleTime_ <= emotionTime_) return;
    SetParameter(animatorHash_.idleEmotion, true);
    emotionTime_ += EmotionInterval();
}

// --- Steps of the routines that run somewhere ---

// To be called in every frame, since the update takes the parameter back.
void CharAnimator::ShowRunning() {
    SetParameter(animatorHash_.isMove, true);
    if (animator) animator->Play("run");
}

void CharAnimator::RunAhead() {
    const Node& node = GetNode();
    MovePos(node.Position() + Normalized(Flat(node.Forward())) * Time::Delta() * RunSpeed());
}

// False when no path leads there.
bool CharAnimator::SteerToTargetPos() {
    constexpr float kGap = 0.3f;
    const Vec3 position = GetNode().Position();
    targetPos = PointShortOf(targetPos, position, kGap);
    const std::vector<Vec3> corners = Navigation::Mesh().FindPath(position, targetPos).corners;
    if (corners.empty()) return false;
    Face(corners.size() == 1 ? corners[0] - position : corners[1] - corners[0]);
    return true;
}

}  // namespace halcyra
