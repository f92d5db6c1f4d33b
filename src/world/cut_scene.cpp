#include "world/cut_scene.h"

#include "app/resources/asset_bundle_manager.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "presentation/camera/camera_controller.h"
#include "ui/hud/ui_game.h"

namespace halcyra {

void ShowInterface(bool isShown) {
    if (UIGame::instance) UIGame::instance->SetActive(isShown);
    if (CameraController::instance && CameraController::instance->objectUICamera) {
        CameraController::instance->objectUICamera->SetActive(isShown);
    }
}

Routine AddCutScene(std::string name) {
    const auto bundle = AssetBundleManager::instance->OpenAsssetBundle("tb_scene_" + ToLower(name) + ".scenes");
    if (bundle) co_await While([&] { return bundle->IsLoading(); });
    if (!Assets::instance->HasScene(name)) {
        LogWarning("There is no cut scene {}", name);
        co_return;
    }
    const Shared<SceneLoad> load = Scenes::LoadAsync(name, SceneMode::Additive);
    co_await Until([&] { return load->done || load->failed; });
}

Routine WatchCutScene(std::string name, std::string directorName) {
    const Ref<Node> node = Scenes::FindNode(directorName);
    if (const Ref<Timeline> director = node ? node->Get<Timeline>() : nullptr) {
        ShowInterface(false);
        co_await While([&] { return director && director->IsPlaying(); });
        ShowInterface(true);
    }
    if (Scenes::IsLoaded(name)) Scenes::Unload(name);
}

}  // namespace halcyra
