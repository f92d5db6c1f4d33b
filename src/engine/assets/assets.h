// Everything that can be loaded in this run: the bundles that are open and the built-in resources.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/scene/global.h"

namespace halcyra {

// It also supplies the scene core with scenes (".scene"), and with the templates (".prefab") that others refer to.
class Assets {
public:
    static constexpr Global<Assets> instance{};

    Assets();

    // Both throw an Error that names a missing or damaged file.
    void OpenBuiltIn(const std::filesystem::path& file);
    std::shared_ptr<Bundle> OpenBundle(const std::filesystem::path& file);
    // What was taken from the bundle stays valid.
    void CloseBundle(const std::shared_ptr<Bundle>& bundle);

    // Empty until it is opened.
    Bundle& BuiltIn() { return *builtIn_; }
    BundleCache& Cache() { return cache_; }

    // As Bundle::Load, from the first open bundle that has the asset, else from the built-in resources. Where none
    // has the whole path, it may also be the end of one: "UI/Main/Shop" finds "Assets/Screens/UI/Main/Shop.prefab".
    template <Asset T>
    std::shared_ptr<T> Load(std::string_view path) {
        const auto [bundle, entry] = Locate(path, T::kExtensions);
        return bundle ? bundle->template LoadEntry<T>(entry) : nullptr;
    }
    Ref<Node> LoadTemplate(std::string_view path);
    bool HasScene(std::string_view path) const;
    // A file's bytes as they are, found as Load<TextFile> finds them but kept nowhere: for a large file that its
    // caller decodes once and holds only in its decoded form. Nothing for an absent file; a damaged one throws.
    std::optional<AssetFile> Read(std::string_view path) const;

private:
    class Source;

    struct Location {
        std::shared_ptr<Bundle> bundle;
        std::string entry;
    };
    Location Locate(std::string_view path, Bundle::Extensions extensions) const;

    std::shared_ptr<Bundle> builtIn_ = std::make_shared<Bundle>();
    // In the order of searching, so the built-in resources are last.
    std::vector<std::shared_ptr<Bundle>> bundles_{builtIn_};
    BundleCache cache_;
};

}  // namespace halcyra
