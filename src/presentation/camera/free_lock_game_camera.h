// The camera that orbits the player: it gives the rig its zoom and its way of following.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Camera;
class OrbitRig;

class FreeLockGameCamera : public Component {
public:
    // Empty outside the field.
    static inline Ref<FreeLockGameCamera> instance;
    static void Describe(Type<FreeLockGameCamera>& type);

    void SetLookAt(Ref<Node> target);
    // OptionManager::AUTO trails the player's movement and FREE keeps the heading. Other values change nothing.
    void ApplyCameraOption(int option);

    Ref<Camera> mainCamera;
    Ref<OrbitRig> freeLookRig;

private:
    void OnCreate() override;
    void LateUpdate() override;

    std::vector<float> orgRadiusArray;
};

}  // namespace halcyra
