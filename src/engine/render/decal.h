// Projects its material's texture along its node's y axis onto the ground; the top of the texture points forward.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace halcyra {

class Decal : public Renderer {
public:
    static void Describe(Type<Decal>& type);

    Decal();

    void Collect(DrawList& list) override;

    // Half the length of the projected rectangle, and its width over its length.
    float size = 1;
    float aspectRatio = 1;
    // How far it reaches up and down.
    float reach = 3;
    // The static meshes of these layers receive it.
    LayerMask layers;

private:
    // From the box that the decal fills, with x and z as u and v and y from -1 to 1.
    Mat4 BoxToWorld() const;
    void Fit(const Mat4& boxToWorld);

    // Copies of the ground's triangles, and the box they were gathered for.
    Mesh mesh_;
    Mat4 fitted_{0};
};

}  // namespace halcyra
