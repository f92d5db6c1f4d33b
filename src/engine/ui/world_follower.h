// Keeps its node, which lies on a canvas, over a point of the 3D world.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Camera;

// Where a point of the world appears, in layout units. Empty when it is behind the camera.
std::optional<Vec2> ProjectToLayout(const Camera& camera, Vec3 point);

// While the target is gone or behind the camera, the node is kept far outside the window.
class WorldFollower : public Component {
public:
    static void Describe(Type<WorldFollower>& type);

    // Moves the node now; otherwise that happens once in each frame, after the cameras have moved.
    void Follow();

    Ref<Node> target;
    Vec3 worldOffset;
    // Empty for the main camera.
    Ref<Camera> camera;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
