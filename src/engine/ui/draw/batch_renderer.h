// Draws a painter's batches with the graphics driver.
#pragma once

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"
#include "engine/ui/draw/painter.h"

namespace halcyra {

class BatchRenderer {
public:
    // Needs a drawing context.
    BatchRenderer();

    // Over whatever the window holds.
    void Draw(const std::vector<Painter::Batch>& batches, glm::ivec2 windowSize);

private:
    GpuProgram program_;
    GpuGeometry geometry_;
};

// To black.
void ClearWindow(glm::ivec2 size);

}  // namespace halcyra
