/*
 * Checks triangles as they are set, derives their boxes, and hands them to the driver only when
 * drawn. SetGeometry and RecomputeNormals change main memory alone and mark the mesh stale; the
 * next Draw uploads it and clears the mark. So a mesh can be built without a drawing context, and
 * several changes between two draws cost one upload.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/render/gpu/geometry.h"

namespace halcyra {
namespace {

using Format = VertexAttribute::Format;
constexpr std::array<VertexAttribute, 6> kLayout = {{
    {3, Format::Float, offsetof(Vertex, position)},
    {3, Format::Float, offsetof(Vertex, normal)},
    {2, Format::Float, offsetof(Vertex, uv)},
    {4, Format::Float, offsetof(Vertex, color)},
    {4, Format::Byte, offsetof(Vertex, joints)},
    {4, Format::Float, offsetof(Vertex, weights)},
}};

// The list reaches to the highest joint with weight; a joint in between that moves nothing keeps
// an untouched box. Vertices with default joints and weights all count for joint 0.
std::vector<Extent> MeasureJoints(const std::vector<Vertex>& vertices) {
    std::vector<Extent> boxes;
    for (const Vertex& vertex : vertices) {
        for (int i = 0; i < 4; ++i) {
            const size_t joint = vertex.joints[i];
            if (joint >= Mesh::kMaxJoints) {
                throw std::out_of_range("a vertex names a joint that is out of range");
            }
            // Unused slots name joint 0 by default, and would stretch its box if they counted.
            if (vertex.weights[i] > 0) {
                boxes.resize(std::max(boxes.size(), joint + 1));
                boxes[joint].Add(vertex.position);
            }
        }
    }
    return boxes;
}

}  // namespace

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::MakeQuad() {
    std::vector<Vertex> corners;
    for (const glm::vec2& uv : {glm::vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        corners.push_back({.position = {uv - 0.5f, 0}, .normal = {0, 0, -1}, .uv = uv});
    }
    auto quad = std::make_shared<Mesh>();
    quad->SetGeometry(std::move(corners), {0, 1, 2, 0, 2, 3});
    return quad;
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts) {
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t i) { return i >= vertices.size(); })) {
        throw std::out_of_range("the indices do not form triangles of the vertices");
    }
    // Comes before the other members change: if a joint is out of range this throws, and the mesh
    // keeps what it had.
    jointBounds_ = MeasureJoints(vertices);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // The size comes from the member, as the argument has been moved from.
    parts_ = parts.empty() ? std::vector<Part>{{0, indices_.size()}} : std::move(parts);
    bounds_ = {};
    for (const Extent& box : jointBounds_) {
        bounds_.Add(box);
    }
    isStale_ = true;
}

void Mesh::RecomputeNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0));
    for (size_t i = 0; i < indices_.size(); i += 3) {
        const glm::vec3 a = vertices_[indices_[i]].position;
        const glm::vec3 b = vertices_[indices_[i + 1]].position;
        const glm::vec3 c = vertices_[indices_[i + 2]].position;
        for (size_t corner = i; corner < i + 3; ++corner) {
            // The length of the cross product is twice the triangle's area, so large triangles
            // weigh more in the sum.
            sums[indices_[corner]] += glm::cross(b - a, c - a);
        }
    }
    for (size_t i = 0; i < vertices_.size(); ++i) {
        // A vertex in no triangle, or only in triangles without area, has a zero sum, which cannot
        // be normalized.
        vertices_[i].normal = glm::length(sums[i]) > 0 ? glm::normalize(sums[i]) : glm::vec3(0, 1, 0);
    }
    isStale_ = true;
}

void Mesh::Draw(size_t part) const {
    if (!uploaded_) {
        uploaded_ = std::make_unique<GpuGeometry>(kLayout, sizeof(Vertex));
    }
    if (std::exchange(isStale_, false)) {
        uploaded_->Upload(std::as_bytes(std::span(vertices_)), indices_);
    }
    uploaded_->Draw(parts_.at(part).firstIndex, parts_.at(part).indexCount);
}

void AddQuadIndices(std::vector<uint32_t>& indices, uint32_t first) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace halcyra
