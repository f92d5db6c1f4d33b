/*
 * Turns a requested path into spellings with an extension, matches them against one archive, and
 * decodes the entry it finds on the first request. Results stay in one map under type and whole
 * path, so callers of the same asset share one object. Templates take the same road, except that
 * one whose root has been destroyed is decoded again.
 */
#include "engine/assets/bundle.h"

#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/template.h"

namespace halcyra {
namespace {

struct Template {
    static constexpr std::array kExtensions{".prefab"};
    static std::shared_ptr<Template> Decode(const AssetFile& file) {
        return std::make_shared<Template>(BuildTemplate(ParseXml(file.bytes, file.origin)));
    }

    Ref<Node> root;
};

std::string FileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A path that already has a listed extension is tried alone. Otherwise the order of the extensions
// decides: "icon" with ".png" and ".jpg" gives "icon.png", then "icon.jpg".
std::vector<std::string> Spellings(std::string_view path, Bundle::Extensions extensions) {
    const std::string normal = NormalizeAssetPath(path);
    std::vector<std::string> spellings;
    for (const char* extension : extensions) {
        if (normal.ends_with(extension)) return {normal};
        spellings.push_back(normal + extension);
    }
    return spellings;
}

}  // namespace

Bundle::Bundle(Archive archive) : archive_(std::move(archive)) {
    for (const std::string& path : archive_.Paths()) pathsByFileName_.emplace(FileNameOf(path), path);
}

Ref<Node> Bundle::LoadTemplate(std::string_view path) {
    const std::string entry = Find(path, Template::kExtensions);
    auto loaded = LoadEntry<Template>(entry);
    if (loaded && !loaded->root) {
        // Somebody has destroyed it since.
        decoded_.erase({typeid(Template), entry});
        // With the old entry gone, Decoded runs the decoder again instead of returning the wrapper
        // with the empty root.
        loaded = LoadEntry<Template>(entry);
    }
    return loaded ? loaded->root : nullptr;
}

std::string Bundle::Find(std::string_view path, Extensions extensions) const {
    for (const std::string& spelling : Spellings(path, extensions)) {
        if (archive_.Contains(spelling)) return spelling;
    }
    return {};
}

std::string Bundle::FindByEnding(std::string_view path, Extensions extensions) const {
    for (const std::string& spelling : Spellings(path, extensions)) {
        const auto [first, last] = pathsByFileName_.equal_range(FileNameOf(spelling));
        for (auto named = first; named != last; ++named) {
            // The slash keeps the match to whole folders: "UI/Shop.prefab" does not match
            // "Assets/MyUI/Shop.prefab".
            if (named->second.ends_with("/" + spelling)) return named->second;
        }
    }
    return {};
}

std::shared_ptr<void> Bundle::Decoded(const Key& key, Decoder decode) {
    // The empty entry stands while it is decoded, so an asset that needs itself finds nothing, and after a failure.
    const auto [entry, isNew] = decoded_.try_emplace(key);
    if (!isNew) return entry->second;
    std::string origin;
    try {
        const AssetFile file = archive_.Read(key.second).value();
        origin = file.origin;
        // The decoder may load further assets of this bundle: inserting into a map leaves this
        // iterator valid.
        entry->second = decode(file);
    } catch (const std::exception& failure) {
        LogError("{}{}", halcyra::Contains(failure.what(), origin) ? "" : origin + ": ", failure.what());
    }
    return entry->second;
}

}  // namespace halcyra
