/*
 * Copies the authored times into queues on entry, then on each update takes from the fronts
 * whatever the play time has reached. Results are requested ahead of the first hit, and each hit
 * lands once the controller's ApplyHit accepts it. On the way out, hits are settled before Unbind,
 * because Unbind has the controller clear up after the skill.
 */
#include "characters/behaviours/motion_event_state.h"

#include <limits>

#include "characters/behaviours/state_owner.h"
#include "characters/char_animator.h"
#include "data/util/message_names.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/char_events.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The server's answer has this long to arrive before the first hit needs it.
constexpr float kHitCheckLead = 0.2f;

// This is the object manager's mode, which is separate from the IsSingleMode field of a state.
bool IsCharacterTool() {
    return ObjectManager::instance && ObjectManager::instance->isSingleMode;
}

// Looks only at the front, so a cue out of order waits for those before it: 0.2 behind 0.5 plays
// at 0.5. Cues that fall due together all play in one frame.
template <class Cue, class Play>
void PlayDue(std::deque<Cue>& cues, float playTime, Play play) {
    while (!cues.empty() && cues.front().startTime <= playTime) {
        const Cue cue = cues.front();
        cues.pop_front();
        play(cue);
    }
}

}  // namespace

HALCYRA_STATE_BEHAVIOUR(MotionEventState);

void MotionEventState::ShakeInfo::Describe(Type<ShakeInfo>& type) {
    type.Field("startTime", &ShakeInfo::startTime);
    type.Field("during", &ShakeInfo::during);
    type.Field("power", &ShakeInfo::power);
}

void MotionEventState::ZoomInfo::Describe(Type<ZoomInfo>& type) {
    type.Field("startTime", &ZoomInfo::startTime);
    type.Field("during", &ZoomInfo::during);
    type.Field("time", &ZoomInfo::time);
    type.Field("scale", &ZoomInfo::scale);
}

void MotionEventState::SoundInfo::Describe(Type<SoundInfo>& type) {
    type.Field("startTime", &SoundInfo::startTime);
    type.Field("soundNum", &SoundInfo::soundNum);
}

void MotionEventState::Describe(Type<MotionEventState>& type) {
    type.Field("hitTime", &MotionEventState::hitTime);
    type.Field("cameraShake", &MotionEventState::cameraShake);
    type.Field("cameraZoom", &MotionEventState::cameraZoom);
    type.Field("soundTime", &MotionEventState::soundTime);
    type.Field("skillNum", &MotionEventState::skillNum);
    type.Field("IsSingleMode", &MotionEventState::IsSingleMode);
}

void MotionEventState::OnEnter(Animator& animator, const StatePlayback& /*state*/) {
    charAni_ = ControllerOrOwners(animator);
    charEvent_ = animator.Get<CharEvents>();
    hitTimeList_.assign(hitTime.begin(), hitTime.end());
    // The two lists start equal but drain separately, because ApplyHit can refuse a hit for one
    // value of isSingle and accept it for the other.
    hitTimeSingleList_ = hitTimeList_;
    shakeList_.assign(cameraShake.begin(), cameraShake.end());
    zoomList_.assign(cameraZoom.begin(), cameraZoom.end());
    soundList_.assign(soundTime.begin(), soundTime.end());
    hitCheckTime_.reset();
    // A first hit at 0.5 s sets the request for 0.3 s; one at 0.1 s would give a negative time and
    // is held at 0.
    if (!hitTime.empty() && !IsSingleMode) hitCheckTime_ = std::max(hitTime.front() - kHitCheckLead, 0.0f);

    if (!charAni_) return;
    charAni_->SetMotionEventState(this);
    if (IsCharacterTool()) charAni_->ResetSkillEffect(HitSkill());
    charAni_->ResetSkillEffect(skillNum);
}

