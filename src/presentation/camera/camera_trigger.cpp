/*
 * Keeps a box stretched from the camera's near plane towards the node that the rig looks at, and
 * swaps the material of obstacle meshes while they are inside. Update sets the length, and the
 * enter and leave events do the swapping. They share orgMeshes_, which holds the original material
 * of each mesh now drawn see-through.
 */
#include "presentation/camera/camera_trigger.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/orbit_rig.h"
#include "engine/render/static_mesh.h"
#include "presentation/camera/free_lock_game_camera.h"

namespace halcyra {
namespace {

constexpr float kShortest = 0.01f;

// The layer is tested on the collider's own node, but the meshes come from its whole tree.
std::vector<Ref<StaticMesh>> ObstacleMeshes(Collider& collider) {
    if (collider.GetNode().GetLayer() != Layer("Director")) return {};
    return collider.GetNode().GetAllInTree<StaticMesh>();
}

}  // namespace

HALCYRA_COMPONENT(CameraTrigger);

void CameraTrigger::Describe(Type<CameraTrigger>& type) {
    type.Field("camera", &CameraTrigger::camera);
    type.Field("freeLockCamera", &CameraTrigger::freeLockCamera);
}

void CameraTrigger::OnStart() {
    GetNode().SetLocalPosition({0, 0, camera->nearClip});
    // Reaches to the far plane until Update finds a target.
    SetLength(camera->farClip - camera->nearClip);
}

void CameraTrigger::Update() {
    if (const Ref<Node> target = freeLockCamera->freeLookRig->lookAt) {
        SetLength(Distance(target->Position(), GetNode().Position()) - camera->nearClip);
    }
}

void CameraTrigger::OnVolumeEnter(Collider& other) {
    for (const Ref<StaticMesh>& mesh : ObstacleMeshes(other)) {
        // A mesh already listed wears the see-through material; listing it again would save that
        // as its original.
        if (std::ranges::count(orgMeshes_, mesh, &Obstacle::mesh) > 0) continue;
        orgMeshes_.push_back({mesh, mesh->GetMaterial()});
        const auto seeThrough = std::make_shared<Material>(shaders::kObstacleHide);
        seeThrough->CopyMainTexture(*mesh->GetMaterial());
        mesh->SetMaterial(seeThrough);
    }
}

void CameraTrigger::OnVolumeLeave(Collider& other) {
    for (const Ref<StaticMesh>& mesh : ObstacleMeshes(other)) {
        const auto obstacle = std::ranges::find(orgMeshes_, mesh, &Obstacle::mesh);
        if (obstacle == orgMeshes_.end()) continue;
        mesh->SetMaterial(obstacle->material);
        orgMeshes_.erase(obstacle);
    }
}

void CameraTrigger::SetLength(float length) {
    const float width = camera->HeightAt(camera->nearClip) * camera->Aspect();
    // The floor keeps the box from collapsing or turning inside out when the target is very near:
    // a length of -0.1 becomes 0.01.
    GetNode().SetLocalScale({width, width, std::max(length, kShortest)});
}

}  // namespace halcyra
