// Carries its node, and so the camera below it, around a target on one of three orbits or between them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"

namespace halcyra {

// It moves after the animators and before the late updates, which therefore see the frame's final view.
class OrbitRig : public Component {
public:
    enum class Binding {
        WorldSpace,    // The heading stays as it is.
        SimpleFollow,  // The rig is pulled along behind the target, and turns as little as it can.
    };

    struct Orbit {
        static void Describe(Type<Orbit>& type);

        // The distance from what is looked at, and the degrees by which the view points down.
        float radius = 10;
        float pitch = 30;
        // Where the target shows, from 0 at the left edge to 1 at the right.
        float screenX = 0.5f;
    };

    static void Describe(Type<OrbitRig>& type);

    // Also that of every camera below.
    void SetFarClip(float distance);
    // Stands at once where the frame's move would take it, behind the target without catching up on the way.
    void Settle();

    // Top, middle and bottom.
    std::vector<Orbit> orbits;
    // Without it the rig stands still.
    Ref<Node> follow;
    // Gives the height to look at; without it the rig looks at `follow` itself.
    Ref<Node> lookAt;
    // The heading in degrees.
    float horizontalAxis = 0;
    // From 0 on the bottom orbit to 1 on the top one.
    float verticalAxis = 0.5f;
    Binding binding = Binding::WorldSpace;
    // About how many seconds it takes to catch up with the target.
    float lag = 0.08f;
    // It looks down more steeply, or else comes nearer, rather than go behind a collider of these layers.
    LayerMask solidLayers;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    friend class OrbitRigs;

    void Move();
    void Place();
    void Steer();
    Orbit CurrentOrbit() const;
    float ClearPitch(float pitch, float radius) const;
    float FreeDistance(Vec3 direction, float wanted) const;
    void MoveFocus(Vec3 goal);

    // Empty until it has a target.
    std::optional<Vec3> focus_;
};

}  // namespace halcyra
