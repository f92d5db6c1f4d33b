// Times the hits of one skill state, with its sounds, camera shakes and zooms.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/ref.h"

namespace halcyra {

class CharAnimator;
class CharEvents;

// All times are seconds of the state's clip, in rising order.
class MotionEventState : public StateBehaviour {
public:
    struct ShakeInfo {
        static void Describe(Type<ShakeInfo>& type);

        float startTime = 0;
        float during = 0;
        float power = 0;
    };

    struct ZoomInfo {
        static void Describe(Type<ZoomInfo>& type);

        float startTime = 0;
        float during = 0;
        float time = 0;
        float scale = 0;
    };

    struct SoundInfo {
        static void Describe(Type<SoundInfo>& type);

        float startTime = 0;
        int soundNum = 0;
    };

    static void Describe(Type<MotionEventState>& type);

    void OnEnter(Animator& animator, const StatePlayback& state) override;
    void OnUpdate(Animator& animator, const StatePlayback& state) override;
    void OnExit(Animator& animator, const StatePlayback& state) override;
    void OnAbandon(Animator& animator, const StatePlayback& state) override;

    std::vector<float> hitTime;
    std::vector<ShakeInfo> cameraShake;
    std::vector<ZoomInfo> cameraZoom;
    std::vector<SoundInfo> soundTime;
    // The controller writes its running skill here.
    int skillNum = 0;
    // The hits are only shown, by a broadcast of "OnRecvSkillHit".
    bool IsSingleMode = false;

private:
    int HitSkill() const;
    void LandHits(std::deque<float>& due, float playTime, bool isSingle, int skill);
    void MoveCamera(float playTime);
    void SettleHits();
    void Unbind();

    Ref<CharAnimator> charAni_;
    Ref<CharEvents> charEvent_;
    // What is still to come in this pass.
    std::optional<float> hitCheckTime_;
    std::deque<float> hitTimeList_;
    std::deque<float> hitTimeSingleList_;
    std::deque<ShakeInfo> shakeList_;
    std::deque<ZoomInfo> zoomList_;
    std::deque<SoundInfo> soundList_;
};

}  // namespace halcyra
