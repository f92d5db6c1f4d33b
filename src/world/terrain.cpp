/*
 * Answers two questions about the map with a downward ray and a path search, and returns empty
 * when either finds no full answer.
 */
#include "world/terrain.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace halcyra {
namespace {

constexpr float kSkyHeight = 1000;

}  // namespace

std::optional<Vec3> GroundAt(Vec3 position) {
    const Ray down{{position.x, kSkyHeight, position.z}, -kUp};
    // From 1000 the ray reaches down to -1000; ground outside that span gives no hit.
    const auto hit = Physics::instance->Raycast(down, 2 * kSkyHeight, LayerMask::Of({"BackGround"}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<float> WalkingDistance(Vec3 from, Vec3 to) {
    const NavPath path = Navigation::Mesh().FindPath(from, to);
    return path.status == NavPath::Status::Complete ? std::optional(path.Length()) : std::nullopt;
}

}  // namespace halcyra
