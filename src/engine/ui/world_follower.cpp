/*
 * Moves nodes on a canvas to where their targets appear through a camera. One shared system walks
 * the list of shown followers late in the frame, and OnShow and OnHide keep that list, so a hidden
 * follower stays where it was.
 */
#include "engine/ui/world_follower.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/global.h"
#include "engine/scene/live_list.h"
#include "engine/ui/canvas.h"

namespace halcyra {
namespace {

// Orders the system within its phase: a follower placed before the camera moves would trail it by
// a frame.
constexpr int kAfterCameras = 100;
constexpr Vec2 kOutOfSight(100'000, 0);

struct Followers {
    static constexpr Global<Followers> instance{};

    Followers() {
        const auto followAll = [this] { shown.ForEach([](WorldFollower& follower) { follower.Follow(); }); };
        Engine::Current().AddSystem(Phase::Late, "World followers", followAll, kAfterCameras);
    }

    LiveList<WorldFollower> shown;
};

}  // namespace

HALCYRA_COMPONENT(WorldFollower);

std::optional<Vec2> ProjectToLayout(const Camera& camera, Vec3 point) {
    const Vec3 onScreen = camera.WorldToScreen(point);
    // A point behind the camera would still project to some place on the screen, so the depth has
    // to be tested.
    return onScreen.z > 0 ? std::optional(Canvas::FromPixels(onScreen)) : std::nullopt;
}

void WorldFollower::Describe(Type<WorldFollower>& type) {
    type.Field("target", &WorldFollower::target).Optional();
    type.Field("worldOffset", &WorldFollower::worldOffset);
    type.Field("camera", &WorldFollower::camera).Optional();
}

void WorldFollower::Follow() {
    const Ref<Camera> eye = camera ? camera : Camera::Main();
    const auto place = eye && target ? ProjectToLayout(*eye, target->Position() + worldOffset) : std::nullopt;
    // With no camera, no target or a target behind the camera, the node goes out of sight but
    // stays active, so it comes back by itself.
    GetNode().SetPosition(Vec3(place.value_or(kOutOfSight), 0));
}

void WorldFollower::OnShow() {
    Followers::instance->shown.Add(*this);
}

void WorldFollower::OnHide() {
    Followers::instance->shown.Remove(*this);
}

}  // namespace halcyra
