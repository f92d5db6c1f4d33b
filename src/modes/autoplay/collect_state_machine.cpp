// The behaviour of the "collect" state: the gathering ends by itself after a fixed time in the state.
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/game_time.h"
#include "presentation/effects/char_events.h"

namespace halcyra {
namespace {

constexpr float kCollectSeconds = 3;

class CollectStateMachine : public StateBehaviour {
public:
    static void Describe(Type<CollectStateMachine>& /*type*/) {}

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        events_ = animator.GetNode().Get<CharEvents>();
        playTime_ = 0;
    }

    // Once for each entry into the state.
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
