// Works out where a map's props stand from its <Place>, <Row> and <Scatter> elements.
#pragma once

#include <vector>

#include "tools/pack/maps/props.h"
#include "tools/pack/maps/terrain.h"

namespace halcyra {

struct Placement {
    Mat4 Transform() const { return Compose(position, FromYaw(yaw), Vec3(scale)); }

    const Prop* prop = nullptr;
    Vec3 position = kZero;
    float yaw = 0;
    float scale = 1;
    Vec3 tint = kOne;
};

// The same description always gives the same placements.
std::vector<Placement> PlaceProps(const XmlElement& map, const Terrain& terrain, const PropLibrary& library);

}  // namespace halcyra
