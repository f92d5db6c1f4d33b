// Draws a mesh whose vertices follow bones. Where its own node is does not matter.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace halcyra {

class SkinnedMesh : public Renderer {
public:
    static void Describe(Type<SkinnedMesh>& type);

    SkinnedMesh() : Renderer(shaders::kCharacter) {}

    // Exchanges each bone for the node of the same name under `root`. Gives the names that were not found; those
    // bones are left empty.
    std::vector<std::string> Rebind(Node& root);
    // The present pose as a rigid mesh that belongs at the node's position and rotation, at a scale of one.
    std::shared_ptr<Mesh> Bake() const;
    // In world space.
    Extent Bounds() const;
    void Collect(DrawList& list) override;

    // May be null.
    std::shared_ptr<Mesh> mesh;
    // The vertices of an empty bone follow this component's node.
    std::vector<Ref<Node>> bones;
    // For each bone, the step from the mesh's space into the bone's.
    std::vector<Mat4> bindPoses;

private:
    // From the mesh's space into the world's.
    Mat4 JointMatrix(size_t joint) const;

    std::vector<Vec4> boneRows_;
};

}  // namespace halcyra
