// The collect motion, which ends a fixed time after it starts however its clip loops.
#include "characters/behaviours/state_owner.h"
#include "characters/char_animator.h"
#include "engine/scene/game_time.h"
#include "presentation/effects/char_events.h"

namespace halcyra {
namespace {

constexpr float kCollectSeconds = 3.0F;

class CollectStateMachine : public StateBehaviour {
public:
    static void Describe(Type<CollectStateMachine>& /*type*/) {}

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        const Ref<CharAnimator> owner = ControllerOf(animator);
        events_ = owner ? owner->charEvent() : nullptr;
        playTime_ = 0;
        // The entry frame is counted by OnUpdate.
    }
    void OnUpdate(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        if (playTime_ >= kCollectSeconds) return;
        playTime_ += Time::Delta();
        if (playTime_ >= kCollectSeconds && events_) events_->CollectMotionComplete();
    }

private:
    Ref<CharEvents> events_;
    float playTime_ = 0;
};

HALCYRA_STATE_BEHAVIOUR(CollectStateMachine);

}  // namespace
}  // namespace halcyra
