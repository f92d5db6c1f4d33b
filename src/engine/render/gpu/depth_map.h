// A texture that holds how far away the nearest surface is at each pixel.
#pragma once

#include "engine/render/texture.h"

namespace halcyra {

class DepthMap : public Texture {
public:
    // A shadow map answers "is this depth nearer?" where a plain one gives the depth.
    enum class Use { Shadows, Plain };

    // Needs a drawing context.
    DepthMap(glm::ivec2 size, Use use);

    bool IsBottomUp() const override { return true; }
    // Clears the map and sends the drawing that follows to it.
    void Begin();

private:
    GpuHandle framebuffer_;
};

}  // namespace halcyra
