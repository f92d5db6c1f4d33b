// Where textures come from: image assets and the effect sprites.

#include <map>

#include "engine/assets/assets.h"
#include "engine/render/effect_sprites.h"
#include "engine/render/texture.h"
#include "engine/scene/global.h"

namespace halcyra {
namespace {

struct SpriteTextures : std::map<std::string, std::shared_ptr<Texture>, std::less<>> {};

// Paints a sprite on its first request and keeps it, so later requests share one texture. An
// unknown name gives null and is not remembered.
std::shared_ptr<Texture> FindSprite(std::string_view name) {
    SpriteTextures& painted = Global<SpriteTextures>::Get();
    if (const auto known = painted.find(name); known != painted.end()) return known->second;
    std::optional<Image> image = PaintEffectSprite(name);
    if (!image) return nullptr;
    return painted[std::string(name)] = std::make_shared<Texture>(std::move(*image));
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    // Image assets repeat and carry mipmaps, while sprites keep the defaults: clamped and without
    // mipmaps.
    return std::make_shared<Texture>(DecodeImage(file.bytes, file.origin), Sampling{.repeat = true, .mipmaps = true});
}

std::optional<std::shared_ptr<Texture>> TextForm<std::shared_ptr<Texture>>::Parse(std::string_view text) {
    // Sprites come first, so a sprite's name hides an image asset with the same path.
    std::shared_ptr<Texture> texture = FindSprite(text);
    if (!texture) texture = Assets::instance->Load<Texture>(text);
    return texture ? std::optional(texture) : std::nullopt;
}

}  // namespace halcyra
