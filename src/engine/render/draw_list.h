// What one camera has to draw in one frame, in a form that knows nothing of the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/bounds.h"

namespace halcyra {

class Material;
class Mesh;

struct Viewpoint {
    Vec3 Forward() const { return rotation * kForward; }

    Vec3 eye = kZero;
    Quat rotation = kNoRotation;
    Mat4 worldToClip{1};
};

// One part of one mesh. What it points to has to last until the camera has drawn.
struct SurfaceItem {
    const Mesh* mesh = nullptr;
    size_t part = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1};
    // Of a skinned mesh, in place of `toWorld`: the top three rows of each joint's matrix.
    std::span<const Vec4> boneRows = {};
    Extent bounds = {};
    int layer = 0;
    bool castsShadows = false;
    bool receivesShadows = false;
    // See-through items of a lower order are drawn first, whatever their distance.
    int order = 0;
};

struct LightSample {
    bool IsDirectional() const { return range == 0; }

    // The direction towards a directional light, or the position of a point light.
    Vec3 place = kUp;
    float range = 0;
    Vec3 color = kZero;
    uint32_t layers = 0;
    bool castsShadows = false;
};

// The light and haze that come from no light in particular.
struct Atmosphere {
    enum class Ambient { Gradient, Flat };

    Ambient ambientMode = Ambient::Gradient;
    // From above; in the flat mode from all sides.
    Color ambientColor{0.55f, 0.58f, 0.66f, 1};
    Color ambientGroundColor{0.38f, 0.35f, 0.33f, 1};
    Color fogColor{0.76f, 0.85f, 0.93f, 1};
    // The inverse of the distance at which fog has swallowed about two thirds of a colour.
    float fogDensity = 0;
    float reflectionIntensity = 1;
    // Without a sky, the fog colour stands in for it.
    std::shared_ptr<Material> sky;
};

struct DrawList {
    Viewpoint viewpoint;
    Atmosphere atmosphere;
    std::vector<LightSample> lights;
    std::vector<SurfaceItem> items;
    float seconds = 0;
};

}  // namespace halcyra
