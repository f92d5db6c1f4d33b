// Indexed triangles in the driver's memory. Everything here needs a drawing context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/gpu/handle.h"

namespace halcyra {

// One input of a vertex shader. Its place in the layout is its location.
struct VertexAttribute {
    enum class Format { Float, UnitByte, Byte };  // A unit byte reads as 0 to 1, a byte as 0 to 255.

    int count = 0;
    Format format = Format::Float;
    size_t offset = 0;
};

class GpuGeometry {
public:
    GpuGeometry(std::span<const VertexAttribute> layout, size_t stride);

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void Draw(size_t firstIndex, size_t indexCount) const;
    void Draw() const { Draw(0, indexCount_); }

private:
    GpuHandle array_;
    GpuHandle vertices_;
    GpuHandle indices_;
    size_t indexCount_ = 0;
};

}  // namespace halcyra
