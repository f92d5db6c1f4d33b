// Walks the layers of an exporter through the loaded scene and writes the scene file and one OBJ file per layer.
#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "tools/export/exporter.h"

namespace halcyra {

struct LayerReport {
    std::string name;
    std::string file;
    int objects = 0;
    int vertices = 0;
    int triangles = 0;
};

// The layer of this name is written from the height map, placed at `origin`, in place of its selection.
struct GroundLayer {
    std::string name;
    TerrainData terrain;
    Ref<Node> origin;
};

// Throws when a file cannot be written.
std::vector<LayerReport> ExportScene(mlv::Exporter& exporter, const std::optional<GroundLayer>& ground);

struct SampledGround {
    TerrainData terrain;
    // The box's low corner at the lowest height found.
    Vec3 origin{0};
};

// Samples the height of whatever lies on the ground layer over the box's x and z, `columns` by `rows`.
SampledGround SampleGround(const Extent& area, int columns, int rows);

}  // namespace halcyra
