/*
 * Registers the fields and events of CharEvents by name and manages how the model's meshes are
 * shown, hidden and dissolved. The method init gathers the meshes and saves the rim values and
 * main colours of their materials; the other methods work on that list, and OnShow uses the saved
 * values to restore a reused model. It has to run again when the meshes under the node change,
 * because rendererList_ is not refreshed elsewhere here.
 */
#include "characters/char_animator.h"
#include "engine/render/particle_emitter.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/meshes.h"

namespace halcyra {
namespace {

constexpr float kObjectFadeSeconds = 0.2f;

}  // namespace

HALCYRA_COMPONENT(CharEvents);

// The strings are the names under which data and events reach the members, so they must stay as
// they are even if a C++ name changes. Several differ from their method, such as OnHit for
// CheckHit.
void CharEvents::Describe(Type<CharEvents>& type) {
    type.Field("WeaponSocket", &CharEvents::WeaponSocket).Optional();
    type.Field("stateChangeParticle", &CharEvents::stateChangeParticle).Optional();
    type.Field("Vehicle_idle", &CharEvents::Vehicle_idle);
    type.Field("Vehicle_run", &CharEvents::Vehicle_run);
    type.Field("Vehicle_attack", &CharEvents::Vehicle_attack);

    type.Method("RunEffect", &CharEvents::RunEffect);
    type.Method("RunEffectObject", &CharEvents::RunEffectObject);
    type.Method("RunEventEffect", &CharEvents::RunEventEffect);
    // A second name for RunEventEffect, so both event names take the same JSON record.
    type.Method("LoadEffect", &CharEvents::RunEventEffect);
    type.Method("RunShoot", &CharEvents::RunShoot);
    type.Method("WeaponHide", &CharEvents::WeaponHide);
    type.Method("WeaponShow", &CharEvents::WeaponShow);
    type.Method("MakeSmokeEffect", &CharEvents::MakeSmokeEffect);
    type.Method("ShowAttackRange", &CharEvents::ShowOwnAttackRange);
    type.Method("RunSound", &CharEvents::RunSound);
    type.Method("FootStep", &CharEvents::FootStep);
    type.Method("CameraShake", &CharEvents::CameraShake);
    type.Method("OnHit", &CharEvents::CheckHit);
    type.Method("RunHit", &CharEvents::RunHit);
    type.Method("RunHitSingleMode", &CharEvents::RunHitSingleMode);

    type.Method("OnLookAtTarget", &CharEvents::OnLookAtTarget);
    type.Method("RunWhiteBackground", &CharEvents::RunWhiteBackground);
    type.Method("RunBlackBackground", &CharEvents::RunBlackBackground);
    type.Method("SetFovScale", &CharEvents::SetFovScale);
    type.Method("ShakeCamera", &CharEvents::ShakeCamera);
    type.Method("ShakeCameraWithTime", &CharEvents::ShakeCameraWithTime);
    type.Method("SetCameraOffset", &CharEvents::SetCameraOffset);
    type.Method("SetMolt", &CharEvents::SetMolt);
    type.Method("TeleportTarget", &CharEvents::TeleportTarget);
    type.Method("OnRecvSkillStart", &CharEvents::OnRecvSkillStart);
    type.Method("OnRecvSkillEnd", &CharEvents::OnRecvSkillEnd);
    type.Method("OnRecvTakeAimStart", &CharEvents::OnRecvTakeAimStart);
    type.Method("CollectMotionComplete", &CharEvents::CollectMotionComplete);
}

// A model from the registry's pool may have left dissolved, or in the middle of a flash.
void CharEvents::OnShow() {
    // A hide value of 0 means whole. Before the first init both containers are empty and nothing
    // happens here.
    SetHideValue(rendererList_, 0);
    for (const auto& [material, saved] : rimEffectList) {
        material->SetFloat("_Rim", saved.orgRimPower);
        material->SetColor("_RimColor", saved.orgRimColor);
        material->SetFloat("_Hit", 0);
        material->SetMainColor(saved.orgColor);
    }
}

void CharEvents::init() {
    rendererList_ = MeshesUnder(&GetNode());

    // Values saved by an earlier init win over the present ones, because a material may be in the
    // middle of a flash now and its current colour would then be kept as the original. If a rim
    // power of 1 was saved and the flash has raised it to 4, try_emplace finds the old entry and 1
    // stays. Materials that are no longer on the model drop out, as the map is built anew.
    auto earlier = std::exchange(rimEffectList, {});
    for (const Ref<Renderer>& renderer : rendererList_) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            // Materials without the rim property are left out, so OnShow resets no rim values on
            // them.
            if (!material->HasProperty("_Rim")) continue;
            const RimEffectInfo present{material->GetFloat("_Rim"), material->GetColor("_RimColor"),
                                        material->MainColor()};
            rimEffectList[material] = earlier.try_emplace(material, present).first->second;
        }
    }
    // This acts only if the model was hidden. Otherwise the visibility of newly gathered meshes
    // stays as it is.
    SetHide(false);
}

void CharEvents::TurnOnMesh() {
    // Shows the meshes without touching isHide_ or the emitters, so a model that counts as hidden
    // still refuses effects in RunEffectObject.
    SetVisible(rendererList_, true);
}

void CharEvents::SetHide(bool isHidden) {
    if (std::exchange(isHide_, isHidden) != isHidden) HideObj(isHidden);
}

void CharEvents::HideObj(bool isHidden) {
    SetVisible(rendererList_, !isHidden);
    // Emitters are searched for at each change, unlike the meshes, so effects attached to the
    // model since init are switched too.
    for (const auto& emitter : GetNode().GetAllInTree<ParticleEmitter>()) emitter->emitting = !isHidden;
}

void CharEvents::StartHideObject(Ref<Node> object) {
    // The meshes are gathered at the call, so parts added during the fade are not included. An
    // empty object gives an empty list, and the routine then changes nothing.
    StartRoutine("RunHideObject", Dissolve(MeshesUnder(object), 0, 1, kObjectFadeSeconds));
}

void CharEvents::StartShowObject(Ref<Node> object) {
    StartRoutine("RunShowObject", Dissolve(MeshesUnder(object), 1, 0, kObjectFadeSeconds));
}

Ref<CharAnimator> CharEvents::Controller() const {
    // Searched for at each call and empty when the model hangs under no animator, so callers must
    // check the result.
    return GetNode().GetInParents<CharAnimator>();
}

}  // namespace halcyra
