// Follows the player with the camera, and places the overhead bars.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class Camera;

class CameraController : public Component {
public:
    static inline Ref<CameraController> instance;

    struct Zoom {
        float during, time, scale;
    };
    void runShake(float /*power*/, float /*during*/) { NotBuilt(); }
    void StartZoom(Zoom /*zoom*/) { NotBuilt(); }

    Ref<Camera> objectUICamera;
};

}  // namespace halcyra
