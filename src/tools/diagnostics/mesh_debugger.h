// Draws the normals of its node's mesh as short lines from the vertices, for looking at a model's shading.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class LineStrip;

class MeshDebugger : public Component {
public:
    static void Describe(Type<MeshDebugger>& type);

    // Copies of the mesh's positions and normals, in the node's space.
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    void CopyMesh();
    void DrawNormals();

    std::vector<Ref<LineStrip>> lines_;
};

}  // namespace halcyra
