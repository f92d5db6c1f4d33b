// Triangles in main memory, which reach the graphics driver only when they are first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/bounds.h"

namespace halcyra {

class GpuGeometry;

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    // (0, 0) is the bottom left corner of a texture.
    glm::vec2 uv{0};
    glm::vec4 color{1};
    glm::u8vec4 joints{0};
    glm::vec4 weights{1, 0, 0, 0};
};

// The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
class Mesh {
public:
    static constexpr size_t kMaxJoints = 64;

    // The run of indices that one material draws.
    struct Part {
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    Mesh();
    ~Mesh();

    // A unit square in the xy plane, whose front is seen when looking along z.
    static std::shared_ptr<Mesh> MakeQuad();

    // Without parts the whole mesh is one. Throws when an index or a joint is out of range.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts = {});
    void RecomputeNormals();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Part>& Parts() const { return parts_; }
    const Extent& Bounds() const { return bounds_; }
    // For each joint up to the last one in use, the box around the vertices that it moves.
    const std::vector<Extent>& JointBounds() const { return jointBounds_; }

    // Needs a drawing context.
    void Draw(size_t part) const;

    std::string name;

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Part> parts_;
    Extent bounds_;
    std::vector<Extent> jointBounds_;
    mutable std::unique_ptr<GpuGeometry> uploaded_;
    mutable bool isStale_ = true;
};

// Appends the two triangles of a quadrilateral whose corners are the four vertices from `first` on, in order.
void AddQuadIndices(std::vector<uint32_t>& indices, uint32_t first);

}  // namespace halcyra
