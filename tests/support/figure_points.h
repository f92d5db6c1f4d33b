// The places in the world of every vertex that a figure draws as it stands now, skinned parts as posed.
#pragma once

#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"

namespace halcyra::test {

template <class Add>
void ForEachDrawnPoint(const Node& figure, Add&& add) {
    for (const Ref<StaticMesh>& part : figure.GetAllInTree<StaticMesh>()) {
        for (const Vertex& vertex : part->mesh->Vertices()) add(part->GetNode().ToWorld(vertex.position));
    }
    for (const Ref<SkinnedMesh>& part : figure.GetAllInTree<SkinnedMesh>()) {
        const Node& node = part->GetNode();
        const std::shared_ptr<Mesh> pose = part->Bake();
        for (const Vertex& vertex : pose->Vertices()) add(node.Position() + node.Rotation() * vertex.position);
    }
}

}  // namespace halcyra::test
