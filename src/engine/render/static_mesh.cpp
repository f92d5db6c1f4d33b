/*
 * Draws a rigid mesh with its node's world matrix; without a mesh, Collect() adds nothing and
 * Bounds() gives a default extent.
 */
#include "engine/render/static_mesh.h"

namespace halcyra {

HALCYRA_COMPONENT(StaticMesh);

void StaticMesh::Describe(Type<StaticMesh>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &StaticMesh::mesh).Internal();
    type.Field("quad", &StaticMesh::quad_);
}

void StaticMesh::OnBuilt() {
    // The square replaces any mesh set before.
    if (quad_) mesh = Mesh::MakeQuad();
}

Extent StaticMesh::Bounds() const {
    return mesh ? mesh->Bounds().Transformed(GetNode().WorldMatrix()) : Extent();
}

void StaticMesh::Collect(DrawList& list) {
    if (mesh) AddItems(list, *mesh, GetNode().WorldMatrix(), Bounds());
}

}  // namespace halcyra
