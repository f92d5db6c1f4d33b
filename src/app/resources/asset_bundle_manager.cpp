/*
 * Opens the registered content bundles and finds the one that holds a given asset. At start a
 * routine walks the registry, opening one bundle a frame, and reports through isLoaingComplete or
 * isLoadingFailed. Later, OpenAsssetBundle returns the shared record at once and loads a closed
 * bundle in the background, so callers watch the record for the result. Both ways end in Open,
 * which sets hasFailed.
 */
#include "app/resources/asset_bundle_manager.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/platform/platform.h"

namespace halcyra {
namespace {

// The order matters: the search goes from first to last and stops at the first loaded bundle that
// has the asset.
constexpr std::array arrMonsterBundle{"tb_monster_fantasy.dat",   "tb_monster_fantasy1.dat",
                                      "tb_monster_fantasy2.dat",  "tb_monster_fantasy3.dat",
                                      "tb_monster_fantasy4.dat",  "tb_monster_fantasy5.dat",
                                      "tb_monster_fantasy6.dat",  "tb_monster_fantasy7.dat",
                                      "tb_monster_fantasy8.dat",  "tb_monster_fantasy9.dat",
                                      "tb_monster_fantasy10.dat", "tb_monster_undergroundofdead.dat",
                                      "tb_guardian.dat",          "tb_boss.dat",
                                      "tb_monster_event.dat"};

constexpr Global<std::string, struct AssetUri> assetUri;

}  // namespace

HALCYRA_COMPONENT(AssetBundleManager);

std::string AssetBundleManager::assetURI() {
    const ClientConfig& config = Platform::instance->config;
    // An address that was set comes first, then the configured default, then the Android_Test
    // folder on the content server. The result is stored, so later changes to the configuration
    // have no effect unless the address is set to an empty string again.
    if (assetUri->empty()) *assetUri = config.defaultContentBase;
    if (assetUri->empty()) *assetUri = config.contentServer + "/Android_Test/";
    return *assetUri;
}

void AssetBundleManager::SetAssetURI(std::string uri) {
    *assetUri = std::move(uri);
}

void AssetBundleManager::Init() {
    GetNode().KeepAcrossScenes();
}

void AssetBundleManager::OnStart() {
    StartRoutine(LoadBundleAll());
}

Shared<AssetBundleManager::AssetInfo> AssetBundleManager::OpenAsssetBundle(std::string_view bundleName) {
    const Shared<AssetInfo> info = bundles->Get(bundleName);
    // The record may come back with no bundle in it yet. Calling again after a failure starts a
    // new try.
    if (info && !info->bundle) StartRoutine(LoadBundle(info));
    return info;
}

void AssetBundleManager::CloseAsssetBundle(std::string_view bundleName) {
    const Shared<AssetInfo> info = bundles->Get(bundleName);
    // The record is emptied but stays registered, so OpenAsssetBundle can load the bundle again.
    if (info && info->bundle) Assets::instance->CloseBundle(std::exchange(info->bundle, nullptr).Unchecked());
}

Shared<AssetBundleManager::AssetInfo> AssetBundleManager::GetMonsterBundle(std::string_view path) const {
    return FirstThatContains(arrMonsterBundle, path);
}

Shared<AssetBundleManager::AssetInfo> AssetBundleManager::GetPlayerBundle(std::string_view path) const {
    return FirstThatContains(arrPlayerBundle, path);
}

Routine AssetBundleManager::LoadBundleAll() {
    isLoaingComplete = false;
    for (const Shared<AssetInfo>& info : bundles->Values()) {
        if (info->bundle) continue;
        // Waiting a frame before each bundle spreads the work out; bundles that are already open
        // cost no frame.
        co_await NextFrame();
        Open(*info);
        if (info->hasFailed) {
            LogWarning("Error Bundle Load == {}", info->localPath);
            // The walk ends here with isLoaingComplete still false, so whoever waits on that flag
            // alone goes on waiting.
            isLoadingFailed = true;
            co_return;
        }
    }
    isLoaingComplete = true;
}

// The record is taken by value so that the suspended routine keeps it alive over the frame it
// waits.
Routine AssetBundleManager::LoadBundle(Shared<AssetInfo> info) {
    info->hasFailed = false;
    co_await NextFrame();
    Open(*info);
    if (info->hasFailed) LogWarning("Bundle Load == {}", info->bundleName);
}

void AssetBundleManager::Open(AssetInfo& info) {
    try {
        // An open bundle is kept, so when two requests for one record overlap, the second does not
        // open it again.
        if (!info.bundle) info.bundle = Assets::instance->OpenBundle(info.file);
    } catch (const Error& failure) {
        LogWarning("{}", failure.what());
    }
    // Judged by the bundle itself, which covers both a caught error and an empty result.
    info.hasFailed = !info.bundle;
}

Shared<AssetBundleManager::AssetInfo> AssetBundleManager::FirstThatContains(std::span<const char* const> bundleNames,
                                                                            std::string_view path) {
    for (const char* name : bundleNames) {
        const Shared<AssetInfo> info = bundles->Get(name);
        // A bundle that is not loaded contains nothing, so it is passed over here and not opened.
        if (info && info->Contains(path)) return info;
    }
    return {};
}

}  // namespace halcyra
