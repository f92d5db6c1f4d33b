// Questions that the world's rules ask of the map: where its ground is, and how far it is to walk.
#pragma once

#include <optional>

#include "base/math.h"

namespace halcyra {

// The topmost ground at that place, whatever the height of `position`.
std::optional<Vec3> GroundAt(Vec3 position);
// Along the navigation mesh; empty when no way leads all the way there.
std::optional<float> WalkingDistance(Vec3 from, Vec3 to);

}  // namespace halcyra
