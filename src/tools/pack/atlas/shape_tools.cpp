#include "tools/pack/atlas/shape_tools.h"

#include <fstream>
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
constexpr float kSubpixels = 64;
constexpr float kFar = 1e6f;

// The style sheet has a line `.mdi-NAME:before {` and then a line `content: "\CODE";` for each icon.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    constexpr std::string_view kPrefix = ".mdi-";
    std::map<std::string, char32_t, std::less<>> codes;
    std::ifstream sheet(kIconNames);
    std::string name;
    for (std::string line; std::getline(sheet, line);) {
        if (line.starts_with(kPrefix)) {
            name = line.substr(kPrefix.size(), line.find(':') - kPrefix.size());
        } else if (const size_t code = line.find("\"\\"); code != std::string::npos) {
            codes[name] = std::stoul(line.substr(code + 2), nullptr, 16);
        }
    }
    return codes;
}

struct GlyphTracer {
    glm::vec2 Place(const FT_Vector* point) const { return {pen + point->x * scale, -point->y * scale}; }

    Outline outline;
    float scale = 1;
    float pen = 0;
};

void TraceGlyph(FT_Face face, char32_t code, GlyphTracer& tracer) {
    using Point = const FT_Vector*;
    FT_Outline_Funcs steps{};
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
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) {
        throw Error("the font lacks a character");
    }
    tracer.scale = 1.0f / face->units_per_EM;
    FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
    tracer.pen += face->glyph->advance.x * tracer.scale;
}

}  // namespace

float ShapeField::Distance(int x, int y) {
    if (distances_.empty()) {
        distances_ = DistancesTo(true);
        const std::vector<float> inside = DistancesTo(false);
        for (size_t i = 0; i < distances_.size(); ++i) {
            if (coverage_[i] == 255) {
                distances_[i] = -inside[i];
            }
        }
    }
    return distances_[Index(x, y)];
}

size_t ShapeField::Index(int x, int y) const {
    return static_cast<size_t>(std::clamp(y + kRim, 0, size_.y - 1)) * size_.x + std::clamp(x + kRim, 0, size_.x - 1);
}

// Each pixel learns its nearest pixel of the shape (or of the space around it) from its neighbours, in one sweep
// down and one up. A partly covered pixel holds the edge at a depth given by its coverage.
std::vector<float> ShapeField::DistancesTo(bool shape) const {
    const auto at = [&](glm::ivec2 pixel) { return static_cast<size_t>(pixel.y) * size_.x + pixel.x; };
    const auto share = [&](glm::ivec2 pixel) {
        const float covered = coverage_[at(pixel)] / 255.0f;
        return shape ? covered : 1 - covered;
    };
    std::vector<float> distances(coverage_.size(), kFar);
    std::vector<glm::ivec2> nearest(coverage_.size());
    const auto visit = [&](glm::ivec2 pixel, int way) {
        if (share(pixel) > 0) {
            distances[at(pixel)] = 0.5f - share(pixel);
            nearest[at(pixel)] = pixel;
            return;
        }
        for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1), glm::ivec2(-1, 1)}) {
            const glm::ivec2 other = glm::clamp(pixel - step * way, glm::ivec2(0), size_ - 1);
            if (distances[at(other)] == kFar) {
                continue;
            }
            const glm::ivec2 seed = nearest[at(other)];
            const float distance = glm::length(glm::vec2(pixel - seed)) + 0.5f - share(seed);
            if (distance < distances[at(pixel)]) {
                distances[at(pixel)] = distance;
                nearest[at(pixel)] = seed;
            }
        }
    };
    const int count = size_.x * size_.y;
    for (const int way : {1, -1, 1}) {
        for (int i = 0; i < count; ++i) {
            const int index = way > 0 ? i : count - 1 - i;
            visit({index % size_.x, index / size_.x}, way);
        }
    }
    return distances;
}

struct ShapeTools::Fonts {
    Fonts() { FT_Init_FreeType(&library); }
    ~Fonts() { FT_Done_FreeType(library); }

    FT_Face Open(const std::string& path) {
        FT_Face& face = faces[path];
        if (face == nullptr && FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw Error("cannot read the font " + path);
        }
        return face;
    }

    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;
    std::map<std::string, char32_t, std::less<>> iconCodes = ReadIconNames();
};

ShapeTools::ShapeTools() : fonts_(std::make_unique<Fonts>()) {}
ShapeTools::~ShapeTools() = default;

Outline ShapeTools::Icon(std::string_view name) {
    const auto code = fonts_->iconCodes.find(name);
    if (code == fonts_->iconCodes.end()) {
        throw Error("unknown glyph \"" + std::string(name) + "\"");
    }
    GlyphTracer tracer;
    TraceGlyph(fonts_->Open(kIconFont), code->second, tracer);
    tracer.outline.Move(-(tracer.outline.Min() + tracer.outline.Max()) / 2.0f);
    return tracer.outline;
}

Outline ShapeTools::Text(std::string_view text, std::string_view font) {
    const FT_Face face = fonts_->Open(FontFile(font == "title" ? FontFace::Title : FontFace::Bold));
    GlyphTracer tracer;
    for (const char32_t code : ToUtf32(text)) {
        TraceGlyph(face, code, tracer);
    }
    tracer.outline.Move(-(tracer.outline.Min() + tracer.outline.Max()) / 2.0f);
    return tracer.outline;
}

ShapeField ShapeTools::Rasterize(const Outline& outline, glm::ivec2 size) {
    size += 2 * ShapeField::kRim;
    std::vector<FT_Vector> points;
    std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> ends;
    for (const Outline::Contour& contour : outline.Contours()) {
        for (const glm::vec2& point : contour) {
            points.push_back({std::lround((point.x + ShapeField::kRim) * kSubpixels),
                              std::lround((size.y - point.y - ShapeField::kRim) * kSubpixels)});
        }
        ends.push_back(points.size() - 1);
    }
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    FT_Outline source{};
    source.n_contours = ends.size();
    source.n_points = points.size();
    source.points = points.data();
    source.tags = tags.data();
    source.contours = ends.data();
    source.flags = outline.OverlapsAreHoles() ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;

    std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
    FT_Bitmap target{};
    target.rows = size.y;
    target.width = size.x;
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
