// The named sprites of all atlases. An atlas is only a name that groups sprites, and may span several sheets.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/global.h"
#include "engine/ui/rect.h"

namespace halcyra {

class Texture;

struct SpriteSheet {
    // Decoded when it is first drawn.
    const std::shared_ptr<Texture>& GetTexture();

    std::string path;
    std::shared_ptr<Texture> texture;
};

struct SpriteArt {
    // Texture coordinates; `min` belongs to the bottom left corner.
    Rect Uvs() const;

    std::string name;
    // Sprites of several atlases may share a sheet.
    std::string atlas;
    SpriteSheet* sheet = nullptr;
    Vec4 source;   // Left, top, width and height on the sheet.
    Vec2 size;     // The natural size in layout units.
    Insets slice;  // The edges that do not stretch.
};

class Atlases {
public:
    static constexpr Global<Atlases> instance{};

    Atlases();

    // Looks in `atlas` first and then in all others. Null for "" and " ", and, with one warning, for an unknown name.
    const SpriteArt* Find(std::string_view name, std::string_view atlas = {});
    // With an empty `atlas`, whether any atlas holds the sprite.
    bool Holds(std::string_view name, std::string_view atlas = {}) const;
    // The sprite that stands for a character in texts, such as an emoticon.
    const SpriteArt* ForCharacter(char32_t code) const;

    const std::multimap<std::string, SpriteArt, std::less<>>& All() const { return sprites_; }

private:
    void AddSheet(const std::string& path);
    const SpriteArt* FindIn(std::string_view name, std::string_view atlas) const;

    std::deque<SpriteSheet> sheets_;
    std::multimap<std::string, SpriteArt, std::less<>> sprites_;
    std::map<char32_t, const SpriteArt*> characters_;
    std::set<std::string, std::less<>> missed_;
};

}  // namespace halcyra
