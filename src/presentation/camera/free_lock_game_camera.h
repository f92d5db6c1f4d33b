// The camera that orbits the player.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class OrbitRig;

class Camera;

class FreeLockGameCamera : public Component {
public:
    static inline Ref<FreeLockGameCamera> instance;

    void SetLookAt(Ref<Node> /*target*/) { NotBuilt(); }

    Ref<Camera> mainCamera;

    Ref<OrbitRig> freeLookRig;
};

}  // namespace halcyra
