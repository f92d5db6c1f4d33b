// The registry of the content version's bundles, which opens them from the cache and finds the one that has a model.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "data/mono_singleton.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_hash.h"
#include "engine/scene/global.h"

namespace halcyra {

class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    struct AssetInfo {
        std::string uri;
        // Names the bundle in the log; `file` is where the cache really keeps it.
        std::string localPath;
        std::filesystem::path file;
        std::string bundleName;
        ContentHash hash;
        // Empty until it is loaded, and again once it is closed.
        Shared<Bundle> bundle;
        // The last try to load it failed.
        bool hasFailed = false;

        bool IsLoading() const { return !bundle && !hasFailed; }
        // Empty while the bundle is not loaded, too.
        Ref<Node> LoadTemplate(std::string_view path) const { return bundle ? bundle->LoadTemplate(path) : nullptr; }
        bool Contains(std::string_view path) const { return bundle && bundle->Contains(path); }
    };

    // In the order of the classes.
    static constexpr std::array arrPlayerBundle{"tb_player_exile.dat", "tb_player_lancer.dat", "tb_player_edge.dat",
                                                "tb_player_gunner.dat", "tb_player_souleater.dat"};

    // By bundle file name. Only the patcher fills it.
    static constexpr Global<OrderedMap<std::string, Shared<AssetInfo>>> bundles{};

    // The content base address, which ends in "/".
    static std::string assetURI();
    static void SetAssetURI(std::string uri);

    // Empty for a name that is not registered. A bundle that is not loaded starts loading:
    //
    //     const auto info = AssetBundleManager::instance->OpenAsssetBundle(name);
    //     if (info) co_await While([&] { return info->IsLoading(); });
    Shared<AssetInfo> OpenAsssetBundle(std::string_view bundleName);
    // What was taken from the bundle stays valid.
    void CloseAsssetBundle(std::string_view bundleName);

    // The first loaded bundle of its kind that has the asset, named with its extension.
    Shared<AssetInfo> GetMonsterBundle(std::string_view path) const;
    Shared<AssetInfo> GetPlayerBundle(std::string_view path) const;

    // Every registered bundle has been opened; or one could not be, and the rest were left.
    bool isLoaingComplete = false;
    bool isLoadingFailed = false;

private:
    void Init() override;
    void OnStart() override;

    Routine LoadBundleAll();
    static Routine LoadBundle(Shared<AssetInfo> info);
    static void Open(AssetInfo& info);
    static Shared<AssetInfo> FirstThatContains(std::span<const char* const> bundleNames, std::string_view path);
};

}  // namespace halcyra
