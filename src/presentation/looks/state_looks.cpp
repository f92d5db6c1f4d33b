// State behaviours that change a model's look for as long as their state plays. Only controllers name them.

#include "app/class_tree/ui_character_select.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "presentation/effects/char_events.h"
#include "presentation/looks/after_image_component.h"
#include "presentation/looks/state_windows.h"

namespace halcyra {
namespace {

// Plays the model's after-images.
class MotionBlurStateMachine : public StateBehaviour {
public:
    static void Describe(Type<MotionBlurStateMachine>& type) {
        type.Field("startTime", &MotionBlurStateMachine::startTime);
        type.Field("runningTime", &MotionBlurStateMachine::runningTime);
        type.Field("intervalTime", &MotionBlurStateMachine::intervalTime);
        type.Field("mat", &MotionBlurStateMachine::mat);
    }

    void OnUpdate(Animator& animator, const StatePlayback& state) override {
        constexpr float kFadeSeconds = 0.5f;
        const float time = MotionTime(animator, state);
        if (blur_ || time <= startTime) return;
        blur_ = animator.Get<AfterImageComponent>();
        if (!blur_) return;
        orgMat_ = blur_->shaderAfterMat;
        if (mat) blur_->shaderAfterMat = mat;
        blur_->Play(runningTime > 0 ? runningTime : state.length * animator.speed - time, intervalTime, kFadeSeconds);
    }

    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        const Ref<AfterImageComponent> blur = std::exchange(blur_, nullptr);
        if (!blur) return;
        blur->shaderAfterMat = orgMat_;
        blur->Stop();
    }

    float startTime = 0;
    // With 0 or less, to the end of the motion.
    float runningTime = 0;
    float intervalTime = 0.05f;
    std::shared_ptr<Material> mat;

private:
    // Set while it plays.
    Ref<AfterImageComponent> blur_;
    std::shared_ptr<Material> orgMat_;
};

// Tints the model's `stateChangeParticle`.
class ParticleColorStateMachine : public StateBehaviour {
public:
    static void Describe(Type<ParticleColorStateMachine>& type) {
        type.Field("startColorMin", &ParticleColorStateMachine::startColorMin);
        type.Field("startColorMax", &ParticleColorStateMachine::startColorMax);
    }

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        const Ref<CharEvents> events = animator.Get<CharEvents>();
        particles_ = events ? events->stateChangeParticle : nullptr;
        if (particles_) orgColors_ = std::exchange(particles_->color, {startColorMin, startColorMax});
    }

    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        if (particles_) particles_->color = orgColors_;
    }

    Color startColorMin;
    Color startColorMax;

private:
    Ref<ParticleEmitter> particles_;
    std::vector<Color> orgColors_;
};

// The creation page takes the weapons away for some gestures; this gives them back.
class SocialStateMachine : public StateBehaviour {
public:
    static void Describe(Type<SocialStateMachine>& /*type*/) {}

    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        if (UICharacterSelect::instance) UICharacterSelect::instance->ShowCreateCharacterWeapon(true);
    }
};

// Only marks a state.
class EventStateMachine : public StateBehaviour {
public:
    static void Describe(Type<EventStateMachine>& /*type*/) {}
};

}  // namespace

HALCYRA_STATE_BEHAVIOUR(MotionBlurStateMachine);
HALCYRA_STATE_BEHAVIOUR(ParticleColorStateMachine);
HALCYRA_STATE_BEHAVIOUR(SocialStateMachine);
HALCYRA_STATE_BEHAVIOUR(EventStateMachine);

}  // namespace halcyra
