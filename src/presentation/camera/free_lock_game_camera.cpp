/*
 * Passes the zoom of CameraController on to the orbit rig, and sets what the rig looks at and how
 * it follows. OnCreate records the radii that LateUpdate scales, and it needs OptionManager to
 * exist already.
 */
#include "presentation/camera/free_lock_game_camera.h"

#include "data/util/nodes.h"
#include "engine/render/camera.h"
#include "engine/render/orbit_rig.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/options/option_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(FreeLockGameCamera);

void FreeLockGameCamera::Describe(Type<FreeLockGameCamera>& type) {
    type.Field("mainCamera", &FreeLockGameCamera::mainCamera);
    type.Field("freeLookRig", &FreeLockGameCamera::freeLookRig);
}

void FreeLockGameCamera::OnCreate() {
    instance = this;
    for (const OrbitRig::Orbit& orbit : freeLookRig->orbits) orgRadiusArray.push_back(orbit.radius);
    CommonUtil::InitTransform(&mainCamera->GetNode());
    ApplyCameraOption(OptionManager::instance->GetGraphicOption(OptionManager::CAMERA));
}

void FreeLockGameCamera::LateUpdate() {
    if (!CameraController::instance) return;
    for (size_t i = 0; i < orgRadiusArray.size(); ++i) {
        // Scales the recorded radius, not the current one, so frames do not compound: 4 at a scale
        // of 0.5 stays 2 instead of shrinking on to 1.
        freeLookRig->orbits.at(i).radius = orgRadiusArray[i] * CameraController::instance->distanceScale;
    }
}

void FreeLockGameCamera::SetLookAt(Ref<Node> target) {
    // CameraTrigger measures its box to this same node.
    freeLookRig->lookAt = target;
}

void FreeLockGameCamera::ApplyCameraOption(int option) {
    if (option == OptionManager::AUTO) freeLookRig->binding = OrbitRig::Binding::SimpleFollow;
    if (option == OptionManager::FREE) freeLookRig->binding = OrbitRig::Binding::WorldSpace;
}

}  // namespace halcyra
