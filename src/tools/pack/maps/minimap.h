// Paints a map as seen from straight above.
#pragma once

#include <vector>

#include "engine/render/image.h"
#include "tools/pack/mesh_builder.h"

namespace halcyra {

// Shows x and z from 0 to `worldSize`, with z running up the picture.
Image PaintMinimap(const std::vector<const MeshData*>& meshes, float worldSize, int side);

}  // namespace halcyra
