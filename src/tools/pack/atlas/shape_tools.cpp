/*
 * Traces the glyphs of fonts into outlines, and turns outlines into pictures of coverage from
 * which distances to the edge are measured. Icon and Text let FreeType walk a glyph and feed its
 * steps to an Outline; Rasterize draws an Outline with a rim around it and hands the coverage to a
 * ShapeField. The field notes the covered box at once but measures at the first call of Distance,
 * then keeps the result. Distances grow outwards and are negative inside.
 */
#include "tools/pack/atlas/shape_tools.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <glm/glm.hpp>

#include "base/error.h"

#include "base/text.h"
#include "engine/ui/text/font_files.h"

namespace halcyra {
namespace {

constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr const char* kIconNames = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";
// FreeType takes outline points for drawing in 64ths of a pixel.
constexpr float kSubpixels = 64;
// Marks a pixel that has not found a nearest pixel yet.
constexpr float kFar = 1e6f;

// The style sheet has a line `.mdi-NAME:before {` and then a line `content: "\CODE";` for each icon.
using IconCodes = std::map<std::string, char32_t, std::less<>>;

IconCodes ReadIconNames() {
    constexpr std::string_view kPrefix = ".mdi-";
    IconCodes codes;
    std::ifstream sheet(kIconNames);
    std::string name;
    for (std::string line; std::getline(sheet, line);) {
        if (line.starts_with(kPrefix)) {
            // The name is kept until a later line brings its code. The code starts after the quote
            // and the backslash, and stoul stops at the closing quote.
            name = line.substr(kPrefix.size(), line.find(':') - kPrefix.size());
        } else if (const size_t code = line.find("\"\\"); code != std::string::npos) {
            codes[name] = std::stoul(line.substr(code + 2), nullptr, 16);
        }
    }
    return codes;
}

struct GlyphTracer {
    // Font units run upwards and outlines downwards, hence the minus. With a scale of 1/1000 and
    // the pen at 1, the point (500, 700) lands at (1.5, -0.7).
    glm::vec2 Place(const FT_Vector* point) const { return {pen + point->x * scale, -point->y * scale}; }

    Outline outline;
    float scale = 1;
    float pen = 0;
};

void TraceGlyph(FT_Face face, char32_t code, GlyphTracer& tracer) {
    using Point = const FT_Vector*;
    // Zeroed, so that FreeType's own shift and delta leave the coordinates as they are.
    FT_Outline_Funcs steps{};
    // FreeType takes plain function pointers, so these lambdas capture nothing and get the tracer
    // through `user`. Each contour starts with a move, which gives the later steps their pen.
    steps.move_to = [](Point to, void* user) {
        auto& self = *static_cast<GlyphTracer*>(user);
        self.outline.MoveTo(self.Place(to));
        return 0;
    };
    steps.line_to = [](Point to, void* user) {
        auto& self = *static_cast<GlyphTracer*>(user);
        self.outline.LineTo(self.Place(to));
        return 0;
    };
    steps.conic_to = [](Point control, Point to, void* user) {
        auto& self = *static_cast<GlyphTracer*>(user);
        self.outline.CurveTo(self.Place(control), self.Place(to));
        return 0;
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* user) {
        auto& self = *static_cast<GlyphTracer*>(user);
        self.outline.CurveTo(self.Place(first), self.Place(second), self.Place(to));
        return 0;
    };
    // Unscaled loading gives points and advances in font units, so no pixel size has to be set on
    // the face.
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) {
        throw Error("the font lacks a character");
    }
    // Makes one em the unit of length, whatever grid the font is drawn on.
    tracer.scale = 1.0f / face->units_per_EM;
    FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
    // The next glyph traced with the same tracer starts where this one's advance ends.
    tracer.pen += face->glyph->advance.x * tracer.scale;
}

}  // namespace

