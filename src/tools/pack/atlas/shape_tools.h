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

    ShapeField(glm::ivec2 size, std::vector<uint8_t> coverage) : size_(size), coverage_(std::move(coverage)) {}

    float Coverage(int x, int y) const { return coverage_[Index(x, y)] / 255.0f; }
    // Pixels to the shape's edge, negative inside. Measured at the first call.
    float Distance(int x, int y);

private:
    size_t Index(int x, int y) const;
    std::vector<float> DistancesTo(bool shape) const;

    glm::ivec2 size_;  // With the rim.
    std::vector<uint8_t> coverage_;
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
