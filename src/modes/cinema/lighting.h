// Lighting helpers of map scenes: a volume that dims the sun while the player is indoors, and a switcher between
// lighting set-ups.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

class Light;
class Material;

class LightTrigger : public Component, public VolumeListener {
public:
    static void Describe(Type<LightTrigger>& type);

    void OnVolumeEnter(Collider& other) override;
    void OnVolumeLeave(Collider& other) override;

    Routine RunInDoorLight();
    Routine RunOutDoorLight();

    // The share of their own brightness that the directional lights keep indoors.
    float inDoorLightIntensity = 0.5f;

private:
    struct RecordedLight {
        Ref<Light> light;
        float intensity = 0;
    };

    bool IsOwnPlayer(const Collider& other) const;
    void StopBoth();
    Routine Fade(float share);

    std::vector<RecordedLight> directionLights;
    RoutineHandle inDoor_;
    RoutineHandle outDoor_;
};

class LightingSwitcher : public Component {
public:
    // One lighting set-up: its sky, its camera, its lights, and the sun's angle.
    struct SkyboxLightingPair {
        static void Describe(Type<SkyboxLightingPair>& type);

        // Left unset, the sky of the lighting object's climate stands, which takes effect when it is shown.
        std::shared_ptr<Material> skyBoxMaterial;
        Ref<Node> camera;
        Ref<Node> lighting;
        Vec3 sunEulerAngles{};
    };

    static void Describe(Type<LightingSwitcher>& type);

    void CycleTreatments();
    void ActivateTreatment(int index);
    void DeactivateTreatment(int index);

    std::vector<SkyboxLightingPair> treatments;
    Ref<Node> sunTransform;
    int startingIndex = 0;
    int currentIndex = 0;

private:
    void OnStart() override;
    bool Has(int index) const { return index >= 0 && index < static_cast<int>(treatments.size()); }
};

}  // namespace halcyra