void MotionEventState::OnUpdate(Animator& animator, const StatePlayback& state) {
    // Only the fraction of the current pass counts: 1.25 passes of a 2 s clip at normal speeds
    // give 0.5 s. The queues are filled on entry alone, so a looping clip does not repeat its
    // hits.
    const float playTime = Wrap(state.normalizedTime, 1) * state.length * animator.speed * state.speed;
    if (hitCheckTime_ && *hitCheckTime_ < playTime) {
        hitCheckTime_.reset();
        if (charAni_) charAni_->SendHitCheck(HitSkill());
    }

    // This runs before LandHits and empties the due part of hitTimeList_, so in this mode those
    // hits are broadcast and do not reach ApplyHit through that list.
    while (IsSingleMode && !hitTimeList_.empty() && hitTimeList_.front() <= playTime) {
        hitTimeList_.pop_front();
        CommonUtil::SendMSG(Messages::OnRecvSkillHit, skillNum);
    }
    LandHits(hitTimeList_, playTime, false, HitSkill());
    LandHits(hitTimeSingleList_, playTime, true, HitSkill());

    PlayDue(soundList_, playTime, [&](const SoundInfo& sound) {
        if (charEvent_) charEvent_->RunSound(sound.soundNum);
    });
    // For any other character the shakes and zooms stay queued until the next entry overwrites
    // them.
    if (charAni_ && charAni_->playerData && charAni_->playerData == LocalPlayer()) MoveCamera(playTime);
}

// With IsSingleMode set, an ordinary exit leaves the remaining hits unapplied, whereas OnAbandon
// settles them in either mode.
void MotionEventState::OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) {
    if (!IsSingleMode) SettleHits();
    Unbind();
}

void MotionEventState::OnAbandon(Animator& /*animator*/, const StatePlayback& /*state*/) {
    SettleHits();
    Unbind();
}

int MotionEventState::HitSkill() const {
    return IsCharacterTool() ? ObjectManager::instance->hitCheckSkillIndex : skillNum;
}

// A hit whose results have not come yet stays due.
void MotionEventState::LandHits(std::deque<float>& due, float playTime, bool isSingle, int skill) {
    while (!due.empty() && due.front() <= playTime) {
        // It leaves the list first, since a hit that hides the caster makes this state settle the rest.
        const float time = due.front();
        due.pop_front();
        // Counts the hits still to come after this one: a skill with three hits passes 2, 1 and 0,
        // each with a total of 3.
        const auto count = static_cast<int>(due.size());
        // A refused hit goes back to the front and ends the loop, which keeps the order and
        // retries it on the next update. Without a controller the due hits are dropped.
        if (charAni_ && !charAni_->ApplyHit(count, static_cast<int>(hitTime.size()), isSingle, skill)) {
            due.push_front(time);
            return;
        }
    }
}

void MotionEventState::MoveCamera(float playTime) {
    const Ref<CameraController> camera = CameraController::instance;
    PlayDue(shakeList_, playTime, [&](const ShakeInfo& shake) {
        if (camera) camera->runShake(shake.power, shake.during);
    });
    PlayDue(zoomList_, playTime, [&](const ZoomInfo& zoom) {
        if (camera) camera->StartZoom({.during = zoom.during, .time = zoom.time, .scale = zoom.scale});
    });
}

void MotionEventState::SettleHits() {
    // Infinity makes every queued time due, so each list drains until it is empty or a hit is
    // refused.
    constexpr float kEnd = std::numeric_limits<float>::infinity();
    LandHits(hitTimeList_, kEnd, false, skillNum);
    LandHits(hitTimeSingleList_, kEnd, true, skillNum);
}

// In a cross-fade the next skill state has been entered already, and keeps its binding and its results.
void MotionEventState::Unbind() {
    if (!charAni_) return;
    const MotionEventState* bound = charAni_->motionEventState();
    if (!bound || bound == this) {
        charAni_->SetMotionEventState(nullptr);
        charAni_->ClearExitSkill(skillNum);
    } else if (bound->skillNum != skillNum) {
        // When the next state plays the same skill, both share one index, and clearing it here
        // would wipe the results that the new state is waiting for.
        charAni_->skillEffect.ClearSkillHit(skillNum);
    }
}

}  // namespace halcyra
