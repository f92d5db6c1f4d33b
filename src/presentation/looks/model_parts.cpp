/*
 * Small parts that react to calls or follow another animator. The casting and weapon components
 * pass a call on to nodes and animators, and do without those that are absent. ChangeTexture
 * remembers the textures it finds at creation, so that Revert can put them back after
 * ChangeTexure. VehiclePlayer does its work in each update, copying the vehicle's state and time
 * to the rider.
 */
#include "presentation/looks/model_parts.h"

#include "characters/char_animator.h"
#include "engine/render/renderer.h"
#include "presentation/effects/char_events.h"

namespace halcyra {

HALCYRA_COMPONENT(SkillMotionEffect);
HALCYRA_COMPONENT(HideWeapon);
HALCYRA_COMPONENT(ChangeTexture);

void SkillMotionEffect::Describe(Type<SkillMotionEffect>& type) {
    type.Field("effectRoot", &SkillMotionEffect::effectRoot).Optional();
    type.Method("OnRecvCastingStart", &SkillMotionEffect::OnRecvCastingStart);
    type.Method("OnRecvCastingEnd", &SkillMotionEffect::OnRecvCastingEnd);
}

void SkillMotionEffect::SetCasting(bool isCasting) {
    if (effectRoot) effectRoot->SetActive(isCasting);
    if (const auto controller = GetNode().GetInParents<CharAnimator>()) controller->isCastingSkill = isCasting;
}

void HideWeapon::Describe(Type<HideWeapon>& type) {
    type.Method("Show", &HideWeapon::Show);
    type.Method("Hide", &HideWeapon::Hide);
}

void HideWeapon::Show() {
    if (const auto animator = Get<Animator>()) animator->Play("show");
}

void HideWeapon::Hide() {
    if (const auto animator = Get<Animator>()) animator->Play("hide");
}

void ChangeTexture::Describe(Type<ChangeTexture>& type) {
    // Builds the field names from the part: "Head" gives "HeadMesh" and "FeverHeadTexture". The
    // member pointer lets one helper serve the five slots.
    const auto listSlot = [&](const std::string& part, Slot ChangeTexture::* slot) {
        type.Field(part + "Mesh", slot, &Slot::mesh).Optional();
        type.Field("Fever" + part + "Texture", slot, &Slot::fever);
    };
    listSlot("Head", &ChangeTexture::head_);
    listSlot("Body", &ChangeTexture::body_);
    listSlot("Hair", &ChangeTexture::hair_);
    listSlot("Object1", &ChangeTexture::object1_);
    listSlot("Object2", &ChangeTexture::object2_);
    type.Method("ChangeTexure", &ChangeTexture::ChangeTexure);
    type.Method("Revert", &ChangeTexture::Revert);
}

void ChangeTexture::OnCreate() {
    for (Slot* slot : Slots()) {
        // Has to be read before the first ChangeTexure, or Revert would bring back the fever's
        // texture.
        if (slot->mesh) slot->original = slot->mesh->GetMaterial()->MainTexture();
    }
}

void ChangeTexture::ChangeTexure() {
    for (const Slot* slot : Slots()) {
        // A part without a fever texture keeps the one it wears.
        if (slot->mesh && slot->fever) slot->mesh->GetMaterial()->SetMainTexture(slot->fever);
    }
}

void ChangeTexture::Revert() {
    for (const Slot* slot : Slots()) {
        if (slot->mesh) slot->mesh->GetMaterial()->SetMainTexture(slot->original);
    }
}

void VehiclePlayer::Update() {
    const Ref<CharEvents> events = Get<CharEvents>();
    const Ref<Animator> rider = Get<Animator>();
    if (!animator || !animator->animator || !events || !rider) return;

    const StatePlayback state = animator->animator->CurrentState();
    // The time within the current round: a state of length 2 at normalizedTime 3.25 wraps to 0.25
    // and gives 0.5 seconds.
    const float seconds = state.length * Wrap(state.normalizedTime, 1);
    // In a state other than these three no new pose is set.
    if (state.name == "idle") rider->ShowPose(events->Vehicle_idle, seconds);
    if (state.name == "run") rider->ShowPose(events->Vehicle_run, seconds);
    if (state.name == "Attack1") rider->ShowPose(events->Vehicle_attack, seconds);
}

}  // namespace halcyra