// The covered box starts inside out, its low corner at `size` and its high one at -1. It stays so
// when nothing is covered, which is how Measure recognises an empty picture.
ShapeField::ShapeField(glm::ivec2 size, std::vector<uint8_t> coverage)
    : size_(size), coverage_(std::move(coverage)), covered_{size, glm::ivec2(-1)} {
    for (int y = 0; y < size_.y; ++y) {
        const auto row = coverage_.begin() + static_cast<ptrdiff_t>(y) * size_.x;
        const auto first = std::find_if(row, row + size_.x, [](uint8_t share) { return share > 0; });
        if (first == row + size_.x) continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + size_.x), std::make_reverse_iterator(first),
                                       [](uint8_t share) { return share > 0; });
        covered_[0] = glm::min(covered_[0], glm::ivec2(first - row, y));
        // base() points one past the pixel found. In a row 0 0 9 0 5 0 the first covered pixel is
        // 2, base() is at 5 and the last covered pixel is 4.
        covered_[1] = glm::max(covered_[1], glm::ivec2(last.base() - 1 - row, y));
    }
}

float ShapeField::Distance(int x, int y) {
    if (distances_.empty()) Measure();
    const size_t index = Index(x, y);
    // The last sweep stopped at lastRow_, so values further down may not be final.
    if (index >= static_cast<size_t>(lastRow_ + 1) * size_.x) {
        throw Error("a distance below the measured rows was asked for");
    }
    return distances_[index];
}

size_t ShapeField::Index(int x, int y) const {
    // Coordinates count from the picture without its rim. Those beyond the rim read the nearest
    // pixel at the border.
    return static_cast<size_t>(std::clamp(y + kRim, 0, size_.y - 1)) * size_.x + std::clamp(x + kRim, 0, size_.x - 1);
}

// Distances outside the shape are measured over the whole picture, since a pixel near the shape may learn its nearest
// pixel through others far away. Those inside are measured over the covered pixels and the ring around them, as every
// pixel beyond is a nearest pixel of its own.
void ShapeField::Measure() {
    if (!distances_.empty()) return;
    if (glm::any(glm::greaterThan(covered_[0], covered_[1]))) {
        // No pixel has an edge to measure to, so each is far away, and as lastRow_ is the bottom
        // row no call of Distance is refused.
        distances_.assign(coverage_.size(), kFar);
        lastRow_ = size_.y - 1;
        return;
    }
    lastRow_ = std::min(covered_[1].y + reach_, size_.y - 1);
    distances_ = DistancesTo(true, glm::ivec2(0), size_ - 1, lastRow_);
    // The ring of one pixel supplies the uncovered pixels that the inside is measured to. It is
    // cut off at the picture's border.
    const glm::ivec2 low = glm::max(covered_[0] - 1, 0);
    const glm::ivec2 high = glm::min(covered_[1] + 1, size_ - 1);
    const std::vector<float> inside = DistancesTo(false, low, high, high.y);
    const int width = high.x - low.x + 1;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const size_t index = static_cast<size_t>(y) * size_.x + x;
            // A partly covered pixel keeps its value from the first map, since the edge runs
            // through it. `inside` starts at `low` and has its own width, so its index is shifted.
            if (coverage_[index] == 255) {
                distances_[index] = -inside[static_cast<size_t>(y - low.y) * width + (x - low.x)];
            }
        }
    }
}

namespace {

// The distances of a picture's pixels to their nearest pixels of a kind, and which pixels those are.
struct DistanceMap {
    // Takes the nearest pixel of `there` for `here`, if it lies nearer.
    void Learn(size_t here, glm::ivec2 pixel, size_t there) const {
        // A neighbour still at kFar has no nearest pixel, and its -1 must not be used as an index
        // below.
        const glm::ivec2 seed = nearest[there];
        // A neighbour with the same nearest pixel offers the same distance, which is no gain.
        if (distances[there] == kFar || seed == nearest[here]) return;
        // Measures to the centre of the nearest pixel and corrects by its coverage. Three pixels
        // from a full one gives 3 + 0.5 - 1 = 2.5, from a half covered one 3.
        const float through =
            glm::length(glm::vec2(pixel - seed)) + 0.5f - shares[static_cast<size_t>(seed.y) * width + seed.x];
        if (through < distances[here]) {
            distances[here] = through;
            nearest[here] = seed;
        }
    }

