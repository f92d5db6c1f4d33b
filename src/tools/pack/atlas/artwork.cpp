/*
 * Paints sprites described in XML: each layer becomes an outline, the outline a field of coverage
 * and distances, and a brush turns that field into colours. Artist::Paint prepares the layers in
 * document order, measures distances on several threads when the picture is large, and then blends
 * the brushes one after another into a shared buffer of float pixels. Colours are premultiplied by
 * their alpha throughout. Shapes from a document must be added with AddShapesFrom before a picture
 * that names them is painted.
 */
#include "tools/pack/atlas/artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <thread>

#include "tools/pack/atlas/paint.h"

namespace halcyra {
namespace {

// Pixels for each unit of the layout: sprites are exact in a 1920x1080 window.
constexpr float kUsualDensity = 1.5f;
// Paths are drawn in a square of this side; ReadShape brings them to a side of 1 around the
// origin.
constexpr float kShapeSide = 24;
// Pixels from which a picture has its layers measured side by side.
constexpr size_t kLargePicture = 1 << 17;
// Paint rejects a layer with an attribute that is not listed here, so a new attribute has to be
// added here as well as where it is read.
constexpr std::array<std::string_view, 26> kLayerAttributes = {
    "shape", "path",  "text",   "font",    "radius", "cut",     "points", "waist",    "inset",
    "size",  "scale", "at",     "rotate",  "line",   "feather", "fill",   "gradient", "grain",
    "bevel", "inner", "border", "outline", "glow",   "shadow",  "mode",   "clouds"};

enum class GradientKind { vertical, horizontal, diagonal, radial };
enum class LayerMode { over, within, erase };

// A width and its colours, as in outline="2 000000/80".
struct Edge {
    // A width of 0 means that the edge is absent, and the brush then skips it.
    float width = 0;
    Gradient colors;
};

// Works on premultiplied colours: white at half alpha is (0.5, 0.5, 0.5, 0.5), and over opaque
// black it gives mid grey with alpha 1.
Vec4 Over(Vec4 top, Vec4 below) {
    return top + below * (1 - top.a);
}

// How much of a pixel lies inside an edge that is `distance` away.
float Inside(float distance) {
    // Distances are negative inside a shape. The ramp is one pixel wide: -0.5 gives 1, 0 gives a
    // half and 0.5 gives 0.
    return Clamp01(0.5f - distance);
}

// Squared, so the strength drops fast at first: halfway along the reach a quarter is left.
// Negative distances give full strength. `reach` must be above 0, which the callers check.
float Fade(float distance, float reach) {
    const float left = 1 - Clamp01(distance / reach);
    return left * left;
}

// Repeatable, in [-1, 1].
float Noise(int x, int y) {
    // Unsigned arithmetic, so the products wrap round instead of overflowing. The top byte, 0 to
    // 255, is then stretched over the range.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return static_cast<float>(hash >> 24) / 127.5f - 1;
}

// Three layers of noise, the finer ones weaker; the weights add up to 1.
float Clouds(Vec2 place) {
    return 0.6f * PerlinNoise(place.x, place.y) + 0.27f * PerlinNoise(place.x * 2.3f, place.y * 2.3f) +
           0.13f * PerlinNoise(place.x * 5.1f, place.y * 5.1f);
}

// Reads lengths, which are layout units or a percentage of the sprite's shorter side, into pixels.
struct Ruler {
    float Length(std::string_view word, float whole) const {
        const bool isShare = word.ends_with('%');
        // The percent sign is cut off before parsing. At density 1.5, in a sprite of 100 by 40
        // pixels, "10" is 15 pixels and "10%" is 4, a tenth of the shorter side.
        const std::optional<float> number = ParseNumber<float>(word.substr(0, word.size() - (isShare ? 1 : 0)));
        if (!number) throw Error("\"" + std::string(word) + "\" is no length");
        return *number * (isShare ? whole / 100 : density);
    }
    float Length(std::string_view word) const { return Length(word, std::min(size.x, size.y)); }

