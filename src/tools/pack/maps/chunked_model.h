// Sorts what a map shows into square chunks, so that cameras can leave out the ones they do not see.
#pragma once

#include <map>
#include <string>

#include "tools/pack/maps/props.h"

namespace halcyra {

class ChunkedModel {
public:
    // The whole mesh goes into the chunk that holds `place`.
    void Add(const MeshData& mesh, int material, Vec3 place, const Mat4& transform, Vec3 tint);
    // Each triangle goes into the chunk that holds its first corner.
    void Spread(const MeshData& mesh, int material);

    bool IsEmpty() const { return chunks_.empty(); }
    // A node for each chunk, named `prefix` and a number, added to a model that has the materials.
    GlbModel ToModel(GlbModel model, const std::string& prefix) const;

private:
    MeshData& MeshAt(Vec3 place, int material);

    // By the chunk's column and row, then by material.
    std::map<std::pair<int, int>, std::map<int, MeshData>> chunks_;
};

}  // namespace halcyra
