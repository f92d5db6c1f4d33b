/*
 * Builds a table of sprites from the sheets that the index files list, and answers lookups by name
 * and atlas. The constructor parses each sheet's XML at once, while the image waits until
 * GetTexture is first asked for it. Sprites are handed out as pointers into containers that only
 * grow, so they stay valid as long as the Atlases object.
 */
#include "engine/ui/atlases.h"

#include "base/log.h"
#include "base/xml.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace halcyra {
namespace {

constexpr std::string_view kIndexPaths[] = {"UI/Atlases/Index.txt", "UI/Minimaps/Index.txt"};

std::shared_ptr<TextFile> Require(std::string_view path) {
    auto file = Assets::instance->Load<TextFile>(path);
    if (!file) throw Error::In(path, "is missing from the built-in resources");
    return file;
}

}  // namespace

const std::shared_ptr<Texture>& SpriteSheet::GetTexture() {
    if (!texture) {
        // Read past the bundle's cache, which would keep the page's file, a quarter the size of its pixels, for good.
        const std::optional<AssetFile> file = Assets::instance->Read(path + ".bytes");
        if (!file) throw Error::In(path + ".bytes", "is missing from the built-in resources");
        texture = std::make_shared<Texture>(DecodeImage(file->bytes, path), Sampling{.mipmaps = true});
    }
    return texture;
}

Rect SpriteArt::Uvs() const {
    const Vec2 sheetSize = sheet->GetTexture()->Size();
    // Rows count from the top of the sheet, so the bottom edge is top plus height. On a sheet of
    // 200 by 100, the source 20, 10, 40, 30 gives min (0.1, 0.4) and max (0.3, 0.1).
    return {Vec2(source.x, source.y + source.w) / sheetSize, Vec2(source.x + source.z, source.y) / sheetSize};
}

Atlases::Atlases() {
    for (const std::string_view index : kIndexPaths) {
        for (const std::string& path : SplitWords(Require(index)->bytes)) AddSheet(path);
    }
}

const SpriteArt* Atlases::Find(std::string_view name, std::string_view atlas) {
    if (Trim(name).empty()) return nullptr;
    const SpriteArt* art = FindIn(name, atlas);
    if (!art) art = FindIn(name, {});
    // missed_ remembers the name alone, so a miss is logged once, whatever atlas was asked for.
    if (!art && missed_.emplace(name).second) LogWarning("No atlas holds the sprite \"{}\"", name);
    return art;
}

bool Atlases::Holds(std::string_view name, std::string_view atlas) const {
    return FindIn(name, atlas) != nullptr;
}

const SpriteArt* Atlases::ForCharacter(char32_t code) const {
    const auto found = characters_.find(code);
    return found != characters_.end() ? found->second : nullptr;
}

void Atlases::AddSheet(const std::string& path) {
    const XmlElement list = ParseXml(Require(path + ".xml")->bytes, path);
    // Each sprite keeps a pointer to its sheet, and a deque does not move its elements when it
    // grows at the end.
    SpriteSheet& sheet = sheets_.emplace_back(SpriteSheet{path, nullptr});
    // A sheet of one atlas may name it once for all its sprites.
    const std::string sheetAtlas = list.Get("atlas", std::string());
    for (const XmlElement& entry : list.children) {
        SpriteArt art{entry.Require("name"),
                      entry.Has("atlas") ? entry.Require("atlas") : sheetAtlas,
                      &sheet,
                      entry.Require<Vec4>("source"),
                      entry.Require<Vec2>("size"),
                      entry.Get("slice", Insets{})};
        const auto added = sprites_.emplace(art.name, art);
        // Elements of a multimap stay in place too. If two sprites claim one character, the later
        // one wins.
        if (entry.Has("character")) characters_[entry.Require<int>("character")] = &added->second;
    }
}

const SpriteArt* Atlases::FindIn(std::string_view name, std::string_view atlas) const {
    // Equal names keep the order in which they were added, so without an atlas the earliest one is
    // taken.
    for (auto [entry, end] = sprites_.equal_range(name); entry != end; ++entry) {
        if (atlas.empty() || entry->second.atlas == atlas) return &entry->second;
    }
    return nullptr;
}

}  // namespace halcyra
