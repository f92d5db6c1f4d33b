// Draws a mesh where its node is.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace halcyra {

class StaticMesh : public Renderer {
public:
    static void Describe(Type<StaticMesh>& type);

    StaticMesh() : Renderer(shaders::kScenery) {}

    void OnBuilt() override;
    // In world space.
    Extent Bounds() const;
    void Collect(DrawList& list) override;

    // May be null.
    std::shared_ptr<Mesh> mesh;

private:
    // A template's way to ask for a unit square.
    bool quad_ = false;
};

}  // namespace halcyra
