/*
 * Poses a mesh by its bones, handing the matrices on for drawing in Collect() or applying them to
 * the vertices in Bake(). Both, like Bounds(), take their matrices from JointMatrix() and count
 * joints by the mesh's JointBounds(), so bones and bindPoses may be shorter than that list. The
 * matrices are read anew on each call.
 */
#include "engine/render/skinned_mesh.h"

namespace halcyra {

HALCYRA_COMPONENT(SkinnedMesh);

void SkinnedMesh::Describe(Type<SkinnedMesh>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &SkinnedMesh::mesh).Internal();
    type.Field("bones", &SkinnedMesh::bones).Internal();
    type.Field("bindPoses", &SkinnedMesh::bindPoses).Internal();
}

std::vector<std::string> SkinnedMesh::Rebind(Node& root) {
    std::vector<std::string> missing;
    for (Ref<Node>& bone : bones) {
        if (!bone) continue;
        // The name is read first, because a failed search empties the reference.
        const std::string name = bone->Name();
        bone = root.FindInTree(name);
        if (!bone) missing.push_back(name);
    }
    return missing;
}

std::shared_ptr<Mesh> SkinnedMesh::Bake() const {
    auto baked = std::make_shared<Mesh>();
    if (!mesh) return baked;
    // The node's scale is left out of the inverse, so it stays in the baked vertices: at scale 2
    // an unbound vertex comes out twice as far from the origin.
    const Mat4 toNode = glm::inverse(Compose(GetNode().Position(), GetNode().Rotation(), kOne));
    std::vector<Mat4> joints;
    joints.reserve(mesh->JointBounds().size());
    for (size_t joint = 0; joint < mesh->JointBounds().size(); ++joint) joints.push_back(toNode * JointMatrix(joint));

    std::vector<Vertex> vertices;
    vertices.reserve(mesh->Vertices().size());
    for (const Vertex& vertex : mesh->Vertices()) {
        Mat4 blend(0);
        for (int i = 0; i < 4; ++i) {
            if (vertex.weights[i] > 0) blend += joints[vertex.joints[i]] * vertex.weights[i];
        }
        vertices.push_back({.position = blend * Vec4(vertex.position, 1),
                            .normal = Normalized(Vec3(blend * Vec4(vertex.normal, 0))),
                            .uv = vertex.uv,
                            .color = vertex.color});
    }
    baked->SetGeometry(std::move(vertices), mesh->Indices(), mesh->Parts());
    return baked;
}

Extent SkinnedMesh::Bounds() const {
    Extent bounds;
    for (size_t joint = 0; mesh && joint < mesh->JointBounds().size(); ++joint) {
        bounds.Add(mesh->JointBounds()[joint].Transformed(JointMatrix(joint)));
    }
    return bounds;
}

void SkinnedMesh::Collect(DrawList& list) {
    if (!mesh) return;
    boneRows_.clear();
    for (size_t joint = 0; joint < mesh->JointBounds().size(); ++joint) {
        // GLM stores columns, so the transposed matrix yields rows. The fourth is the constant 0,
        // 0, 0, 1 and is dropped, which gives the three vectors per joint that the vertex shader
        // steps by.
        const Mat4 rows = glm::transpose(JointMatrix(joint));
        boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
    }
    AddItems(list, *mesh, GetNode().WorldMatrix(), Bounds(), boneRows_);
}

Mat4 SkinnedMesh::JointMatrix(size_t joint) const {
    const bool isBound = joint < bones.size() && joint < bindPoses.size() && bones[joint];
    return isBound ? bones[joint]->WorldMatrix() * bindPoses[joint] : GetNode().WorldMatrix();
}

}  // namespace halcyra
