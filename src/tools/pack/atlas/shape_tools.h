// Takes outlines from the icon and text fonts, and turns outlines into pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/pack/atlas/outline.h"

namespace halcyra {

// How a shape covers the pixels of a picture, with a rim around it so that edges on its border count as edges.
class ShapeField {
public:
    static constexpr int kRim = 2;

    ShapeField(glm::ivec2 size, std::vector<uint8_t> coverage);

    float Coverage(int x, int y) const { return coverage_[Index(x, y)] / 255.0f; }
    // The pixels of the picture that the shape covers at least in part, from `Low()` to `High()`; none when
    // `High()` lies below `Low()`.
    glm::ivec2 Low() const { return covered_[0] - kRim; }
    glm::ivec2 High() const { return covered_[1] - kRim; }
    // Pixels to the shape's edge, negative inside. Measured at the first call, for the rows down to `reach` below the
    // covered ones only, which are all that may be asked for.
    float Distance(int x, int y);
    void MeasureWithin(int reach) { reach_ = reach; }
    // Measures the distances now rather than at the first call.
    void Measure();

private:
    size_t Index(int x, int y) const;
    std::vector<float> DistancesTo(bool shape, glm::ivec2 low, glm::ivec2 high, int lastRow) const;

    glm::ivec2 size_;  // With the rim, as are the rows and pixels below.
    std::vector<uint8_t> coverage_;
    glm::ivec2 covered_[2];
    int reach_ = 0;
    int lastRow_ = -1;
    std::vector<float> distances_;
};

class ShapeTools {
public:
    ShapeTools();
    ~ShapeTools();

    // A glyph of the icon font by its name, within a square of side 1 around the origin.
    Outline Icon(std::string_view name);
    // One line of text with a font size of 1, centred on the origin.
    Outline Text(std::string_view text, std::string_view font);

    ShapeField Rasterize(const Outline& outline, glm::ivec2 size);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace halcyra