    // A percentage in a pair is of the side along it.
    Vec2 Pair(std::string_view text) const {
        const std::vector<std::string> words = SplitWords(text);
        // A single word serves both directions and is measured against the shorter side. In a
        // sprite of 100 by 40 pixels, "50% 50%" is (50, 20) but "50%" is (20, 20).
        if (words.size() == 2) return {Length(words[0], size.x), Length(words[1], size.y)};
        return Vec2(Length(text));
    }

    Edge ReadEdge(std::string_view text) const {
        if (text.empty()) return {};
        // `find` gives npos when there is no blank; the minimum turns that into the text's end, so
        // a width may stand alone.
        const size_t blank = std::min(text.find(' '), text.size());
        return {Length(text.substr(0, blank)), Gradient(text.substr(blank))};
    }

    Vec2 size;
    float density = 1;
};

Vec4 Blend(Vec4 top, Vec4 below, LayerMode mode) {
    switch (mode) {
        // Painting within leaves the alpha below as it was: a * b + b * (1 - a) is b. Erasing uses
        // only the alpha of the new layer, whose colour is ignored.
        case LayerMode::within: return top * below.a + below * (1 - top.a);
        case LayerMode::erase: return below * (1 - top.a);
        case LayerMode::over: break;
    }
    return Over(top, below);
}

// Colours the pixels in and around one shape.
class Brush {
public:
    // The extent is at least one pixel, as Across divides by it. A shape without line, feather,
    // bevel or edges is plain and needs coverage alone. For others the spread covers half the
    // feather or the edges, whichever is more, and two pixels to spare: a feather of 4 without
    // edges gives 2 + 2 = 4.
    Brush(const XmlElement& layer, const Ruler& ruler, const Outline& outline, LayerMode mode, ShapeField field)
        : field_(std::move(field)),
          corner_(outline.Min()),
          extent_(glm::max(outline.Max() - corner_, Vec2(1))),
          fill_(layer.Get("fill")),
          kind_(layer.Get("gradient", GradientKind::vertical)),
          line_(ruler.Length(layer.Get("line", "0"))),
          feather_(ruler.Length(layer.Get("feather", "0"))),
          bevel_(ruler.Length(layer.Get("bevel", "0"))),
          clouds_(ruler.Length(layer.Get("clouds", "0"))),
          grain_(layer.Get("grain", 0.0f)),
          inner_(ruler.ReadEdge(layer.Get("inner"))),
          border_(ruler.ReadEdge(layer.Get("border"))),
          outline_(ruler.ReadEdge(layer.Get("outline"))),
          glow_(ruler.ReadEdge(layer.Get("glow"))),
          shadow_(ruler.ReadEdge(layer.Get("shadow"))),
          mode_(mode),
          isPlain_(line_ + feather_ + bevel_ + inner_.width + border_.width + Reach() == 0),
          spread_(isPlain_ ? 0 : static_cast<int>(std::ceil(std::max(feather_ / 2, Reach()))) + 2) {
        // Beyond the spread the distance exceeds the feather and every surrounding edge, so the colour is nothing.
        // An emboss looks one pixel further down.
        field_.MeasureWithin(spread_ + 1);
    }

    // How far beyond the shape the brush paints.
    float Reach() const { return outline_.width + std::max(glow_.width, shadow_.width * 1.5f); }

    // Measures the distances now rather than at the first pixel that needs them.
    void Measure() {
        // Brushes are measured on different threads at once, so this may touch nothing but the
        // brush's own field.
        if (!isPlain_ && !IsEmpty()) field_.Measure();
    }

    void PaintOn(std::vector<Vec4>& pixels, glm::ivec2 size) {
        // Cuts the brush to the picture. For an empty brush `high` stays at -1 below a `low` of 0,
        // and neither loop runs.
        const glm::ivec2 low = glm::max(Low(), 0);
        const glm::ivec2 high = glm::min(High(), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                Vec4& pixel = pixels[static_cast<size_t>(y) * size.x + x];
                pixel = Blend(ColorAt(x, y), pixel, mode_);
            }
        }
    }

