/*
 * Adjusts what single cameras draw or provide. HideObjectCamera hides object meshes before culling
 * and shows them again after drawing, with hidden_ carrying the list between the two steps.
 */
#include "presentation/screen/camera_helpers.h"

#include "engine/render/camera.h"
#include "presentation/effects/meshes.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(MobileGrabTexture);
HALCYRA_COMPONENT(WaterDepthCamera);
HALCYRA_COMPONENT(HideObjectCamera);

void MobileGrabTexture::Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture,
                                RenderTarget& output) {
    passes.SetGlobalTexture("_GrabTextureMobile", picture);
    // The picture still has to reach the output, as publishing it as a texture draws nothing.
    passes.Copy(*picture, output);
}

void WaterDepthCamera::OnStart() {
    if (const auto camera = Get<Camera>()) camera->producesDepth = true;
}

void HideObjectCamera::BeforeCulling() {
    if (!ObjectManager::instance) return;
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        Hide(object->gameObject);
        if (const Shared<PlayerData> player = object->playerData()) Hide(player->guardianObject);
    }
}

void HideObjectCamera::AfterDrawing() {
    SetVisible(std::exchange(hidden_, {}), true);
}

void HideObjectCamera::Hide(const Ref<Node>& body) {
    for (const Ref<Renderer>& mesh : MeshesUnder(body)) {
        // Only meshes that were visible are noted, so AfterDrawing does not reveal one that was
        // already hidden.
        if (mesh->Visible()) hidden_.push_back(mesh);
        mesh->SetVisible(false);
    }
}

}  // namespace halcyra
