// Collects the interface's textured quadrilaterals into as few batches as their overlaps allow.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/rect.h"

namespace halcyra {

class Texture;

// How a texture's colours relate to its alpha, and to what is already drawn.
enum class PaintMode { Straight, Premultiplied, StraightAdditive, PremultipliedAdditive };

// What a widget inherits from the widgets around it.
struct PaintState {
    Rect clip;  // In layout units.
    int layer = 0;
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
};

class Painter {
public:
    using Corners = std::array<Vec2, 4>;

    struct Vertex {
        Vec2 position;  // Window pixels.
        Vec2 uv;
        Vec4 color;  // Premultiplied.
        float grey;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        bool isPremultiplied = false;
        Rect clip;                     // Window pixels.
        Rect bounds;                   // Window pixels.
        std::vector<Vertex> vertices;  // Four for each quadrilateral.
        // Each quadrilateral's bounds, and how many batches of other kinds must be drawn beneath this one.
        std::vector<Rect> quadBounds;
        int depth = 0;
    };

    // `toPixels` takes layout units to the window.
    explicit Painter(const Mat4& toPixels) : toPixels_(toPixels) {}

    // Both hold for the calls that follow. The identity paints in layout units.
    void SetTransform(const Mat4& toLayout) { transform_ = toPixels_ * toLayout; }
    void SetState(const PaintState& state);

    // The corners go round the shape. A texture's v runs from its first row to its last. `footShade` darkens the first
    // two corners.
    void Quad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& uvs, Color color,
              PaintMode mode = PaintMode::Straight, float footShade = 1);
    // `uvs.min` belongs to the bottom left corner.
    void Image(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uvs, Color color, PaintMode mode,
               float footShade = 1);

    // Window pixels for each unit of the present transform.
    float PixelScale() const { return glm::length(Vec2(transform_[1])); }
    // The nearest place that falls between window pixels.
    Vec2 Snap(Vec2 place) const;
    bool Shows(const Rect& area) const { return area.Transformed(transform_).Overlaps(clip_); }

    // From the back to the front.
    const std::vector<Batch>& Batches() const;

private:
    // Far beyond any window: the clip of batches whose quadrilaterals are cut already.
    static constexpr Rect kUncut{Vec2(-65536), Vec2(65536)};

    // Window pixels are divided into square cells, the last row and column taking whatever lies beyond.
    static constexpr float kCellPixels = 64;
    static constexpr int kGridCells = 64;
    // One quadrilateral in one of the cells it touches.
    struct Placed {
        Rect bounds;
        int batch;
    };

    Batch& BatchFor(const std::shared_ptr<Texture>& texture, bool isPremultiplied, const Rect& clip,
                    const Rect& bounds);
    void ForEachCell(const Rect& area, const std::function<void(std::vector<Placed>&)>& visit);
    void Reindex();
    static void Cut(Corners& pixels, Corners& uvs, std::array<Vec4, 4>& colors, const Rect& whole, const Rect& inside);

    Mat4 toPixels_;
    Mat4 transform_{1};
    PaintState state_;
    Rect clip_;
    // In the order of their making until Batches() puts them in the order of drawing.
    mutable std::vector<Batch> batches_;
    mutable bool isSorted_ = true;
    mutable bool isGridStale_ = false;
    std::vector<std::vector<Placed>> cells_;
};

}  // namespace halcyra
