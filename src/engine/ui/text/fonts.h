// Measures characters, and draws each at the exact pixel size it is shown at into shared textures.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/global.h"
#include "engine/ui/text/font_files.h"

namespace halcyra {

class Texture;
struct Image;

struct Glyph {
    std::shared_ptr<Texture> texture;  // Empty for a blank.
    glm::ivec2 source{0};              // The top left corner in the texture.
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  // From the pen to the top left corner, y up.
};

class Fonts {
public:
    static constexpr Global<Fonts> instance{};

    Fonts();
    ~Fonts();

    // As a share of the font size, so that a text's layout does not depend on the window.
    float Advance(FontFace face, char32_t code);
    // With `outline` above 0 the glyph is thickened by that many pixels on every side.
    const Glyph& Render(FontFace face, char32_t code, int pixelSize, int outline);
    // Forgets all glyphs once they take too much room. Call it between frames.
    void Trim();

private:
    struct Library;

    Glyph Store(const Image& image, glm::ivec2 bearing);

    std::unique_ptr<Library> library_;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace halcyra
