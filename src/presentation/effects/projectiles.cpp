/*
 * Carries effects from a caster to a target, with the timing in a base class and the path in its
 * subclasses. A showing clears the last flight, Bind then stores the caster and calls the virtual
 * Aim, and LateUpdate turns elapsed time into progress for the virtual Fly. Aiming reads the
 * target's place once, so a target that moves later is not followed. TargetSkill stands apart: it
 * does not fly, but holds one place until it is told to take it again.
 */
#include "presentation/effects/projectiles.h"

#include "characters/char_animator.h"
#include "engine/render/particle_emitter.h"
#include "presentation/effects/auto_destroy.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// A projectile sets off up to this far to either side of its caster.
constexpr float kWidestSwerve = 5;
constexpr float kUnaimedShotLength = 10;

// A cubic Bezier curve by repeated interpolation: t = 0 gives points[0] and t = 1 gives points[3],
// while the two middle points only bend the way between.
Vec3 OnCurve(const std::array<Vec3, 4>& points, float t) {
    const Vec3 middle = Lerp(points[1], points[2], t);
    return Lerp(Lerp(Lerp(points[0], points[1], t), middle, t), Lerp(middle, Lerp(points[2], points[3], t), t), t);
}

}  // namespace

HALCYRA_COMPONENT(MoveTargetObject);
HALCYRA_COMPONENT(ProjectileObject);
HALCYRA_COMPONENT(ProjectileShootObject);
HALCYRA_COMPONENT(TargetSkill);

void MoveTargetObject::Describe(Type<MoveTargetObject>& type) {
    type.Field("arrObjectList", &MoveTargetObject::arrObjectList).Optional();
    type.Field("isDestroy", &MoveTargetObject::isDestroy);
    type.Field("delayTime", &MoveTargetObject::delayTime);
    type.Field("moveTime", &MoveTargetObject::moveTime);
}

void MoveTargetObject::OnShow() {
    playTime_ = 0;
    obj_ = nullptr;
}

void MoveTargetObject::LateUpdate() {
    playTime_ += Time::Delta();
    // With delayTime 1 and moveTime 0.7, a playTime_ of 1.35 gives progress 0.5. A moveTime of 0
    // or less is kept out of the division.
    if (playTime_ >= delayTime) Fly(moveTime > 0 ? (playTime_ - delayTime) / moveTime : 1);
}

void MoveTargetObject::Bind(const Shared<ObjectData>& caster) {
    if (!caster || !caster->animator) return;
    obj_ = caster;
    Aim(*caster);
}

void MoveTargetObject::Aim(ObjectData& caster) {
    startPos_ = arrObjectList.empty() ? GetNode().Position() : arrObjectList.front()->Position();
    endPos_ = caster.animator->targetPos;
}

// Without a caster the effect stays where it was put.
void MoveTargetObject::Fly(float progress) {
    if (obj_) {
        const Vec3 place = Lerp(startPos_, endPos_, progress);
        if (arrObjectList.empty()) GetNode().SetPosition(place);
        // The listed nodes share one place, so any spacing between them is lost in flight.
        for (const Ref<Node>& node : arrObjectList) node->SetPosition(place);
    }
    if (progress <= 1) return;
    GetNode().SetRotation(kNoRotation);
    EndOnArrival();
}

void MoveTargetObject::EndOnArrival() {
    if (const auto lifetime = isDestroy ? Get<AutoDestroy>() : nullptr) lifetime->DestroyThis();
}

void ProjectileObject::Describe(Type<ProjectileObject>& type) {
    type.Base<MoveTargetObject>();
    type.Field("projectile", &ProjectileObject::projectile).Optional();
    type.Field("heightOffset", &ProjectileObject::heightOffset);
}

void ProjectileObject::OnShow() {
    MoveTargetObject::OnShow();
    // Drops the shot of an earlier showing, so Arm has to be called after the effect is shown.
    Arm(nullptr, 0);
    if (projectile) projectile->SetLocalPosition(kZero);
}

void ProjectileObject::Arm(const Shared<ObjectData>& shooter, int skillNum) {
    shooter_ = shooter;
    skillNum_ = skillNum;
}

