/*
 * Sizes, restarts and times particle emitters. ScaledParticle works from remembered defaults,
 * ResetParticle from a flag set on hiding, and ParticlePlay from a clock of its own.
 */
#include "presentation/scene/particle_controls.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"

namespace halcyra {

HALCYRA_COMPONENT(ScaledParticle);
HALCYRA_COMPONENT(ResetParticle);
HALCYRA_COMPONENT(ParticlePlay);

void ScaledParticle::Describe(Type<ScaledParticle>& type) {
    type.Method("Resize", &ScaledParticle::Resize);
}

void ScaledParticle::OnCreate() {
    // The defaults are taken before any size is multiplied, so they stay those of the template.
    if (!RememberDefaults() || !Contains(GetNode().Name(), "familiar")) return;
    for (const auto& emitter : GetNode().GetAllInTree<ParticleEmitter>()) emitter->size *= GetNode().LocalScale().x;
}

void ScaledParticle::Resize(float size) {
    if (!RememberDefaults()) return;
    // Always starts from the defaults: Resize(2) followed by Resize(3) gives three times the size,
    // not six.
    Get<ParticleEmitter>()->size = *defaultSize_ * size;
    GetNode().SetLocalPosition(defaultPos_ * size);
}

// Captures once, at the first call that finds an emitter. A true result means defaultSize_ is set,
// which Resize relies on when it dereferences it.
bool ScaledParticle::RememberDefaults() {
    const auto emitter = Get<ParticleEmitter>();
    if (emitter && !defaultSize_) {
        defaultSize_ = emitter->size;
        defaultPos_ = GetNode().LocalPosition();
    }
    return static_cast<bool>(emitter);
}

void ResetParticle::OnShow() {
    if (!std::exchange(isReset_, false)) return;
    for (const auto& emitter : GetNode().GetAllInTree<ParticleEmitter>()) emitter->Restart();
}

void ParticlePlay::Describe(Type<ParticlePlay>& type) {
    type.Field("speed", &ParticlePlay::speed);
}

void ParticlePlay::Update() {
    const auto particles = Get<ParticleEmitter>();
    if (!particles || all->isStop) return;
    // While stopped, no time is added, so the effect resumes where it stood.
    playTime_ += Time::RealDelta() * all->playTimeScale * speed;
    for (const Ref<Animator>& animator : GetNode().GetAllInTree<Animator>()) animator->speed = speed;
    particles->Simulate(playTime_);
    // Destroys the node this component belongs to, so nothing may follow it.
    if (!particles->IsAlive()) GetNode().DestroyNow();
}

}  // namespace halcyra
