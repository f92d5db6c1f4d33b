/*
 * Plays one quest scene on top of the running map. Load finds the scene's path and loads it,
 * FindDirector picks the timeline, WaitUntilPlayed waits for that timeline to end, and Unload
 * takes the scene away, so the calls belong in that order. They share path_, which is empty
 * whenever no scene is held, and director_, which only FindDirector fills.
 */
#include "modes/quests/quest_scene.h"

#include "app/resources/asset_bundle_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"

namespace halcyra {
namespace {

constexpr std::string_view kSceneBundleSuffix = ".scenes";
constexpr std::string_view kSceneExtension = ".scene";

// The first match wins and case is ignored in the name but not in the extension: "Boss" finds
// "maps/bossroom.scene" and gives "maps/bossroom". Empty when nothing matches.
std::string MatchingScene(const Bundle& bundle, std::string_view name) {
    for (const std::string& path : bundle.Paths()) {
        if (path.ends_with(kSceneExtension) && Contains(ToLower(path), ToLower(name))) {
            return path.substr(0, path.size() - kSceneExtension.size());
        }
    }
    return {};
}

}  // namespace

Routine QuestScene::Load(std::string bundle, std::string scene) {
    path_.clear();
    director_ = nullptr;
    std::string path = scene;
    // Without a bundle entry, path keeps the plain scene name, which stands for a built-in scene.
    // A bundle that ends up not loaded gives an empty path instead, with no fallback to that name.
    if (const auto info = AssetBundleManager::instance->OpenAsssetBundle(bundle + std::string(kSceneBundleSuffix))) {
        co_await While([&] { return info->IsLoading(); });
        path = info->bundle ? MatchingScene(*info->bundle, scene) : "";
    }
    if (path.empty() || !Assets::instance->HasScene(path)) {
        LogWarning("There is no quest scene \"{}\"", scene);
        co_return;
    }
    const Shared<SceneLoad> load = Scenes::LoadAsync(path, SceneMode::Additive);
    // Both flags are tested, as a failed load might never be done and the wait would not end.
    co_await Until([&] { return load->done || load->failed; });
    // Set only after success, so IsLoaded stays false while the load runs and after a failure.
    if (!load->failed) path_ = path;
}

Ref<Timeline> QuestScene::FindDirector() {
    if (!IsLoaded()) return nullptr;
    for (const Ref<Node>& root : Scenes::Roots(path_)) {
        if (const Ref<Timeline> found = root->GetInTree<Timeline>()) {
            director_ = found;
            return found;
        }
    }
    LogWarning("The quest scene {} has no timeline", path_);
    // Comes after the warning, because it clears the path that the warning prints.
    Unload();
    return nullptr;
}

Routine QuestScene::WaitUntilPlayed() {
    // A local copy, so that an Unload during the wait, which clears director_, leaves the two
    // conditions with a reference to test.
    const Ref<Timeline> director = director_;
    if (!director) co_return;
    // The timeline may not have started yet; waiting only for it to stop would then end at once.
    co_await Until([director] { return !director || director->IsPlaying(); });
    co_await While([director] { return director && director->IsPlaying(); });
}

// Does not wait for a bundle that is still loading, but falls back to the plain name. Being
// static, it leaves the path_ of a QuestScene object as it is.
void QuestScene::UnloadNamed(const std::string& bundle, const std::string& scene) {
    std::string path;
    if (const auto info = AssetBundleManager::instance->OpenAsssetBundle(bundle + std::string(kSceneBundleSuffix))) {
        if (info->bundle) path = MatchingScene(*info->bundle, scene);
    }
    if (path.empty()) path = scene;
    if (Scenes::IsLoaded(path)) Scenes::Unload(path);
}

void QuestScene::Unload() {
    // The scene may already be gone through UnloadNamed, hence the second test. A repeated call
    // finds path_ empty and does nothing.
    if (!path_.empty() && Scenes::IsLoaded(path_)) Scenes::Unload(path_);
    path_.clear();
    director_ = nullptr;
}

}  // namespace halcyra