    // Visits the rows in order, down when `way` is 1 and up when it is -1, each pixel learning from the neighbours
    // visited before it.
    void Sweep(int way, int fromRow, int toRow) const {
        const ptrdiff_t across = way;
        const ptrdiff_t down = static_cast<ptrdiff_t>(way) * width;
        // Rows are counted in the direction of the sweep: on the way up, row 0 is the bottom one.
        for (int row = fromRow; row <= toRow; ++row) {
            const int y = way > 0 ? row : height - 1 - row;
            const bool isInnerRow = y > 0 && y < height - 1;
            for (int column = 0; column < width; ++column) {
                const int x = way > 0 ? column : width - 1 - column;
                const size_t here = static_cast<size_t>(y) * width + x;
                if (shares[here] > 0) {
                    // The pixel is its own nearest. Full coverage gives -0.5, and half coverage 0,
                    // with the edge through the centre.
                    distances[here] = 0.5f - shares[here];
                    nearest[here] = {x, y};
                } else if (isInnerRow && x > 0 && x < width - 1) {
                    // Away from the border these four neighbours exist, so plain index steps do
                    // without the clamping below. On the way down they are left, upper left, above
                    // and upper right; on the way up, the opposite ones.
                    Learn(here, {x, y}, here - across);
                    Learn(here, {x, y}, here - across - down);
                    Learn(here, {x, y}, here - down);
                    Learn(here, {x, y}, here + across - down);
                } else {
                    for (const glm::ivec2 step :
                         {glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1), glm::ivec2(-1, 1)}) {
                        // At the border a step is bent back into the picture. If it ends on the
                        // pixel itself, Learn changes nothing.
                        const glm::ivec2 other =
                            glm::clamp(glm::ivec2(x, y) - step * way, glm::ivec2(0), glm::ivec2(width, height) - 1);
                        Learn(here, {x, y}, static_cast<size_t>(other.y) * width + other.x);
                    }
                }
            }
        }
    }

    int width;
    int height;
    // The arrays belong to the caller and hold width * height entries each. As they are reached
    // through pointers, the const methods can write to them.
    const float* shares;
    float* distances;
    glm::ivec2* nearest;
};

}  // namespace

// Each pixel from `low` to `high` learns its nearest pixel of the shape (or of the space around it) from its
// neighbours, in one sweep down, one up and one more down, which stops after `lastRow`. A partly covered pixel holds
// the edge at a depth given by its coverage. Rows above the first that holds a nearest pixel learn nothing in the
// first sweep, so it starts there.
std::vector<float> ShapeField::DistancesTo(bool shape, glm::ivec2 low, glm::ivec2 high, int lastRow) const {
    // Both corners are included. The maps below cover just this box and are indexed from `low`.
    const glm::ivec2 size = high - low + 1;
    const size_t count = static_cast<size_t>(size.x) * size.y;
    std::vector<float> shares(count);
    int firstRow = size.y;
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = coverage_.data() + static_cast<size_t>(y + low.y) * size_.x + low.x;
        float* share = shares.data() + static_cast<size_t>(y) * size.x;
        for (int x = 0; x < size.x; ++x) {
            const float covered = row[x] / 255.0f;
            // A partly covered pixel has a share of both kinds, so it serves as a nearest pixel
            // for the shape and for the space around it.
            share[x] = shape ? covered : 1 - covered;
            if (share[x] > 0) firstRow = std::min(firstRow, y);
        }
    }
    std::vector<float> distances(count, kFar);
    // No pixel of this kind exists, so there is nothing to learn from.
    if (firstRow == size.y) return distances;
    std::vector<glm::ivec2> nearest(count, glm::ivec2(-1));
    const DistanceMap map{size.x, size.y, shares.data(), distances.data(), nearest.data()};
    map.Sweep(1, firstRow, size.y - 1);
    map.Sweep(-1, 0, size.y - 1);
    // `lastRow` counts in rows of the whole field, so it is shifted to those of the box.
    map.Sweep(1, 0, std::min(lastRow - low.y, size.y - 1));
    return distances;
}

