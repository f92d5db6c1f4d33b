/*
 * Ends effects by three routes. AutoDestroy watches particles and age, may dissolve the meshes,
 * then returns the node to its pool or destroys it. LifeTimeObject counts down from each showing
 * and ends through EndEffect, so an AutoDestroy on the node still gets its say. WaitDestroy
 * destroys its node directly, past any pool.
 */
#include "presentation/effects/auto_destroy.h"

#include "engine/render/particle_emitter.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/effects/meshes.h"

namespace halcyra {
namespace {

constexpr float kDissolveSeconds = 0.5f;

}  // namespace

HALCYRA_COMPONENT(AutoDestroy);
HALCYRA_COMPONENT(LifeTimeObject);
HALCYRA_COMPONENT(WaitDestroy);

void AutoDestroy::Describe(Type<AutoDestroy>& type) {
    type.Field("destroyDelayTime", &AutoDestroy::destroyDelayTime);
    type.Field("immediateDestroyTime", &AutoDestroy::immediateDestroyTime);
    type.Field("hideAnimation", &AutoDestroy::hideAnimation);
    type.Method("DestroyThis", &AutoDestroy::DestroyThis);
}

void AutoDestroy::Update() {
    lifeTime_ += Time::Delta();
    if (!isStart_) return;
    const bool isOverdue = immediateDestroyTime > 0 && lifeTime_ > immediateDestroyTime;
    if (HasPlayedOut() || isOverdue) DestroyThis();
}

void AutoDestroy::Reset() {
    time_ = 0;
    lifeTime_ = 0;
    isStart_ = true;
    // Undoes the dissolve, which leaves the meshes at 1, so that a reused effect is visible again.
    if (hideAnimation) SetHideValue(MeshesUnder(&GetNode()), 0);
}

void AutoDestroy::DestroyThis() {
    // Stops Update from ending the effect again until Reset.
    isStart_ = false;
    if (!hideAnimation || !GetNode().Active()) return End();
    if (!RoutineRunning("RunHide")) StartRoutine("RunHide", RunHide());
}

// Without particles this stays false, so only immediateDestroyTime or a call from outside ends the
// effect. The delay counts only frames in which the particles are dead: at 0.5 the effect stays
// just over half a second more.
bool AutoDestroy::HasPlayedOut() {
    const auto particles = Get<ParticleEmitter>();
    if (!particles || particles->IsAlive()) return false;
    time_ += Time::Delta();
    return destroyDelayTime == 0 || time_ > destroyDelayTime;
}

void AutoDestroy::End() {
    if (isDestroy || !pool) return GetNode().Destroy();
    pool->ReturnEffect(path, &GetNode());
}

Routine AutoDestroy::RunHide() {
    co_await NextFrame();
    co_await Dissolve(MeshesUnder(&GetNode()), 0, 1, kDissolveSeconds);
    End();
}

void LifeTimeObject::Describe(Type<LifeTimeObject>& type) {
    type.Field("time", &LifeTimeObject::time);
}

void LifeTimeObject::OnShow() {
    // Drops the countdown of an earlier showing, which could otherwise end this one too soon.
    StopAllRoutines();
    if (time > 0) StartRoutine(EndLater());
}

Routine LifeTimeObject::EndLater() {
    co_await Seconds(time);
    EndEffect(GetNode());
}

void WaitDestroy::Describe(Type<WaitDestroy>& type) {
    type.Field("waitTime", &WaitDestroy::waitTime);
}

void WaitDestroy::Update() {
    playTime_ += Time::Delta();
    if (playTime_ > waitTime) GetNode().Destroy();
}

void EndEffect(Node& effect) {
    if (const auto lifetime = effect.Get<AutoDestroy>()) {
        lifetime->DestroyThis();
    } else {
        effect.Destroy();
    }
}

}  // namespace halcyra
