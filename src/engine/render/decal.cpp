/*
 * Builds a decal's mesh by copying the ground triangles that reach into its box. Collect compares
 * the box's matrix with the one last fitted and calls Fit only when they differ, so a decal at
 * rest costs no more than its drawing. That matrix is the only key: Fit doesn't run for a change
 * of the ground or of `layers` alone.
 */
#include "engine/render/decal.h"

#include <numeric>

#include "engine/render/graphics.h"
#include "engine/render/static_mesh.h"

namespace halcyra {
namespace {

constexpr Extent kBox{{0, -1, 0}, {1, 1, 1}};
// In world units. Without it the copies would lie in the same plane as the ground and flicker
// against it in the depth test.
constexpr float kLift = 0.05f;
// Before the effects that stand on it.
constexpr int kDecalOrder = -1;

// Triangles are copied whole and not cut at the box, so u and v can run below 0 and above 1.
void AddTrianglesInBox(std::vector<Vertex>& vertices, const StaticMesh& ground, const Mat4& worldToBox) {
    const Mesh& mesh = *ground.mesh;
    for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
        std::array<Vertex, 3> corners;
        Extent inBox;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 place = ground.GetNode().ToWorld(mesh.Vertices()[mesh.Indices()[first + i]].position);
            const Vec3 projected = worldToBox * Vec4(place, 1);
            corners[i] = {.position = place + kUp * kLift, .uv = {projected.x, projected.z}};
            inBox.Add(projected);
        }
        // Compares the bounds of the triangle in box space, so a slanted one may be taken that
        // only passes near a corner.
        if (inBox.Overlaps(kBox)) vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
}

}  // namespace

HALCYRA_COMPONENT(Decal);

void Decal::Describe(Type<Decal>& type) {
    type.Base<Renderer>();
    type.Field("size", &Decal::size);
    type.Field("aspectRatio", &Decal::aspectRatio);
    type.Field("reach", &Decal::reach);
    type.Field("layers", &Decal::layers);
}

Decal::Decal() : Renderer(shaders::kDecal), layers(LayerMask::Of({"BackGround"})) {
    order = kDecalOrder;
}

void Decal::Collect(DrawList& list) {
    const bool hasArea = size > 0 && aspectRatio > 0;
    // A box without area has a matrix that can't be inverted, and Fit needs the inverse.
    if (!hasArea) return;
    // fitted_ starts as all zeros, which no placed box equals, so the first call with an area
    // fits.
    if (const Mat4 boxToWorld = BoxToWorld(); boxToWorld != fitted_) Fit(boxToWorld);
    // The vertices are already in world space, hence the identity matrix.
    AddItems(list, mesh_, Mat4(1), mesh_.Bounds());
}

Mat4 Decal::BoxToWorld() const {
    // With size 1, aspect ratio 1 and reach 3 the sides are 2, 3 and 2. The shift by half a side
    // centres x and z on the node, and y needs none because it already runs from -1 to 1, here 3
    // units each way.
    const Vec3 sides(2 * size * aspectRatio, reach, 2 * size);
    return GetNode().WorldMatrix() * Compose(-Flat(sides) / 2.0f, kNoRotation, sides);
}

void Decal::Fit(const Mat4& boxToWorld) {
    const Extent area = kBox.Transformed(boxToWorld);
    std::vector<Vertex> vertices;
    Graphics::instance->renderers.ForEach([&](const Renderer& renderer) {
        const auto* ground =
            layers.Has(renderer.GetNode().GetLayer()) ? dynamic_cast<const StaticMesh*>(&renderer) : nullptr;
        // The test of the whole mesh's bounds spares going through the triangles of distant
        // ground.
        if (ground && ground->Bounds().Overlaps(area)) AddTrianglesInBox(vertices, *ground, glm::inverse(boxToWorld));
    });
    std::vector<uint32_t> indices(vertices.size());
    // Corners aren't shared between triangles, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
    mesh_.SetGeometry(std::move(vertices), std::move(indices));
    fitted_ = boxToWorld;
}

}  // namespace halcyra
