/*
 * Plays a scene on top of the current one and removes it afterwards. `Load` sets `path_` once the
 * scene is in, `FindDirector` looks for the timeline in it, `WaitUntilPlayed` polls that timeline,
 * and `Unload` clears both. `Load` must have finished before `Watch` is started, since without a
 * path there is no director and `Watch` goes straight to its end.
 */
#include "world/cut_scene.h"

#include "app/resources/asset_bundle_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "presentation/camera/camera_controller.h"
#include "ui/hud/ui_game.h"

namespace halcyra {
namespace {

constexpr std::string_view kSceneBundleSuffix = ".scenes";
constexpr std::string_view kSceneExtension = ".scene";

// With no bundle given, the scene "Boss_End" gives "tb_scene_boss_end.scenes"; a given bundle
// keeps its case and only gains the suffix.
std::string BundleOf(const CutSceneInfo& info) {
    return (info.bundle.empty() ? "tb_scene_" + ToLower(info.scene) : info.bundle) + std::string(kSceneBundleSuffix);
}

}  // namespace

void ShowInterface(bool isShown) {
    if (UIGame::instance) UIGame::instance->SetActive(isShown);
    if (CameraController::instance && CameraController::instance->objectUICamera) {
        CameraController::instance->objectUICamera->SetActive(isShown);
    }
}

std::string CutScene::FindInBundle(const Bundle& bundle, std::string_view name) {
    for (const std::string& path : bundle.Paths()) {
        // Case is ignored in the name but not in the extension: "boss" finds "maps/Boss_End.scene"
        // and gives "maps/Boss_End".
        if (path.ends_with(kSceneExtension) && Contains(ToLower(path), ToLower(name))) {
            return path.substr(0, path.size() - kSceneExtension.size());
        }
    }
    return {};
}

Routine CutScene::Load(CutSceneInfo info) {
    Unload();
    info_ = std::move(info);
    std::string path = info_.scene;
    if (const auto bundle = AssetBundleManager::instance->OpenAsssetBundle(BundleOf(info_))) {
        co_await While([&] { return bundle->IsLoading(); });
        // Once a bundle was opened, the bare name is no longer tried: a bundle that failed to load
        // or lacks the scene ends in the warning below.
        path = bundle->bundle ? FindInBundle(*bundle->bundle, info_.scene) : "";
    }
    if (path.empty() || !Assets::instance->HasScene(path)) {
        LogWarning("There is no cut scene \"{}\"", info_.scene);
        co_return;
    }
    const Shared<SceneLoad> load = Scenes::LoadAsync(path, SceneMode::Additive);
    co_await Until([&] { return load->done || load->failed; });
    // Set only on success, so `IsLoaded` stays false while the scene loads and after a failure.
    if (!load->failed) path_ = path;
}

Ref<Timeline> CutScene::FindDirector() {
    if (!IsLoaded()) return nullptr;
    if (!info_.director.empty()) {
        const Ref<Node> node = Scenes::FindNode(info_.director);
        director_ = node ? node->Get<Timeline>() : nullptr;
    } else {
        for (const Ref<Node>& root : Scenes::Roots(path_)) {
            director_ = root->GetInTree<Timeline>();
            if (director_) break;
        }
    }
    if (!director_) {
        // The warning must come before `Unload`, which clears the path that it prints.
        LogWarning("The cut scene {} has no timeline", path_);
        Unload();
    }
    return director_;
}

Routine CutScene::WaitUntilPlayed() {
    // The waits hold their own reference, since `Unload` may clear `director_` meanwhile.
    const Ref<Timeline> director = director_;
    if (!director) co_return;
    // A timeline that has played before it was looked at is not waited for again.
    co_await Until([director] { return !director || director->IsPlaying() || director->CurrentTime() > 0; });
    co_await While([director] { return director && director->IsPlaying(); });
}

Routine CutScene::Watch() {
    if (FindDirector()) {
        ShowInterface(false);
        co_await WaitUntilPlayed();
    }
    // Runs without a director too.
    ShowInterface(true);
    Unload();
}

void CutScene::UnloadNamed(const CutSceneInfo& info) {
    std::string path;
    if (const auto bundle = AssetBundleManager::instance->OpenAsssetBundle(BundleOf(info))) {
        if (bundle->bundle) path = FindInBundle(*bundle->bundle, info.scene);
    }
    if (path.empty()) path = info.scene;
    if (Scenes::IsLoaded(path)) Scenes::Unload(path);
}

void CutScene::Unload() {
    if (!path_.empty() && Scenes::IsLoaded(path_)) Scenes::Unload(path_);
    path_.clear();
    director_ = nullptr;
}

}  // namespace halcyra
