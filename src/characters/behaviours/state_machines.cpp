// The small behaviours of a body's states. Only controllers name them, so they have no header.
#include "characters/behaviours/state_owner.h"
#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "data/records/player_data.h"

namespace halcyra {
namespace {

// Loops are included, since normalizedTime is not wrapped here: 2.5 passes of a 1 s clip at
// animator speed 1 give 2.5 s.
float SecondsPlayed(const Animator& animator, const StatePlayback& state) {
    return state.normalizedTime * state.length * animator.speed;
}

// An empty result stands for a missing controller as well as for a controller without a record, so
// callers need one test.
Shared<ObjectData> RecordOf(Ref<CharAnimator> controller) {
    return controller ? controller->objData : nullptr;
}

// Plays its state at a speed from the owner's stats.
class PacedState : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StatePlayback& state) override {
        owner_ = FindOwner(animator);
        // Sets the pace on entry, so the state does not begin at the speed left by the one before.
        OnUpdate(animator, state);
    }
    void OnUpdate(Animator& animator, const StatePlayback& /*state*/) override {
        // Reading the stat on every update lets a change take effect while the state plays. A rate
        // of half kFullRate plays at 0.5; without a record the speed stays as it is.
        if (const auto record = RecordOf(owner_)) animator.speed = static_cast<float>(Rate(record->status)) / kFullRate;
    }
    // The speed belongs to the whole animator, so without this reset later states would keep the
    // pace.
    void OnExit(Animator& animator, const StatePlayback& /*state*/) override { animator.speed = 1; }

private:
    // Subclasses choose only whose stats count and which stat it is; setting and restoring the
    // speed stays in this base.
    virtual Ref<CharAnimator> FindOwner(const Animator& animator) const = 0;
    virtual int Rate(const CharacterStatus& status) const = 0;

    Ref<CharAnimator> owner_;
};

// Paces by attack speed, and looks only above the body: a guardian without a controller there is
// not paced by its owner.
class AniStateMachine : public PacedState {
    Ref<CharAnimator> FindOwner(const Animator& animator) const override { return ControllerOf(animator); }
    int Rate(const CharacterStatus& status) const override { return status.attack_speed(); }
};

// Paces by move speed, and unlike the attack variant falls back to a guardian's owner, whose stat
// then sets the guardian's pace.
class MoveStateMachine : public PacedState {
    Ref<CharAnimator> FindOwner(const Animator& animator) const override { return ControllerOrOwners(animator); }
    int Rate(const CharacterStatus& status) const override { return status.move_speed(); }
};

// Tells the owner that it stands idle, and so may flinch and emote.
class IdleStateMachine : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        owner_ = ControllerOf(animator);
        Tell(true);
    }
    // Repeated on every update because in a cross-fade between two idle states the old one's exit
    // can follow the new one's entry and clear the flag.
    void OnUpdate(Animator& /*animator*/, const StatePlayback& /*state*/) override { Tell(true); }
    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override { Tell(false); }

private:
    void Tell(bool isIdle) {
        if (owner_) owner_->isIdleState = isIdle;
    }

    Ref<CharAnimator> owner_;
};

// Gives the owner BUFF_STATE masks for as long as the state plays.
class BuffStateMachine : public StateBehaviour {
public:
    static void Describe(Type<BuffStateMachine>& type) { type.Field("buffstate", &BuffStateMachine::buffstate_); }

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        owner_ = ControllerOf(animator);
        if (const auto record = RecordOf(owner_)) record->AddBuffState(buffstate_);
    }
    // Takes back the mask given on entry, through the owner remembered from then. The record is
    // looked up again, so an owner that no longer has one is skipped.
    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        if (const auto record = RecordOf(owner_)) record->RemoveBuffState(buffstate_);
    }

private:
    int buffstate_ = 0;
    Ref<CharAnimator> owner_;
};

// Ends a cast loop after the skill's casting time.
class AttackTimeStateMachine : public StateBehaviour {
public:
    static void Describe(Type<AttackTimeStateMachine>& type) {
        type.Field("skillIndex", &AttackTimeStateMachine::skillIndex_);
    }

