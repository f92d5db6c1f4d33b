/*
 * Draws triangles from above into a grid of samples finer than the picture, keeping the highest
 * surface and its lit colour at each one, then averages the samples into pixels. Shadows come from
 * comparing the heights of neighbouring samples, so every mesh has to be added before the first
 * colour is read.
 */
#include "tools/pack/maps/minimap.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "tools/pack/maps/region.h"

namespace halcyra {
namespace {

// Samples along each side of a pixel.
constexpr int kOversampling = 2;
constexpr Vec3 kTowardsSun(-0.48f, 0.73f, 0.48f);

struct Sample {
    float height = -INFINITY;
    Vec3 color = kZero;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

class TopView {
public:
    TopView(float worldSize, int side)
        : side_(side), step_(worldSize / static_cast<float>(side)), samples_(side * side) {}

    void Add(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        const Vec2 origin = OnPlane(a.position) / step_;
        const Vec2 toB = OnPlane(b.position) / step_ - origin;
        const Vec2 toC = OnPlane(c.position) / step_ - origin;
        const float area = Cross(toB, toC);
        // A wall seen edge-on covers no area, and the weights below divide by it.
        if (area == 0) return;
        // Clamping to 0 before the conversion makes its truncation round down. Both bounds
        // together keep the index into `samples_` in range.
        const glm::ivec2 low = glm::max(origin + glm::min(glm::min(toB, toC), 0.0f), 0.0f);
        const glm::ivec2 high = glm::min(origin + glm::max(glm::max(toB, toC), 0.0f), static_cast<float>(side_ - 1));
        const float light = 0.55f + 0.55f * std::max(glm::dot(a.normal, kTowardsSun), 0.0f);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, z) - origin;
                // Weights of b and c; a gets the rest. With toB (4, 0), toC (0, 4) and offset (1,
                // 2), the area is 16, u is 0.25 and v is 0.5. Dividing by the signed area makes
                // either winding work.
                const float u = Cross(offset, toC) / area;
                const float v = Cross(toB, offset) / area;
                const float height = a.position.y * (1 - u - v) + b.position.y * u + c.position.y * v;
                Sample& sample = samples_[z * side_ + x];
                if (u < 0 || v < 0 || u + v > 1 || height < sample.height) continue;
                sample = {height, Vec3(a.color * (1 - u - v) + b.color * u + c.color * v) * light};
            }
        }
    }

    // Darker where something stands between the sample and the sun.
    Vec3 ColorAt(int x, int z) const {
        constexpr int kShadowSamples = 8;
        const Sample& sample = samples_[z * side_ + x];
        for (int i = 1; i <= kShadowSamples && x - i >= 0 && z + i < side_; ++i) {
            // Steps towards -x and +z, as `kTowardsSun` points along the ground. With a `step_` of
            // 0.5, the third sample has to be more than 3.75 higher to cast a shadow.
            const float rise = samples_[(z + i) * side_ + x - i].height - sample.height;
            if (rise > static_cast<float>(i) * step_ * 2.5f) return sample.color * 0.7f;
        }
        return sample.color;
    }

private:
    int side_;
    float step_;
    std::vector<Sample> samples_;
};

}  // namespace

Image PaintMinimap(const std::vector<const MeshData*>& meshes, float worldSize, int side) {
    TopView view(worldSize, side * kOversampling);
    for (const MeshData* mesh : meshes) {
        const auto corner = [&](size_t i) { return mesh->vertices[mesh->indices[i]]; };
        for (size_t i = 0; i < mesh->indices.size(); i += 3) view.Add(corner(i), corner(i + 1), corner(i + 2));
    }
    constexpr int kSamples = kOversampling * kOversampling;
    Image image(side, side);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            Vec3 sum = kZero;
            for (int i = 0; i < kSamples; ++i) {
                sum += view.ColorAt(x * kOversampling + i % kOversampling, z * kOversampling + i / kOversampling);
            }
            // Row 0 is the top of the picture, so z is flipped. Light reaches about 1.1, hence the
            // limit before scaling to 255.
            image.At(x, side - 1 - z) = Pixel(glm::min(sum / static_cast<float>(kSamples), 1.0f) * 255.0f, 255);
        }
    }
    return image;
}

}  // namespace halcyra
