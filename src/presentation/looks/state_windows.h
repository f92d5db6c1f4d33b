// State behaviours that change something about a model for a window of their state's time.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "presentation/effects/meshes.h"

namespace halcyra {

// The window opens at most once for each entry, and closes at its end or when the state is left. When the model
// enters another state with a behaviour of the same class, that one takes over, and this one does nothing more.
class FireEventStateMachine : public StateBehaviour {
public:
    static void Describe(Type<FireEventStateMachine>& type);

    void OnEnter(Animator& animator, const StatePlayback& state) override;
    void OnUpdate(Animator& animator, const StatePlayback& state) override;
    void OnExit(Animator& animator, const StatePlayback& state) override;

    // Seconds of the motion. With a `RunningTime` of 0 the window stays open.
    float StartTime = 0;
    float RunningTime = 0;

protected:
    virtual void Start(Node& model) = 0;
    virtual void Finish(Node& model) = 0;

private:
    bool IsSuperseded(const Node& model) const;

    bool isStart_ = false;
};

// Hides the nodes tagged WEAPON, or every mesh of the model.
class WeaponHideMachine : public FireEventStateMachine {
public:
    static void Describe(Type<WeaponHideMachine>& type);

    void OnEnter(Animator& animator, const StatePlayback& state) override;

    bool isWeapon = true;
    // They dissolve, and are not switched off.
    bool isEffect = false;

private:
    void Start(Node& model) override { Show(model, false); }
    void Finish(Node& model) override { Show(model, true); }
    void Show(const Node& model, bool isShown) const;

    std::vector<Ref<Node>> weaponList_;
};

// Calls a method of the model's CharEvents or SkillMotionEffect at each end of the window.
class SendMSGSateMachine : public FireEventStateMachine {
public:
    static void Describe(Type<SendMSGSateMachine>& type);

    std::string startFuncName;
    std::string endFuncName;

private:
    void Start(Node& model) override;
    void Finish(Node& model) override;
};

// Makes the model's meshes and particles invisible.
class HideStateMachine : public FireEventStateMachine {
public:
    static void Describe(Type<HideStateMachine>& type);

    bool isMesh = true;
    bool isParticle = true;

private:
    void Start(Node& model) override;
    void Finish(Node& model) override;

    Renderers hidden_;
};

// How many seconds of its motion a state has played.
float MotionTime(const Animator& animator, const StatePlayback& state);

}  // namespace halcyra
