/*
 * Measures characters with FreeType and draws them into shared texture pages, keeping the results
 * in maps. Advance works in unscaled font units, while Render draws a bitmap for one face,
 * character, size and outline and passes it to Store. Store packs bitmaps left to right on shelves
 * and opens a new page when the last is full. Trim clears glyphs and pages together, so references
 * from Render must not be used after it has done so.
 */
#include "engine/ui/text/fonts.h"

#include <algorithm>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "base/error.h"
#include "engine/render/texture.h"

namespace halcyra {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMaxPages = 4;
constexpr int kMaxPixelSize = 400;
constexpr int kSubpixels = 64;
// The least advance of a blank, as a share of the size. The syllables of the interface's faces fill their whole
// advance, and their own blank of under a quarter of the size leaves two words looking like one.
constexpr float kLeastBlank = 1.0f / 3;

// The code takes the low 32 bits, the size 16 from bit 32, the outline 12 from bit 48 and the face
// the top 4. An outline must therefore lie between 0 and 4095, or it would spill into the face.
uint64_t KeyOf(FontFace face, char32_t code, int pixelSize = 0, int outline = 0) {
    return uint64_t{code} | uint64_t(pixelSize) << 32 | uint64_t(outline) << 48 | uint64_t(face) << 60;
}

// White with premultiplied alpha, inside a clear border of one pixel that keeps neighbours from bleeding in.
Image ToImage(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            image.At(x + 1, y + 1) = Pixel(bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return image;
}

}  // namespace

struct Fonts::Library {
    Library() {
        FT_Init_FreeType(&handle);
        FT_Stroker_New(handle, &stroker);
    }
    ~Library() {
        // The stroker goes before the library it was made from. FT_Done_FreeType then closes the
        // opened faces too.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Face Open(FontFace face) {
        FT_Face& opened = faces[face];
        if (opened == nullptr && FT_New_Face(handle, FontFile(face), 0, &opened) != 0) {
            throw Error(std::string("cannot read the font ") + FontFile(face));
        }
        return opened;
    }

    FT_Face Holding(FontFace face, char32_t code) {
        const FT_Face wanted = Open(face);
        // Index 0 is FreeType's missing glyph.
        return FT_Get_Char_Index(wanted, code) != 0 ? wanted : Open(FontFace::Fallback);
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<FontFace, FT_Face> faces;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

float Fonts::Advance(FontFace face, char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(KeyOf(face, code));
    // Control characters such as the line feed keep an advance of 0.
    if (isNew && code >= U' ') {
        const FT_Face font = library_->Holding(face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(font, FT_Get_Char_Index(font, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / font->units_per_EM;
        if (code == U' ') entry->second = std::max(entry->second, kLeastBlank);
    }
    return entry->second;
}

const Glyph& Fonts::Render(FontFace face, char32_t code, int pixelSize, int outline) {
    // Clamped before the key is built, so that sizes beyond the limit share one glyph.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(face, code, pixelSize, outline));
    // The entry is made before drawing is tried, so a character that fails stays blank and is not
    // tried again until Trim clears it.
    if (!isNew || code <= U' ') {
        return entry->second;
    }
    const FT_Face font = library_->Holding(face, code);
    FT_Set_Pixel_Sizes(font, 0, pixelSize);
    FT_Glyph shape = nullptr;
    if (FT_Load_Char(font, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font->glyph, &shape) != 0) {
        return entry->second;
    }
    if (outline > 0) {
        // The radius is in 64ths of a pixel, like the outline's coordinates.
        FT_Stroker_Set(library_->stroker, outline * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, library_->stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        // The clear border moves the corner one pixel left and one up.
        entry->second = Store(ToImage(drawn->bitmap), {drawn->left - 1, drawn->top + 1});
    }
    // Frees whichever is left: the bitmap that replaced the outline, or the outline itself if
    // rendering failed.
    FT_Done_Glyph(shape);
    return entry->second;
}

void Fonts::Trim() {
    if (pages_.size() > kMaxPages) {
        glyphs_.clear();
        // The cursor can stay as it is, since Store resets it when there is no page.
        pages_.clear();
    }
}

Glyph Fonts::Store(const Image& image, glm::ivec2 bearing) {
    // At x = 1000 an image 30 wide would end at 1030, past 1024, so it starts the next shelf,
    // below the tallest image of this one.
    if (cursor_.x + image.width > kPageSize) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + image.height > kPageSize) {
        pages_.push_back(std::make_shared<Texture>(Image(kPageSize, kPageSize)));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    pages_.back()->Paste(image, cursor_.x, cursor_.y);
    const Glyph glyph{pages_.back(), cursor_, {image.width, image.height}, bearing};
    cursor_.x += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);
    return glyph;
}

}  // namespace halcyra
