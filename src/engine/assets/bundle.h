// An opened bundle, which decodes each of its assets once.
//
// An asset type says which files it reads and how:
//
//     static constexpr std::array kExtensions{".png", ".jpg"};
//     static std::shared_ptr<Texture> Decode(const AssetFile& file);  // throws for a damaged file
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/ref.h"

namespace halcyra {

template <class T>
concept Asset = requires(const AssetFile& file) {
    T::kExtensions;
    { T::Decode(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

class Bundle {
public:
    using Extensions = std::span<const char* const>;

    Bundle() = default;
    explicit Bundle(Archive archive);

    // By its whole path, extension included.
    bool Contains(std::string_view path) const { return archive_.Contains(path); }

    // The path may leave out the extension. Null for an asset that is absent or of another type, and, with a logged
    // error, for a damaged one.
    template <Asset T>
    std::shared_ptr<T> Load(std::string_view path) {
        return LoadEntry<T>(Find(path, T::kExtensions));
    }
    // The root to hand to `Instantiate`, on the same terms.
    Ref<Node> LoadTemplate(std::string_view path);

    // Normalised and sorted.
    std::vector<std::string> Paths() const { return archive_.Paths(); }

private:
    friend class Assets;
    using Decoder = std::shared_ptr<void> (*)(const AssetFile&);
    using Key = std::pair<std::type_index, std::string>;

    // Each gives an entry's whole path, or "". The second lets `path` leave out leading folders too.
    std::string Find(std::string_view path, Extensions extensions) const;
    std::string FindByEnding(std::string_view path, Extensions extensions) const;

    template <Asset T>
    std::shared_ptr<T> LoadEntry(const std::string& entry) {
        if (entry.empty()) return nullptr;
        const Decoder decode = [](const AssetFile& file) -> std::shared_ptr<void> { return T::Decode(file); };
        return std::static_pointer_cast<T>(Decoded({typeid(T), entry}, decode));
    }
    std::shared_ptr<void> Decoded(const Key& key, Decoder decode);

    Archive archive_;
    std::multimap<std::string, std::string> pathsByFileName_;
    std::map<Key, std::shared_ptr<void>> decoded_;
};

// The bytes of a table or a text, as they are.
struct TextFile : AssetFile {
    static constexpr std::array kExtensions{".bytes", ".txt", ".xml", ".json"};
    static std::shared_ptr<TextFile> Decode(const AssetFile& file) { return std::make_shared<TextFile>(file); }
};

}  // namespace halcyra
