/*
 * Builds a fan of triangles around the node's origin at each Update and puts it on the node's
 * StaticMesh. All values are read afresh, so a changed angle or radius shows at the next Update.
 */
#include "presentation/effects/circular_sector_mesh_renderer.h"

#include "base/numbers.h"
#include "engine/render/mesh.h"
#include "engine/render/static_mesh.h"

namespace halcyra {

HALCYRA_COMPONENT(CircularSectorMeshRenderer);

void CircularSectorMeshRenderer::Describe(Type<CircularSectorMeshRenderer>& type) {
    type.Field("degree", &CircularSectorMeshRenderer::degree);
    type.Field("intervalDegree", &CircularSectorMeshRenderer::intervalDegree);
    type.Field("radius", &CircularSectorMeshRenderer::radius);
    type.Field("uvRadius", &CircularSectorMeshRenderer::uvRadius);
    type.Field("uvCenter", &CircularSectorMeshRenderer::uvCenter);
}

void CircularSectorMeshRenderer::Update() {
    const Ref<StaticMesh> holder = Get<StaticMesh>();
    // The interval is a divisor below and must not be 0. Its sign doesn't matter, as only its size
    // is used.
    if (!holder || intervalDegree == 0) return;

    const float step = std::abs(intervalDegree);
    const float span = std::abs(degree);
    // Angles run from +x towards +z.
    const auto rimVertex = [&](float swept) {
        // The sector is centred on 90 degrees, which is +z: a degree of 90 runs from 45 to 135,
        // and -90 runs from 135 back to 45. The minimum cuts the last segment short at the edge.
        const float angle = ((180 - degree) / 2 + std::copysign(std::min(swept, span), degree)) * kDegreesToRadians;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        return Vertex{.position = Vec3(direction.x, 0, direction.y) * radius,
                      .uv = uvCenter + direction * (radius > 0 ? uvRadius : -uvRadius)};
    };

    std::vector<Vertex> vertices{{.uv = uvCenter}};
    std::vector<uint32_t> indices;
    // Rounding up covers a remainder: a span of 12 with a step of 5 gives segments of 5, 5 and 2
    // degrees.
    for (int i = 0, count = Truncate(std::ceil(span / step)); i < count; ++i) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.push_back(rimVertex(static_cast<float>(i) * step));
        vertices.push_back(rimVertex(static_cast<float>(i + 1) * step));
        // Index 0 is the centre. A negative degree sweeps the other way, so the two rim vertices
        // swap to keep the triangles facing the same side.
        indices.insert(indices.end(), {0, degree > 0 ? first + 1 : first, degree > 0 ? first : first + 1});
    }

    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    mesh_->name = "CircularSectorMesh";
    mesh_->SetGeometry(std::move(vertices), std::move(indices));
    holder->mesh = mesh_;
}

}  // namespace halcyra