    // Outside these pixels the brush paints nothing; there are none when `High()` lies below `Low()`.
    glm::ivec2 Low() const { return IsEmpty() ? glm::ivec2(0) : field_.Low() - spread_; }
    glm::ivec2 High() const { return IsEmpty() ? glm::ivec2(-1) : field_.High() + spread_; }

    Vec4 ColorAt(int x, int y) {
        // A plain brush never asks for distances, which Measure relies on when it skips the work.
        if (isPlain_) {
            const float coverage = field_.Coverage(x, y);
            return coverage > 0 ? Body(x, y, 0) * coverage : Vec4(0);
        }
        const float distance = Distance(x, y);
        // A feather lies half inside and half outside the edge: with a width of 4, a distance of
        // -2 is fully covered, 0 is half covered and 2 is not covered.
        const float covered = feather_ > 0 ? glm::smoothstep(-feather_ / 2, feather_ / 2, -distance) : Inside(distance);
        const Vec4 body = covered > 0 ? Body(x, y, distance) * covered : Vec4(0);
        // The body is already weighted by `covered` and the surroundings take the rest, so the two
        // meet without a gap or a dark seam.
        return covered < 1 ? body + Surroundings(x, y, distance) * (1 - covered) : body;
    }

private:
    bool IsEmpty() const { return field_.High().x < field_.Low().x; }

    float Distance(int x, int y) {
        const float distance = field_.Distance(x, y);
        // Turns the filled shape into a stroke just inside its edge. With a line of 4, a distance
        // of -2 stays -2, the stroke's middle; 0 and -4 become 0, its two borders; -10 becomes 6,
        // which is outside.
        return line_ > 0 ? std::abs(distance + line_ / 2) - line_ / 2 : distance;
    }

    // From 0 to 1 across the shape's bounds.
    Vec2 Across(int x, int y) const { return (Vec2(x, y) + 0.5f - corner_) / extent_; }

    float GradientPosition(Vec2 across) const {
        switch (kind_) {
            case GradientKind::horizontal: return across.x;
            case GradientKind::diagonal: return (across.x + across.y) / 2;
            // A corner lies about 0.707 from the centre, and the factor brings that to 1.
            case GradientKind::radial: return glm::length(across - 0.5f) * std::numbers::sqrt2_v<float>;
            case GradientKind::vertical: break;
        }
        return across.y;
    }

    Vec4 Body(int x, int y, float distance) {
        const Vec2 across = Across(x, y);
        Vec4 color = fill_.At(GradientPosition(across));
        // All four channels are scaled, so the clouds thin the alpha as well as the colour.
        // Doubling y makes them half as tall as they are wide.
        if (clouds_ > 0) color *= glm::smoothstep(0.3f, 0.75f, Clouds(Vec2(x, y * 2) / clouds_));
        float light = grain_ * Noise(x, y);
        // Light falls from the upper left on a rim `bevel_` wide, and the extra pixel lets it fade
        // out inwards. Distance grows outwards, so on a straight top edge the slope is about (0,
        // -2); its product with the light is 1.8, and a quarter of that makes the edge about 45
        // percent lighter.
        if (bevel_ > 0 && -distance < bevel_ + 1) {
            constexpr Vec2 kTowardsLight(-0.45f, -0.9f);
            const Vec2 slope(Distance(x + 1, y) - Distance(x - 1, y), Distance(x, y + 1) - Distance(x, y - 1));
            light += 0.25f * glm::dot(slope, kTowardsLight) * Clamp01(bevel_ + 1 + distance) *
                     (1 + 0.5f * distance / bevel_);
        }
        // No channel may exceed alpha in a premultiplied colour, so brightening stops there.
        color = Vec4(glm::min(Vec3(color) * (1 + light), Vec3(color.a)), color.a);
        if (inner_.width > 0) {
            // The inner edge begins where the border ends: with a border of 2, a pixel 5 deep
            // counts as 3 into it.
            color = Over(inner_.colors.At(across.y) * Fade(-distance - border_.width, inner_.width), color);
        }
        // Painted after the inner edge, so the border covers it.
        if (border_.width > 0) color = Over(border_.colors.At(across.y) * Inside(-distance - border_.width), color);
        return color;
    }

