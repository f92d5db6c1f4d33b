// Writes parts of a scene as text geometry for an outside viewer: meshes and ground as OBJ files, and a JSON scene
// file that lists the layers, each pointing to its OBJ file.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/ref.h"
#include "tools/export/text_writer.h"

namespace halcyra {

class Mesh;
class Node;

// A height map: `heights` are row after row of `columns` samples from 0 to 1, which `size.y` scales.
struct TerrainData {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
    Vec3 size{0};

    float Sample(int row, int column) const { return heights[row * columns + column]; }
};

namespace mlv {

class Exporter {
public:
    struct LayerData {
        std::string layerName = "YourObjHere";
        std::vector<Ref<Node>> selection;
        std::vector<Ref<Node>> allowedObjects;
        bool recursive = true;
        bool staticOnly = true;
        bool enabled = true;

        bool Contains(const Ref<Node>& obj) const;
    };

    TextWriter CreateMLVScene() const;
    void AddLayerMLVScene(TextWriter& tw, const std::string& name, bool end) const;
    // Throws when the file cannot be written.
    void CloseMLVScene(TextWriter& tw) const;

    // Gives the mesh's vertex count. `offset` is the number of vertices that the file holds already.
    int ExportObj(TextWriter& tw, const Mesh& me, const Node& transform, const std::string& name, int offset);
    // Gives `offset` and the vertices written. The transform's rotation and scale are not applied.
    int ExportTerrain(TextWriter& tw, const TerrainData& ter, const Node& transform, const std::string& name,
                      int offset) const;

    // Layers of this name in any letter case.
    int ExistingName(const std::string& name) const;

    int exportNumber = 0;
    std::string dotSceneExporterPath;
    std::vector<LayerData> layers;
};

// The layer's OBJ file within the scene file's folder, which the scene file points to: the name with every character
// that could leave the folder or trouble a viewer replaced.
std::string ObjFileOf(const std::string& layerName);

}  // namespace mlv
}  // namespace halcyra
