// A volume from the camera to what it looks at. Obstacles inside it are drawn see-through.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

class Camera;
class FreeLockGameCamera;
class Material;
class StaticMesh;

// Its node is a child of the camera, with a trigger box of unit size that starts at the node.
class CameraTrigger : public Component, public VolumeListener {
public:
    static void Describe(Type<CameraTrigger>& type);

    void OnVolumeEnter(Collider& other) override;
    void OnVolumeLeave(Collider& other) override;

    Ref<Camera> camera;
    Ref<FreeLockGameCamera> freeLockCamera;

private:
    struct Obstacle {
        Ref<StaticMesh> mesh;
        std::shared_ptr<Material> material;
    };

    void OnStart() override;
    void Update() override;
    void SetLength(float length);

    std::vector<Obstacle> orgMeshes_;
};

}  // namespace halcyra