    void OnEnter(Animator& animator, const StatePlayback& state) override {
        attackTime_ = CastingSeconds(ControllerOf(animator));
        // Entry borrows the exit's reset: a trigger still pending from an earlier cast would end
        // the new loop at once.
        OnExit(animator, state);
    }
    void OnUpdate(Animator& animator, const StatePlayback& state) override {
        // An unknown skill has no casting time, so the loop is not ended from here. The flag
        // limits the trigger to once per entry; setting it again after a transition had used it
        // would leave it pending.
        if (isFinish_ || !attackTime_ || SecondsPlayed(animator, state) <= *attackTime_) return;
        animator.SetTrigger(kFinish);
        isFinish_ = true;
    }
    void OnExit(Animator& animator, const StatePlayback& /*state*/) override {
        animator.ResetTrigger(kFinish);
        isFinish_ = false;
    }

private:
    static constexpr const char* kFinish = "Skill_Finish";

    std::optional<float> CastingSeconds(Ref<CharAnimator> caster) const {
        const auto skill = FindSkill(skillIndex_);
        if (!skill) return std::nullopt;
        const int decrease = caster && caster->playerData ? caster->playerData->skill_cast_time_decrease : 0;
        // The factor turns ten-thousandths into seconds: 15000 less a decrease of 5000 gives 1 s.
        // If the decrease reaches the full time, the loop ends as soon as it has played at all.
        return static_cast<float>(skill->casting_loop_time - decrease) * 0.0001f;
    }

    int skillIndex_ = 0;
    std::optional<float> attackTime_;
    bool isFinish_ = false;
};

// Carries the owner to its target, or with `isReverse` a step back.
class RushStateMachine : public StateBehaviour {
public:
    static void Describe(Type<RushStateMachine>& type) {
        type.Field("rushStartTime", &RushStateMachine::rushStartTime_);
        type.Field("rushTime", &RushStateMachine::rushTime_);
        type.Field("backStepDist", &RushStateMachine::backStepDist_);
        type.Field("isReverse", &RushStateMachine::isReverse_);
    }

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override { owner_ = ControllerOf(animator); }
    void OnUpdate(Animator& animator, const StatePlayback& state) override {
        // playTime_ still holds the previous update's value here, as it is refreshed below. With a
        // start time of 0.2 and updates at 0.15, 0.25 and 0.3, the movement begins at 0.3. The
        // flag keeps it to one start per entry.
        if (owner_ && !isRushStart_ && playTime_ > rushStartTime_) {
            isRushStart_ = true;
            isReverse_ ? owner_->RunBackStep(rushTime_, backStepDist_) : owner_->RunRush(rushTime_);
        }
        playTime_ = SecondsPlayed(animator, state);
    }
    void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) override {
        // A value left over from this pass would pass the start test on the first update of the
        // next entry.
        playTime_ = 0;
        isRushStart_ = false;
        // Leaving the state early cuts the movement short, since both calls stop the controller's
        // routine.
        if (owner_) isReverse_ ? owner_->EndBackStep() : owner_->EndRush();
    }

private:
    float rushStartTime_ = 0;
    float rushTime_ = 0;
    float backStepDist_ = 0;
    bool isReverse_ = false;
    Ref<CharAnimator> owner_;
    float playTime_ = 0;
    bool isRushStart_ = false;
};

// PacedState is not registered, being abstract.
HALCYRA_STATE_BEHAVIOUR(AniStateMachine);
HALCYRA_STATE_BEHAVIOUR(MoveStateMachine);
HALCYRA_STATE_BEHAVIOUR(IdleStateMachine);
HALCYRA_STATE_BEHAVIOUR(BuffStateMachine);
HALCYRA_STATE_BEHAVIOUR(AttackTimeStateMachine);
HALCYRA_STATE_BEHAVIOUR(RushStateMachine);

}  // namespace
}  // namespace halcyra
