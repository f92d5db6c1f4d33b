/*
 * Turns the primitives of a glTF mesh into one vertex list and one index list, with a part for
 * each primitive. A PrimitiveReader gathers the vertices of its primitive first and then the
 * triangles, whose corners are checked against those vertices. ReadGltfMesh shifts the indices
 * past the vertices already gathered. Positions and normals are mirrored in x on the way, and the
 * winding is reversed to match.
 */
#include "engine/render/gltf/mesh_reader.h"

#include <numeric>

namespace halcyra {
namespace {

class PrimitiveReader {
public:
    PrimitiveReader(const GltfDocument& document, const tinygltf::Primitive& primitive)
        : document_(document), primitive_(primitive) {}

    // Call this once, before ReadTriangles: the positions set the number of vertices, and the
    // other attributes are then stored into those vertices.
    std::vector<Vertex> ReadVertices() {
        if (!primitive_.attributes.contains("POSITION")) throw Error("a primitive without positions");
        for (const Vec4& position : document_.ReadVectors(primitive_.attributes.at("POSITION"))) {
            vertices_.push_back({.position = {-position.x, position.y, position.z}});
        }
        Read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = {-value.x, value.y, value.z}; });
        Read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
        Read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = value; }, Vec4(1));
        Read("JOINTS_0", [](Vertex& vertex, Vec4 value) { vertex.joints = glm::clamp(value, 0.0f, 255.0f); });
        Read("WEIGHTS_0", [](Vertex& vertex, Vec4 value) {
            value = glm::max(value, 0.0f);
            const float sum = value.x + value.y + value.z + value.w;
            // Weights are scaled to a sum of 1, so 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. With a
            // sum of zero the vertex keeps its default weights, which avoids a division by zero.
            if (sum > 0) vertex.weights = value / sum;
        });
        return vertices_;
    }

    // Mirroring the model turns its triangles inside out, so each has two corners swapped.
    std::vector<uint32_t> ReadTriangles() const {
        const std::vector<uint32_t> corners = ReadCorners();
        std::vector<uint32_t> triangles;
        const auto add = [&](size_t a, size_t b, size_t c) {
            triangles.insert(triangles.end(), {corners[a], corners[c], corners[b]});
        };
        for (size_t i = 0; i + 2 < corners.size(); ++i) {
            if (primitive_.mode == TINYGLTF_MODE_TRIANGLES && i % 3 == 0) add(i, i + 1, i + 2);
            // Every other triangle of a strip has its last two corners exchanged to keep one
            // winding: corners 0, 1, 2 are followed by 1, 3, 2, which `add` stores as 1, 2, 3.
            if (primitive_.mode == TINYGLTF_MODE_TRIANGLE_STRIP) add(i, i + 1 + i % 2, i + 2 - i % 2);
            if (primitive_.mode == TINYGLTF_MODE_TRIANGLE_FAN) add(0, i + 1, i + 2);
        }
        return triangles;
    }

private:
    void Read(const std::string& attribute, void (*store)(Vertex&, Vec4), Vec4 fill = Vec4(0)) {
        const auto accessor = primitive_.attributes.find(attribute);
        if (accessor == primitive_.attributes.end()) return;
        const std::vector<Vec4> values = document_.ReadVectors(accessor->second, fill);
        if (values.size() != vertices_.size()) throw Error(attribute + " does not have one value for each vertex");
        for (size_t i = 0; i < values.size(); ++i) store(vertices_[i], values[i]);
    }

    std::vector<uint32_t> ReadCorners() const {
        // Without an index list the vertices are used in order: 0, 1, 2 and so on.
        std::vector<uint32_t> corners(vertices_.size());
        std::iota(corners.begin(), corners.end(), 0);
        if (primitive_.indices >= 0) corners = document_.ReadIndices(primitive_.indices);
        for (const uint32_t corner : corners) {
            if (corner >= vertices_.size()) throw Error("an index that is out of range");
        }
        if (primitive_.mode == TINYGLTF_MODE_TRIANGLES && corners.size() % 3 != 0) throw Error("a broken triangle");
        return corners;
    }

    const GltfDocument& document_;
    const tinygltf::Primitive& primitive_;
    std::vector<Vertex> vertices_;
};

}  // namespace

std::shared_ptr<Mesh> ReadGltfMesh(const GltfDocument& document, const tinygltf::Mesh& source) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Part> parts;
    bool hasNormals = true;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        PrimitiveReader reader(document, primitive);
        const auto firstVertex = static_cast<uint32_t>(vertices.size());
        std::ranges::copy(reader.ReadVertices(), std::back_inserter(vertices));
        const std::vector<uint32_t> triangles = reader.ReadTriangles();
        parts.push_back({indices.size(), triangles.size()});
        // Corners count from the start of their own primitive: after one with 100 vertices, corner
        // 2 becomes 102.
        for (const uint32_t corner : triangles) indices.push_back(firstVertex + corner);
        hasNormals = hasNormals && primitive.attributes.contains("NORMAL");
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    mesh->SetGeometry(std::move(vertices), std::move(indices), std::move(parts));
    // One primitive without normals is enough to have them worked out anew for the whole mesh.
    if (!hasNormals) mesh->RecomputeNormals();
    return mesh;
}

}  // namespace halcyra
