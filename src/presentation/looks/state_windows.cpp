/*
 * Opens and closes a window of time within an animation state, and lets subclasses act at its two
 * ends. The base class compares the motion's time with the window in each update and calls the
 * virtual Start and Finish only when the answer changes; leaving the state closes an open window.
 * A record on the model names the latest behaviour of each class, and an older one checks it
 * before acting. The subclasses hide nodes or renderers, or call methods by name.
 */
#include "presentation/looks/state_windows.h"

#include <map>
#include <typeindex>

#include "data/util/nodes.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "presentation/effects/char_events.h"
#include "presentation/looks/model_parts.h"

namespace halcyra {
namespace {

// On a model: for each class of window behaviour, the one whose state was entered last.
class LatestWindows : public Component {
public:
    // The pointers are only compared, never followed, so an entry may outlive its behaviour.
    std::map<std::type_index, const void*> byClass;
};

void CallSoon(const Node& model, const std::string& method) {
    const auto callIfListed = [&](const Ref<Component>& receiver) {
        // Only methods listed in the component's Describe can be reached. If both components list
        // the name, both are called.
        if (receiver && receiver->Description().FindMethod(method)) receiver->CallAfter(0, method);
    };
    // Without CharEvents nothing is called, not even on a SkillMotionEffect.
    if (!model.Get<CharEvents>()) return;
    callIfListed(model.Get<CharEvents>());
    callIfListed(model.Get<SkillMotionEffect>());
}

}  // namespace

HALCYRA_STATE_BEHAVIOUR(WeaponHideMachine);
HALCYRA_STATE_BEHAVIOUR(SendMSGSateMachine);
HALCYRA_STATE_BEHAVIOUR(HideStateMachine);

float MotionTime(const Animator& animator, const StatePlayback& state) {
    // Halfway through a state of length 1 at speed 2 this gives 1. It is not wrapped, so a further
    // round of a looping state does not bring the window back.
    return state.normalizedTime * state.length * animator.speed;
}

void FireEventStateMachine::Describe(Type<FireEventStateMachine>& type) {
    type.Field("StartTime", &FireEventStateMachine::StartTime);
    type.Field("RunningTime", &FireEventStateMachine::RunningTime);
}

void FireEventStateMachine::OnEnter(Animator& animator, const StatePlayback& /*state*/) {
    // typeid gives the class of the actual object, so a weapon window and a mesh window on one
    // model do not displace each other.
    animator.GetNode().GetOrAdd<LatestWindows>()->byClass[typeid(*this)] = this;
}

void FireEventStateMachine::OnUpdate(Animator& animator, const StatePlayback& state) {
    Node& model = animator.GetNode();
    if (IsSuperseded(model)) return;
    const float time = MotionTime(animator, state);
    // With StartTime 0.2 and RunningTime 0.5 the window is open after 0.2 and up to 0.7 seconds.
    const bool isInside = time > StartTime && (RunningTime <= 0 || time <= StartTime + RunningTime);
    if (std::exchange(isStart_, isInside) == isInside) return;
    isInside ? Start(model) : Finish(model);
}

void FireEventStateMachine::OnExit(Animator& animator, const StatePlayback& /*state*/) {
    // The flag is cleared first, even for a superseded behaviour, so that its next entry begins
    // with a closed window. Finish is then left out, because the newer behaviour has taken over.
    if (std::exchange(isStart_, false) && !IsSuperseded(animator.GetNode())) Finish(animator.GetNode());
}

bool FireEventStateMachine::IsSuperseded(const Node& model) const {
    const Ref<LatestWindows> latest = model.Get<LatestWindows>();
    return latest && latest->byClass[typeid(*this)] != this;
}

void WeaponHideMachine::Describe(Type<WeaponHideMachine>& type) {
    type.Base<FireEventStateMachine>();
    type.Field("isWeapon", &WeaponHideMachine::isWeapon);
    type.Field("isEffect", &WeaponHideMachine::isEffect);
}

void WeaponHideMachine::OnEnter(Animator& animator, const StatePlayback& state) {
    const Ref<Node> model = &animator.GetNode();
    // Gathered anew at each entry, so nodes added since the last one are found; Start and Finish
    // then work on the same list.
    weaponList_.clear();
    if (isWeapon) {
        weaponList_ = CommonUtil::FindChildTagAll(model, "WEAPON");
    } else {
        for (const Ref<Renderer>& mesh : MeshesUnder(model)) weaponList_.emplace_back(&mesh->GetNode());
    }
    FireEventStateMachine::OnEnter(animator, state);
}

void WeaponHideMachine::Show(const Node& model, bool isShown) const {
    const Ref<CharEvents> events = isEffect ? model.Get<CharEvents>() : nullptr;
    for (const Ref<Node>& node : weaponList_) {
        if (!node) continue;
        // Also the way for a model that asks for the effect but has no CharEvents to run it.
        if (!events) {
            node->SetActive(isShown);
        } else if (isShown) {
            events->StartShowObject(node);
        } else {
            events->StartHideObject(node);
        }
    }
}

void SendMSGSateMachine::Describe(Type<SendMSGSateMachine>& type) {
    type.Base<FireEventStateMachine>();
    type.Field("startFuncName", &SendMSGSateMachine::startFuncName);
    type.Field("endFuncName", &SendMSGSateMachine::endFuncName);
}

void SendMSGSateMachine::Start(Node& model) {
    CallSoon(model, startFuncName);
}

void SendMSGSateMachine::Finish(Node& model) {
    CallSoon(model, endFuncName);
}

void HideStateMachine::Describe(Type<HideStateMachine>& type) {
    type.Base<FireEventStateMachine>();
    type.Field("isMesh", &HideStateMachine::isMesh);
    type.Field("isParticle", &HideStateMachine::isParticle);
}

void HideStateMachine::Start(Node& model) {
    // Kept until Finish, so that the renderers made visible again are the ones taken here.
    hidden_ = isMesh ? MeshesUnder(&model) : Renderers();
    if (isParticle) std::ranges::copy(model.GetAllInTree<ParticleEmitter>(), std::back_inserter(hidden_));
    SetVisible(hidden_, false);
}

void HideStateMachine::Finish(Node& model) {
    SetVisible(std::exchange(hidden_, {}), true);
    const Ref<CharEvents> events = model.Get<CharEvents>();
    // The line above would undo a hiding that CharEvents still holds, so that is applied again.
    if (events && events->isHide()) events->HideObj(true);
}

}  // namespace halcyra
