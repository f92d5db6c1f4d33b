/*
 * Registers and implements three lighting components: one turns a group of lights with the main
 * camera, one dims the directional lights while the player is inside a volume, and one swaps whole
 * lighting set-ups. The volume's enter and leave calls each stop the running fade and start a new
 * one, and both fades measure against the brightness recorded at the first entry. The switcher
 * keeps one current index, and changes set-up by deactivating the old one before activating the
 * next.
 */
#include "modes/cinema/lighting.h"

#include "characters/char_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "modes/char_light_mgr.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(CharLightMgr);
HALCYRA_COMPONENT(LightTrigger);
HALCYRA_COMPONENT(LightingSwitcher);

// --- CharLightMgr ---

void CharLightMgr::OnCreate() {
    instance = this;
    arrLight = GetNode().GetAllInTree<Light>(Node::Search::All);
}

void CharLightMgr::OnStart() {
    for (const Ref<Light>& light : arrLight) {
        if (light) light->SetEnabled(true);
    }
}

// Copies only the camera's yaw. The node keeps its own pitch and roll, so looking up or down does
// not tilt the lights.
void CharLightMgr::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 own = ToEuler(GetNode().Rotation());
    const Vec3 view = ToEuler(camera->GetNode().Rotation());
    GetNode().SetRotation(FromEuler({own.x, view.y, own.z}));
}

void CharLightMgr::OnDestroy() {
    // The pointer is cleared only while it still names this object, so a newer manager that has
    // already taken the place keeps it.
    if (instance.Get() == this) instance = nullptr;
}

// --- LightTrigger ---

void LightTrigger::Describe(Type<LightTrigger>& type) {
    type.Field("inDoorLightIntensity", &LightTrigger::inDoorLightIntensity);
}

bool LightTrigger::IsOwnPlayer(const Collider& other) const {
    const Shared<ObjectData> own = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
    // The collider may sit on the player's own node or on any node below it, so both are accepted.
    return own && own->gameObject &&
           (&other.GetNode() == own->gameObject.Get() || other.GetNode().IsUnder(*own->gameObject));
}

void LightTrigger::OnVolumeEnter(Collider& other) {
    if (!IsOwnPlayer(other)) return;
    // The brightness is recorded once. Recording again on a later entry could take a half-faded
    // value for the full one, and the lights would then never return to their real brightness.
    if (directionLights.empty()) {
        // The sun usually comes with a lighting scene of its own, so every loaded scene is searched.
        for (const Ref<Light>& light : Scenes::FindComponents<Light>()) {
            if (light->IsDirectional()) directionLights.push_back({light, light->intensity});
        }
    }
    // Two fades at once would pull the same lights towards different targets, so the old one is
    // stopped before the new one starts.
    StopBoth();
    inDoor_ = StartRoutine(RunInDoorLight());
}

void LightTrigger::OnVolumeLeave(Collider& other) {
    // An empty list means that no brightness was recorded, so there is nothing to fade back to.
    if (!IsOwnPlayer(other) || directionLights.empty()) return;
    StopBoth();
    outDoor_ = StartRoutine(RunOutDoorLight());
}

void LightTrigger::StopBoth() {
    inDoor_.Stop();
    outDoor_.Stop();
    inDoor_ = {};
    outDoor_ = {};
}

Routine LightTrigger::RunInDoorLight() {
    return Fade(inDoorLightIntensity);
}

Routine LightTrigger::RunOutDoorLight() {
    return Fade(1);
}

// Each step moves from where the lights stand, so a fade that takes over from a broken one starts where it stopped.
Routine LightTrigger::Fade(float share) {
    // The fade lasts about one second of game time. Because each step starts from the present
    // value, it moves faster than a straight line: from 1 to 0.5 in steps of 0.25, the intensity
    // goes 0.875, 0.6875, 0.547, 0.5.
    for (float v = 0; v < 1;) {
        v = std::min(v + Time::Delta(), 1.0f);
        for (const RecordedLight& recorded : directionLights) {
            // A recorded light can disappear along with its scene, while the list keeps its entry.
            if (!recorded.light) continue;
            recorded.light->intensity = Lerp(recorded.light->intensity, recorded.intensity * share, v);
        }
        if (v >= 1) break;
        co_await NextFrame();
    }
}

// --- LightingSwitcher ---

void LightingSwitcher::SkyboxLightingPair::Describe(Type<SkyboxLightingPair>& type) {
    type.Field("skyBoxMaterial", &SkyboxLightingPair::skyBoxMaterial).Optional();
    type.Field("camera", &SkyboxLightingPair::camera).Optional();
    type.Field("lighting", &SkyboxLightingPair::lighting).Optional();
    type.Field("sunEulerAngles", &SkyboxLightingPair::sunEulerAngles);
}

void LightingSwitcher::Describe(Type<LightingSwitcher>& type) {
    type.Field("treatments", &LightingSwitcher::treatments);
    type.Field("sunTransform", &LightingSwitcher::sunTransform).Optional();
    type.Field("startingIndex", &LightingSwitcher::startingIndex);
    type.Method("CycleTreatments", &LightingSwitcher::CycleTreatments);
}

void LightingSwitcher::OnStart() {
    // Everything is switched off first, so that a set-up left visible in the scene does not stay
    // on beside the starting one.
    for (int i = 0; i < static_cast<int>(treatments.size()); ++i) DeactivateTreatment(i);
    currentIndex = startingIndex;
    ActivateTreatment(currentIndex);
}

void LightingSwitcher::DeactivateTreatment(int index) {
    if (!Has(index)) return;
    const SkyboxLightingPair& treatment = treatments[index];
    if (treatment.camera) treatment.camera->SetActive(false);
    if (treatment.lighting) treatment.lighting->SetActive(false);
    if (sunTransform) sunTransform->SetLocalRotation(FromEuler(treatment.sunEulerAngles));
}

void LightingSwitcher::ActivateTreatment(int index) {
    if (!Has(index)) return;
    const SkyboxLightingPair& treatment = treatments[index];
    // The lighting object is shown before the sky is set, so a set-up's own material replaces the
    // sky that the object's climate brings.
    if (treatment.lighting) treatment.lighting->SetActive(true);
    if (treatment.skyBoxMaterial) Environment::instance->sky = treatment.skyBoxMaterial;
    if (treatment.camera) treatment.camera->SetActive(true);
    if (sunTransform) sunTransform->SetLocalRotation(FromEuler(treatment.sunEulerAngles));
}

void LightingSwitcher::CycleTreatments() {
    // With no set-ups there is nothing to cycle, and the count would divide by zero.
    const int count = static_cast<int>(treatments.size());
    if (count == 0) return;
    DeactivateTreatment(currentIndex);
    // Adding the count keeps the sum from going negative for a starting index of -1: with three
    // set-ups, -1 gives 3 % 3 = 0, and the last index, 2, gives 6 % 3 = 0.
    currentIndex = (currentIndex + count + 1) % count;
    ActivateTreatment(currentIndex);
}

}  // namespace halcyra
