#include "engine/render/orbit_rig.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/platform/user_input.h"
#include "engine/scene/engine.h"
#include "engine/scene/global.h"
#include "engine/scene/guard.h"
#include "engine/scene/live_list.h"

namespace halcyra {
namespace {

constexpr int kAfterAnimators = 100;
// A target that is this far off has been put somewhere else, and the rig jumps along.
constexpr float kJumpDistance = 8;
// From solid ground, and from the target when the ground leaves no room.
constexpr float kClearance = 1;
constexpr float kNearest = 4;
// Where between the feet and the height looked at the rig keeps the body in view as well: its middle.
constexpr float kSeenPartOfBody = 0.5f;
// How far down the rig may turn to look over the ground behind the target, and in what steps.
constexpr float kSteepestPitch = 70;
constexpr float kPitchStep = 5;
// For a drag across the height of the window.
constexpr float kDegreesPerDrag = 200;
constexpr float kOrbitsPerDrag = 1.5f;

}  // namespace

class OrbitRigs : public LiveList<OrbitRig> {
public:
    OrbitRigs() {
        const auto moveAll = [this] { ForEach([](OrbitRig& rig) { Guarded(&rig, "Move", [&] { rig.Move(); }); }); };
        Engine::Current().AddSystem(Phase::Animate, "orbit rigs", moveAll, kAfterAnimators);
    }
};

HALCYRA_COMPONENT(OrbitRig);

void OrbitRig::Orbit::Describe(Type<Orbit>& type) {
    type.Field("radius", &Orbit::radius);
    type.Field("pitch", &Orbit::pitch);
    type.Field("screenX", &Orbit::screenX);
}

void OrbitRig::Describe(Type<OrbitRig>& type) {
    type.Field("orbits", &OrbitRig::orbits);
    type.Field("follow", &OrbitRig::follow).Optional();
    type.Field("lookAt", &OrbitRig::lookAt).Optional();
    type.Field("horizontalAxis", &OrbitRig::horizontalAxis);
    type.Field("verticalAxis", &OrbitRig::verticalAxis);
    type.Field("binding", &OrbitRig::binding);
    type.Field("lag", &OrbitRig::lag);
    type.Field("solidLayers", &OrbitRig::solidLayers);
}

void OrbitRig::OnShow() {
    Global<OrbitRigs>::Get().Add(*this);
}

void OrbitRig::OnHide() {
    Global<OrbitRigs>::Get().Remove(*this);
    focus_.reset();
}

void OrbitRig::SetFarClip(float distance) {
    for (const Ref<Camera>& camera : GetNode().GetAllInTree<Camera>(Node::Search::All)) camera->farClip = distance;
}

void OrbitRig::Settle() {
    focus_.reset();
    Place();
}

void OrbitRig::Move() {
    if (!follow || orbits.empty()) return;
    Steer();
    Place();
}

void OrbitRig::Place() {
    if (!follow || orbits.empty()) return;
    const Vec3 foot = follow->Position();
    MoveFocus({foot.x, lookAt ? lookAt->Position().y : foot.y, foot.z});

    Orbit orbit = CurrentOrbit();
    orbit.pitch = ClearPitch(orbit.pitch, orbit.radius);
    const Quat rotation = FromEuler({orbit.pitch, horizontalAxis, 0});
    orbit.radius = FreeDistance(rotation * -kForward, orbit.radius);
    const Ref<Camera> camera = GetNode().GetInTree<Camera>(Node::Search::All);
    const float viewWidth = camera ? camera->HeightAt(orbit.radius) * camera->Aspect() : 0;
    GetNode().SetRotation(rotation);
    GetNode().SetPosition(*focus_ - rotation * Vec3((orbit.screenX - 0.5f) * viewWidth, 0, orbit.radius));
}

void OrbitRig::Steer() {
    const Vec2 drag = UserInput::instance->LookDrag() / static_cast<float>(Camera::WindowSize().y);
    horizontalAxis += drag.x * kDegreesPerDrag;
    verticalAxis = Clamp01(verticalAxis - drag.y * kOrbitsPerDrag);
}

OrbitRig::Orbit OrbitRig::CurrentOrbit() const {
    const float place = (1 - verticalAxis) * static_cast<float>(orbits.size() - 1);
    const auto index = static_cast<size_t>(place);
    const Orbit& above = orbits[index];
    const Orbit& below = orbits[std::min(index + 1, orbits.size() - 1)];
    const float share = place - std::floor(place);
    return {Lerp(above.radius, below.radius, share), Lerp(above.pitch, below.pitch, share),
            Lerp(above.screenX, below.screenX, share)};
}

// Ground that rises behind the target would bring the view up against its back, or hide all of it but the head behind
// a crest: the rig looks down more steeply, as little as lets it see both the height it looks at and the middle of
// the body below, at the orbit's distance. Where no such pitch is free, it keeps its own and comes nearer.
float OrbitRig::ClearPitch(float pitch, float radius) const {
    Vec3 middle = *focus_;
    middle.y = Lerp(follow->Position().y, focus_->y, kSeenPartOfBody);
    for (float steeper = pitch; steeper <= kSteepestPitch; steeper += kPitchStep) {
        const Vec3 direction = FromEuler({steeper, horizontalAxis, 0}) * -kForward;
        const Vec3 seat = *focus_ + direction * radius;
        const bool seesMiddle =
            !Physics::instance->Raycast({middle, Normalized(seat - middle)}, Distance(seat, middle), solidLayers);
        if (seesMiddle && !Physics::instance->Raycast({*focus_, direction}, radius + kClearance, solidLayers))
            return steeper;
    }
    return pitch;
}

float OrbitRig::FreeDistance(Vec3 direction, float wanted) const {
    const auto hit = Physics::instance->Raycast({*focus_, direction}, wanted + kClearance, solidLayers);
    return hit ? std::min(std::max(hit->distance - kClearance, kNearest), wanted) : wanted;
}

void OrbitRig::MoveFocus(Vec3 goal) {
    if (!focus_ || Distance(*focus_, goal) > kJumpDistance) {
        focus_ = goal;
        return;
    }
    const Vec3 next = lag > 0 ? Lerp(*focus_, goal, 1 - std::exp(-Time::Delta() / lag)) : goal;
    if (binding == Binding::SimpleFollow) {
        const Vec3 step = FromYaw(-horizontalAxis) * (next - *focus_);
        horizontalAxis += std::atan2(step.x, CurrentOrbit().radius + step.z) * kRadiansToDegrees;
    }
    focus_ = next;
}

}  // namespace halcyra