    // Painted from the bottom up: shadow, glow, outline. The first two are measured from the
    // outline's outer rim, so a wide outline does not swallow them.
    Vec4 Surroundings(int x, int y, float distance) {
        const float down = Across(x, y).y;
        Vec4 color(0);
        if (shadow_.width > 0) {
            // Looking half the width higher makes the shadow fall that much lower, which is why
            // Reach counts one and a half widths for it.
            const float fallen = Distance(x, y - static_cast<int>(shadow_.width / 2));
            color = shadow_.colors.At(down) * Fade(fallen - outline_.width, shadow_.width);
        }
        if (glow_.width > 0) color = Over(glow_.colors.At(down) * Fade(distance - outline_.width, glow_.width), color);
        if (outline_.width > 0) color = Over(outline_.colors.At(down) * Inside(distance - outline_.width), color);
        return color;
    }

    ShapeField field_;
    Vec2 corner_;
    Vec2 extent_;
    Gradient fill_;
    GradientKind kind_;
    float line_;
    float feather_;
    float bevel_;
    float clouds_;
    float grain_;
    Edge inner_;
    Edge border_;
    Edge outline_;
    Edge glow_;
    Edge shadow_;
    LayerMode mode_;
    // Members are set in the order they are declared. This one reads the lengths and edges above,
    // and `spread_` reads this one, so neither may move up.
    bool isPlain_;
    int spread_;
};

// Moves the drawing square's centre to the origin before scaling: the point (24, 12) becomes (0.5,
// 0).
Outline ReadShape(const XmlElement& element) {
    Outline outline = Outline::FromPath(element.Require("path"));
    outline.Move(Vec2(-kShapeSide / 2));
    outline.Scale(Vec2(1 / kShapeSide));
    return outline;
}

}  // namespace

// The measures of one picture together with its pixels, stored row after row.
struct Artist::Easel : Ruler {
    std::vector<Vec4> pixels;
};

// A later shape replaces an earlier one of the same name; elements other than shapes are passed
// over.
void Artist::AddShapesFrom(const XmlElement& document) {
    for (const XmlElement& element : document.children) {
        if (element.name == "Shape") shapes_[element.Require("name")] = ReadShape(element);
    }
}

Image Artist::Paint(const XmlElement& art) {
    const float density = art.Get("density", kUsualDensity);
    // Rounded to whole pixels and at least one on each side, so a tiny sprite still has a pixel to
    // paint.
    const glm::ivec2 size = glm::max(glm::round(art.Require<Vec2>("size") * density), Vec2(1));
    Easel easel{{size, density}, std::vector<Vec4>(static_cast<size_t>(size.x) * size.y)};
    const std::vector<XmlElement>& layers = art.children;
    // Most of the work is measuring distances, which each layer does alone, so a large picture has a few layers
    // measured side by side before it paints them in order.
    const size_t batch = easel.pixels.size() >= kLargePicture ? std::max(1u, std::thread::hardware_concurrency()) : 1;
    for (size_t first = 0; first < layers.size(); first += batch) {
        std::vector<Brush> brushes;
        brushes.reserve(batch);
        // A layer that cannot be prepared ends the batch, but its error waits until the layers
        // before it are measured and painted. An earlier layer's error is therefore thrown first,
        // as it would be with one layer at a time.
        std::exception_ptr fault;
        for (size_t index = first; index < std::min(first + batch, layers.size()) && !fault; ++index) {
            const XmlElement& layer = layers[index];
            try {
                for (const XmlAttribute& attribute : layer.attributes) {
                    if (std::ranges::count(kLayerAttributes, attribute.name) == 0) {
                        throw layer.Fault("a layer has no attribute " + attribute.name);
                    }
                }
                try {
                    const Outline outline = PlaceOutline(layer, easel);
                    const LayerMode mode = layer.Get("mode", LayerMode::over);
                    brushes.emplace_back(layer, easel, outline, mode, tools_.Rasterize(outline, size));
                } catch (const std::exception& failure) {
                    // The helpers throw without knowing which layer they work for, so their
                    // message is passed on through the layer's own fault.
                    throw layer.Fault(failure.what());
                }
            } catch (...) {
                fault = std::current_exception();
            }
        }
        // One slot for each brush, made before the threads start and not resized after, so each
        // thread writes to its own. An exception that left a thread's function would end the
        // program.
        std::vector<std::exception_ptr> measureFaults(brushes.size());
        {
            // The threads are joined where this block ends, so every distance is ready before
            // painting starts. The first brush is measured on this thread, and a batch of one
            // starts no other.
            std::vector<std::jthread> measuring;
            for (size_t index = 1; index < brushes.size(); ++index) {
                measuring.emplace_back([&brush = brushes[index], &measureFault = measureFaults[index]] {
                    try {
                        brush.Measure();
                    } catch (...) {
                        measureFault = std::current_exception();
                    }
                });
            }
            if (!brushes.empty()) brushes.front().Measure();
        }
        // Painting stays on one thread and in document order, because each blend depends on what
        // lies below.
        for (size_t index = 0; index < brushes.size(); ++index) {
            if (measureFaults[index]) std::rethrow_exception(measureFaults[index]);
            brushes[index].PaintOn(easel.pixels, size);
        }
        if (fault) std::rethrow_exception(fault);
    }
    Image image(size.x, size.y);
    // Clamped before scaling to 255; the added half rounds to the nearest value when the fraction
    // is cut off.
    std::ranges::transform(easel.pixels, image.pixels.begin(),
                           [](Vec4 color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); });
    return image;
}

