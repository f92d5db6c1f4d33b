/*
 * Writes the enabled layers of an exporter to their files, and makes the height map that a ground
 * layer needs. ExportScene first checks that no two layers share a file, then writes and closes
 * the OBJ file of each layer in turn and adds its entry to the scene text. That text is written
 * last, so a failed layer leaves no new scene file pointing to it. SampleGround has to run
 * earlier, as its result goes into the GroundLayer.
 */
#include "tools/export/scene_export.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"

namespace halcyra {
namespace {

// A mesh with the node that places it; nodes that share one mesh give a piece each.
struct Piece {
    std::shared_ptr<Mesh> mesh;
    Ref<Node> node;
};

// An empty list allows every node. Otherwise the node itself must be listed; having a listed
// parent is not enough.
bool IsAllowed(const mlv::Exporter::LayerData& layer, const Ref<Node>& node) {
    return layer.allowedObjects.empty() || std::ranges::find(layer.allowedObjects, node) != layer.allowedObjects.end();
}

template <class Renderer>
void Collect(const mlv::Exporter::LayerData& layer, const Ref<Node>& node, std::vector<Piece>& pieces) {
    // Without recursion the list holds exactly one entry, which is null when the node has no such
    // component; the loop below skips it.
    const std::vector<Ref<Renderer>> found =
        layer.recursive ? node->GetAllInTree<Renderer>() : std::vector<Ref<Renderer>>{node->Get<Renderer>()};
    for (const Ref<Renderer>& renderer : found) {
        if (renderer && renderer->mesh && IsAllowed(layer, renderer->GetNode())) {
            pieces.push_back({renderer->mesh, renderer->GetNode()});
        }
    }
}

std::vector<Piece> PiecesOf(const mlv::Exporter::LayerData& layer) {
    std::vector<Piece> pieces;
    for (const Ref<Node>& node : layer.selection) {
        if (!node) continue;
        Collect<StaticMesh>(layer, node, pieces);
        if (!layer.staticOnly) Collect<SkinnedMesh>(layer, node, pieces);
    }
    return pieces;
}

}  // namespace

std::vector<LayerReport> ExportScene(mlv::Exporter& exporter, const std::optional<GroundLayer>& ground) {
    const std::filesystem::path folder = std::filesystem::path(exporter.dotSceneExporterPath).parent_path();
    // These pointers lead into `exporter.layers`, so that vector must not grow or shrink until the
    // function ends.
    std::vector<const mlv::Exporter::LayerData*> enabled;
    for (const mlv::Exporter::LayerData& layer : exporter.layers) {
        if (layer.enabled) enabled.push_back(&layer);
    }

    // Two names can make one file name, and the second layer would silently replace the first.
    std::set<std::string> files;
    // The check runs before any file is written. Lower case is used because some file systems
    // ignore case: "Barn" and "barn" clash, and so do "a b" and "a_b".
    for (const mlv::Exporter::LayerData* layer : enabled) {
        const std::string file = ToLower(mlv::ObjFileOf(layer->layerName));
        if (!files.insert(file).second) throw Error(fmt::format("two layers would be written to {}", file));
    }

    std::vector<LayerReport> reports;
    TextWriter scene = exporter.CreateMLVScene();
    for (size_t i = 0; i < enabled.size(); ++i) {
        const mlv::Exporter::LayerData& layer = *enabled[i];
        LayerReport report{.name = layer.layerName, .file = mlv::ObjFileOf(layer.layerName)};
        TextWriter obj(folder / report.file);
        int offset = 0;
        if (ground && ground->name == layer.layerName) {
            // ExportTerrain returns the new total and is assigned, while ExportObj returns only
            // its own count and is added.
            offset = exporter.ExportTerrain(obj, ground->terrain, *ground->origin, layer.layerName, offset);
            report.objects = 1;
            // Two triangles for each cell between samples: 65 by 65 samples make 2 * 64 * 64 =
            // 8192.
            report.triangles = 2 * (ground->terrain.columns - 1) * (ground->terrain.rows - 1);
        } else {
            for (const Piece& piece : PiecesOf(layer)) {
                offset += exporter.ExportObj(obj, *piece.mesh, *piece.node, piece.node->Name(), offset);
                report.objects += 1;
                report.triangles += static_cast<int>(piece.mesh->Indices().size() / 3);
            }
        }
        report.vertices = offset;
        obj.Close();
        // The last entry is found among the enabled layers; a disabled layer at the end of
        // `exporter.layers` would otherwise leave a comma behind.
        exporter.AddLayerMLVScene(scene, layer.layerName, i + 1 == enabled.size());
        reports.push_back(report);
    }
    exporter.CloseMLVScene(scene);
    return reports;
}

SampledGround SampleGround(const Extent& area, int columns, int rows) {
    // Rays start at this height and reach twice as far down, so ground between 1000 and -1000 is
    // found.
    constexpr float kHigh = 1000;
    // Marks a sample whose ray hit nothing until the lowest height is known and can take its
    // place.
    constexpr float kMissed = std::numeric_limits<float>::lowest();
    TerrainData terrain{.columns = columns, .rows = rows};
    std::vector<float> heights;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    const Vec3 span = area.high - area.low;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Dividing by one less than the count puts the first and last samples on the box's
            // edges, so `columns` and `rows` must be at least 2. With 65 columns, sample 32 lies
            // halfway.
            const Vec3 above(area.low.x + span.x * static_cast<float>(x) / static_cast<float>(columns - 1), kHigh,
                             area.low.z + span.z * static_cast<float>(y) / static_cast<float>(rows - 1));
            const auto hit = Physics::instance->Raycast({above, -kUp}, 2 * kHigh, LayerMask::Of({"BackGround"}));
            heights.push_back(hit ? hit->point.y : kMissed);
            if (!hit) continue;
            low = std::min(low, hit->point.y);
            high = std::max(high, hit->point.y);
        }
    }
    // Where nothing lies, the ground is taken at its lowest.
    if (low > high) low = high = 0;
    for (float& height : heights) height = height == kMissed ? low : height;
    // The least rise keeps flat ground from dividing by zero. With heights from 2 to 10 the rise
    // is 8, and a height of 4 is stored as 0.25; ExportTerrain gets back 0.25 * 8 + 2 = 4.
    const float rise = std::max(high - low, 1e-3f);
    for (float& height : heights) height = (height - low) / rise;
    terrain.heights = std::move(heights);
    terrain.size = Vec3(span.x, rise, span.z);
    return {std::move(terrain), Vec3(area.low.x, low, area.low.z)};
}

}  // namespace halcyra
