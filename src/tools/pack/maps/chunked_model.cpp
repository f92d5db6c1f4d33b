/*
 * Gathers geometry into one mesh for each pair of chunk and material, then makes each chunk a node
 * with one primitive for each material. Both ways of adding find their target through MeshAt,
 * which creates what is not there yet.
 */
#include "tools/pack/maps/chunked_model.h"

#include <cmath>

namespace halcyra {
namespace {

constexpr float kChunkSide = 12;

}  // namespace

void ChunkedModel::Add(const MeshData& mesh, int material, Vec3 place, const Mat4& transform, Vec3 tint) {
    // An empty mesh must not reach MeshAt, which would create a chunk and make IsEmpty false.
    if (!mesh.indices.empty()) AppendMesh(MeshAt(place, material), mesh, transform, tint);
}

void ChunkedModel::Spread(const MeshData& mesh, int material) {
    std::map<std::pair<const MeshData*, uint32_t>, uint32_t> copied;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        MeshData& chunk = MeshAt(mesh.vertices[mesh.indices[first]].position, material);
        for (size_t corner = first; corner < first + 3; ++corner) {
            const uint32_t index = mesh.indices[corner];
            // A corner shared by triangles of one chunk is copied once, and once more for each
            // further chunk. The mesh's address can be a key because map entries do not move.
            const auto [copy, isNew] = copied.try_emplace({&chunk, index}, chunk.vertices.size());
            if (isNew) chunk.vertices.push_back(mesh.vertices[index]);
            chunk.indices.push_back(copy->second);
        }
    }
}

GlbModel ChunkedModel::ToModel(GlbModel model, const std::string& prefix) const {
    for (const auto& [place, meshes] : chunks_) {
        GlbNode node;
        node.name = prefix + std::to_string(model.nodes.size());
        for (const auto& [material, mesh] : meshes) node.primitives.push_back({mesh, material});
        model.nodes.push_back(std::move(node));
    }
    return model;
}

MeshData& ChunkedModel::MeshAt(Vec3 place, int material) {
    // Rounds down, not towards zero: x = -1 belongs to chunk -1, not 0.
    const glm::ivec2 chunk = glm::floor(Vec2(place.x, place.z) / kChunkSide);
    return chunks_[{chunk.x, chunk.y}][material];
}

}  // namespace halcyra