void ProjectileObject::Aim(ObjectData& caster) {
    const Node& body = caster.animator->GetNode();
    startPos_ = prePos_ = GetNode().Position();
    endPos_ = caster.animator->targetPos;
    const Vec3 first = startPos_ + kUp * heightOffset + body.Right() * Random().Float(-kWidestSwerve, kWidestSwerve);
    // With right, up and forward as x, y and z, a start at (0, 0, 0), heightOffset 1, a swerve of
    // 2 and a target at (0, 0, 20), the points are (2, 1, 0), (2, 1, 3), (0, 0.1, 15) and (0, 1.5,
    // 20).
    curve_ = {first, first + body.Forward() * 3.0f, endPos_ - body.Forward() * 5.0f + kUp * 0.1f, endPos_ + kUp * 1.5f};
}

void ProjectileObject::Fly(float progress) {
    if (obj()) GetNode().SetPosition(Lerp(startPos_, endPos_, progress));
    if (moveTime <= 0) return;

    if (obj() && projectile) {
        const Vec3 place = OnCurve(curve_, progress);
        projectile->SetPosition(place);
        // Without movement there is no direction to face, so the last rotation stays.
        if (place != prePos_) projectile->SetRotation(Facing(place - prePos_));
        prePos_ = place;
    }
    if (progress < 1) return;
    LandHit();
    EndOnArrival();
}

void ProjectileObject::LandHit() {
    // Fly comes here in each frame after arrival; taking the number out lets the hit land once per
    // Arm.
    int skill = std::exchange(skillNum_, 0);
    const Shared<ObjectData> shooter = shooter_.Lock();
    if (skill == 0 || !shooter || !shooter->animator) return;
    // In single mode the armed number only decides whether there is a hit; the manager's index
    // decides which.
    if (ObjectManager::instance->isSingleMode) skill = ObjectManager::instance->hitCheckSkillIndex;
    shooter->animator->SendHitCheck(skill);
    shooter->animator->ApplyHit(0, 1, false, skill);
}

void ProjectileShootObject::Describe(Type<ProjectileShootObject>& type) {
    type.Base<MoveTargetObject>();
    type.Field("isRenderHide", &ProjectileShootObject::isRenderHide);
}

void ProjectileShootObject::OnShow() {
    MoveTargetObject::OnShow();
    isAimed_ = false;
    ShowParticles(true);
}

void ProjectileShootObject::Aim(ObjectData& caster) {
    // Sets the start, which the height test below needs, and an end straight ahead that stands if
    // no chest is found.
    AimAhead();
    const Shared<ObjectData> target = caster.animator->targetData();
    const Ref<Node> chest = target && target->animator ? target->animator->HitTr() : nullptr;
    if (!chest) return;
    const Ref<Node> top = target->animator->TopSocketTr();
    // A shot from height 3 at a chest at height 1 goes for the top socket; one from height 0.5, or
    // at a body without that socket, goes for the chest.
    endPos_ = (top && startPos_.y > chest->Position().y ? top : chest)->Position();
}

void ProjectileShootObject::Fly(float progress) {
    // A shot that was never bound takes its line here, from where it is when the delay ends.
    if (!isAimed_) AimAhead();
    GetNode().SetPosition(Lerp(startPos_, endPos_, progress));
    GetNode().SetRotation(Facing(endPos_ - startPos_));
    if (progress < 1 || !isDestroy) return;
    isRenderHide ? ShowParticles(false) : EndOnArrival();
}

void ProjectileShootObject::AimAhead() {
    isAimed_ = true;
    startPos_ = GetNode().Position();
    endPos_ = startPos_ + GetNode().Forward() * kUnaimedShotLength;
}

void ProjectileShootObject::ShowParticles(bool isShown) {
    if (const auto particles = Get<ParticleEmitter>()) particles->SetVisible(isShown);
}

void TargetSkill::Describe(Type<TargetSkill>& type) {
    type.Method("resetTarget", &TargetSkill::resetTarget);
}

// The pool shows a copy once before it is placed under its character, so the target is judged in the next update.
void TargetSkill::OnShow() {
    owner_ = GetNode().GetInParents<CharAnimator>();
    reset_ = true;
    if (owner_ && owner_->targetData()) Update();
}

void TargetSkill::Update() {
    if (std::exchange(reset_, false)) TakeTarget();
    // Written in each update, so the effect does not move or turn with the character above it.
    GetNode().SetPosition(targetPos_);
    GetNode().SetRotation(kNoRotation);
}

void TargetSkill::TakeTarget() {
    if (owner_ && owner_->targetData()) {
        targetPos_ = owner_->targetPos;
    } else {
        EndEffect(GetNode());
    }
}

}  // namespace halcyra
