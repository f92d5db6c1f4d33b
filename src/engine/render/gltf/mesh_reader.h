// Reads one mesh of a glTF file.
#pragma once

#include <memory>

#include "engine/render/gltf/document.h"
#include "engine/render/mesh.h"

namespace halcyra {

// Each primitive becomes one part; those of points or lines stay empty.
std::shared_ptr<Mesh> ReadGltfMesh(const GltfDocument& document, const tinygltf::Mesh& source);

}  // namespace halcyra