// Each ShapeTools has a FreeType library and faces of its own, because threads must not use one
// library at the same time without a lock.
struct ShapeTools::Fonts {
    Fonts() { FT_Init_FreeType(&library); }
    // Also frees the faces opened from this library, so they are not closed one by one.
    ~Fonts() { FT_Done_FreeType(library); }

    FT_Face Open(const std::string& path) {
        // A path seen for the first time gets a null entry, which is then filled. Later calls
        // return the same face, which stays owned by the library.
        FT_Face& face = faces[path];
        if (face == nullptr && FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw Error("cannot read the font " + path);
        }
        return face;
    }

    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;
    // Read once for all the painters.
    const IconCodes& iconCodes = []() -> const IconCodes& {
        // A local static is initialised once even if several threads arrive together; the others
        // wait for it.
        static const IconCodes codes = ReadIconNames();
        return codes;
    }();
};

ShapeTools::ShapeTools() : fonts_(std::make_unique<Fonts>()) {}
// Defined here, where Fonts is a complete type that can be destroyed.
ShapeTools::~ShapeTools() = default;

Outline ShapeTools::Icon(std::string_view name) {
    const auto code = fonts_->iconCodes.find(name);
    if (code == fonts_->iconCodes.end()) {
        throw Error("unknown glyph \"" + std::string(name) + "\"");
    }
    GlyphTracer tracer;
    TraceGlyph(fonts_->Open(kIconFont), code->second, tracer);
    // Centres the box around the points, not the advance. A box from (0, -1) to (1, 0) moves by
    // (-0.5, 0.5). The size stays in ems.
    tracer.outline.Move(-(tracer.outline.Min() + tracer.outline.Max()) / 2.0f);
    return tracer.outline;
}

Outline ShapeTools::Text(std::string_view text, std::string_view font) {
    const FT_Face face = fonts_->Open(FontFile(font == "title" ? FontFace::Title : FontFace::Bold));
    // One tracer serves the whole text, so its pen carries on from glyph to glyph.
    GlyphTracer tracer;
    for (const char32_t code : ToUtf32(text)) {
        TraceGlyph(face, code, tracer);
    }
    tracer.outline.Move(-(tracer.outline.Min() + tracer.outline.Max()) / 2.0f);
    return tracer.outline;
}

ShapeField ShapeTools::Rasterize(const Outline& outline, glm::ivec2 size) {
    // From here on `size` includes the rim on both sides, and the field is built with this larger
    // size.
    size += 2 * ShapeField::kRim;
    std::vector<FT_Vector> points;
    // The element types come from FT_Outline itself, so the vectors match whatever the FreeType
    // header declares.
    std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> ends;
    for (const Outline::Contour& contour : outline.Contours()) {
        for (const glm::vec2& point : contour) {
            // FreeType's y runs upwards, so the height is turned round. A point at y = 0 ends up
            // kRim rows below the top.
            points.push_back({std::lround((point.x + ShapeField::kRim) * kSubpixels),
                              std::lround((size.y - point.y - ShapeField::kRim) * kSubpixels)});
        }
        // FreeType wants the index of each contour's last point, not a count.
        ends.push_back(points.size() - 1);
    }
    // Curves were cut into lines before, so each point lies on the outline and none is a control
    // point.
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    FT_Outline source{};
    source.n_contours = ends.size();
    source.n_points = points.size();
    // `source` merely borrows the vectors, which have to outlive the drawing call and must not
    // grow after this.
    source.points = points.data();
    source.tags = tags.data();
    source.contours = ends.data();
    // With even-odd filling an inner contour is a hole whichever way it runs. Otherwise the
    // direction of the contours decides, as fonts expect.
    source.flags = outline.OverlapsAreHoles() ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;

    std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
    FT_Bitmap target{};
    target.rows = size.y;
    target.width = size.x;
    // A positive pitch puts the top row first, and one equal to the width leaves no padding, as
    // ShapeField's row arithmetic requires.
    target.pitch = size.x;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(fonts_->library, &source, &target) != 0) {
        throw Error("the shape cannot be drawn");
    }
    return {size, std::move(coverage)};
}

}  // namespace halcyra
