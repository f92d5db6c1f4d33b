// A texture that can be drawn into.
#pragma once

#include "engine/render/texture.h"

namespace halcyra {

class RenderTarget : public Texture {
public:
    explicit RenderTarget(glm::ivec2 size, bool hasDepth = true);

    bool IsBottomUp() const override { return true; }
    bool HasDepth() const { return hasDepth_; }

    // Sends the drawing that follows to the whole of this target. Needs a drawing context.
    void Activate();
    // The same for the window.
    static void ActivateWindow(glm::ivec2 size);
    // Reads back the active target or window.
    static Image ReadActive(glm::ivec2 size);

private:
    void Create();

    bool hasDepth_;
    GpuHandle framebuffer_;
    GpuHandle depth_;
};

}  // namespace halcyra
