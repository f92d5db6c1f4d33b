// Turns a terrain into coloured faces.
#pragma once

#include <vector>

#include "tools/pack/maps/terrain.h"
#include "tools/pack/mesh_builder.h"

namespace halcyra {

// The bare surface: what rays hit and characters walk on.
Solid GroundSurface(const Terrain& terrain);
// The same surface, cut along the borders of paths and patches and coloured, with the paving stones on it.
MeshData PaintGround(const Terrain& terrain, const Solid& surface);
MeshData WaterSurface(const Terrain& terrain);

inline Vec3 CenterOf(const Triangle& triangle) {
    return (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
}

}  // namespace halcyra