// Gives an outline around the origin that fits `room`. Rectangles, ellipses and polygons are built
// at that size; the others are made first and scaled after. A path is stretched to both sides,
// while glyphs and text keep their proportions.
Outline Artist::OutlineOf(const XmlElement& layer, Vec2 room, const Easel& easel) {
    if (layer.name == "Rect") {
        return Outline::Rectangle(room, easel.Length(layer.Get("radius", "0")), layer.Get("cut", false));
    }
    if (layer.name == "Circle") return Outline::Ellipse(room);
    if (layer.name == "Polygon") return Outline::Polygon(room, layer.Get("points", 4), layer.Get("waist", 1.0f));

    Outline outline;
    if (layer.name == "Glyph") {
        const std::string name = layer.Require("shape");
        // A shape added from a document goes before an icon of the same name.
        outline = shapes_.contains(name) ? shapes_.at(name) : tools_.Icon(name);
        outline.Scale(Vec2(std::min(room.x, room.y)));
    } else if (layer.name == "Path") {
        outline = ReadShape(layer);
        outline.Scale(room);
    } else if (layer.name == "Text") {
        outline = tools_.Text(layer.Require("text"), layer.Get("font"));
        // The tighter side decides: text of 4 by 1 in a room of 100 by 40 could grow 25 or 40
        // times, and takes 25.
        const Vec2 fit = room / (outline.Max() - outline.Min());
        outline.Scale(Vec2(std::min(fit.x, fit.y)));
    } else {
        throw Error("unknown layer " + layer.name);
    }
    return outline;
}

Outline Artist::PlaceOutline(const XmlElement& layer, const Easel& easel) {
    const Vec2 frame = layer.Has("size") ? easel.Pair(layer.Get("size")) : easel.size;
    // The inset counts on both sides, hence twice, and the scale applies to what remains: a frame
    // of 100 with an inset of 10 and a scale of 0.5 leaves 40.
    const Vec2 room = (frame - 2.0f * easel.Pair(layer.Get("inset", "0"))) * layer.Get("scale", Vec2(1));
    Outline outline = OutlineOf(layer, room, easel);
    outline.Rotate(layer.Get("rotate", 0.0f));
    // Moved only after turning, so the layer turns about its own centre. `at` counts from the
    // picture's middle, and its second number is negated because rows are counted downwards: a
    // positive one moves the layer up.
    outline.Move(easel.size / 2.0f + easel.Pair(layer.Get("at", "0")) * Vec2(1, -1));
    return outline;
}

}  // namespace halcyra
