/*
 * Paints white images whose alpha is computed by a formula for each shape. PaintEffectSprite finds
 * the name in kShapes and calls that entry's function once per pixel. The shapes are put together
 * from a few helpers: Ramp for soft edges, Stroke for lines, Bearing for angles and Glow for a
 * falloff from the middle. They hold no state, and each has to stay within 0 to 1, because the
 * result is scaled to a byte without a clamp.
 */
#include "engine/render/effect_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

namespace halcyra {
namespace {

// Every shape gives its opacity at a point of the square from (-1, -1) to (1, 1).
using Point = glm::vec2;

// A smooth step that also falls when `from` is the larger: Ramp(0.9, 0.7, 0.8) is 0.5, and below
// 0.7 it is 1. The two must differ, as their difference is the divisor.
float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// `width` counts from the middle of the line to one side: full up to 0.4 of it, and gone at the
// whole of it.
float Stroke(float distance, float width) {
    return Ramp(width, width * 0.4f, std::abs(distance));
}

// Radians away from straight up.
float Bearing(Point p) {
    // With x first, the angle grows to the right from the top, and the jump from pi to -pi lies
    // straight down.
    return std::atan2(p.x, p.y);
}

float Glow(Point p) {
    return std::pow(std::max(1 - glm::length(p), 0.0f), 1.7f);
}

float Dot(Point p) {
    return Ramp(0.9f, 0.7f, glm::length(p));
}

float Spark(Point p) {
    // Scaling x squeezes the glow sideways. The gain, cut off at 1, turns everything above about
    // 0.45 into a solid core.
    return std::min(Glow({p.x * 2.2f, p.y}) * 2.2f, 1.0f);
}

float Star(Point p) {
    return std::min(Spark({p.x * 4, p.y}) + Spark({p.y * 4, p.x}) + Glow(p * 1.8f), 1.0f);
}

float Smoke(Point p) {
    // The noise shifts the radius at which the smoke fades, which makes the outline uneven. The
    // second ramp below ends it at radius 1 whatever the noise adds.
    const float lumps = glm::perlin(p * 2.1f) * 0.3f + glm::perlin(p * 4.7f) * 0.1f;
    return Ramp(0.85f, 0.3f, glm::length(p) + lumps) * Ramp(1, 0.85f, glm::length(p));
}

float Flame(Point p) {
    // The factor on x grows from 1.2 at y = -0.4 to about 3 at the top, which draws the flame to a
    // tip.
    const float narrowing = 1.2f + std::max(p.y + 0.4f, 0.0f) * 1.3f;
    return Ramp(0.95f, 0.35f, glm::length(Point(p.x * narrowing, p.y)));
}

float Ring(Point p) {
    const float radius = glm::length(p);
    // Both ramps are full at radius 0.9. The cube keeps the inner side faint until close to that.
    return std::pow(Ramp(0.45f, 0.9f, radius), 3.0f) * Ramp(0.98f, 0.9f, radius);
}

float Rune(Point p) {
    const float radius = glm::length(p);
    // A whole number of waves, 24, fits round the circle, so the ticks meet without a seam at the
    // bottom.
    const float ticks = Stroke(radius - 0.845f, 0.05f) * Ramp(0.1f, 0.5f, std::sin(Bearing(p) * 24));
    const float rings =
        std::max({Stroke(radius - 0.94f, 0.03f), Stroke(radius - 0.75f, 0.02f), Stroke(radius - 0.3f, 0.02f)});
    const float square = Stroke(std::max(std::abs(p.x), std::abs(p.y)) - 0.52f, 0.018f);
    // 0.735 is 0.52 times the square root of 2, which makes this the square above turned by 45
    // degrees.
    const float diamond = Stroke(std::abs(p.x) + std::abs(p.y) - 0.735f, 0.025f);
    return std::max({rings, ticks, square, diamond, 0.12f * Ramp(0.95f, 0.9f, radius)});
}

float Slash(Point p) {
    // 1 at the top and 0 from about 106 degrees to either side, where the slash ends.
    const float along = std::max(std::cos(std::min(std::abs(Bearing(p)) * 0.85f, glm::pi<float>())), 0.0f);
    const float radius = glm::length(p);
    // The inner edge starts at radius 0.47 at the top and at 0.92 at the ends, so the blade thins
    // out towards its tips.
    const float blade = Ramp(0.92f - 0.45f * along, 0.93f, radius);
    return blade * blade * Ramp(0.98f, 0.93f, radius) * Ramp(0, 0.35f, along);
}

// Even along x, so that it can be stretched along a line.
float Beam(Point p) {
    return std::min(Glow({0, p.y}) * 1.5f, 1.0f);
}

float Rays(Point p) {
    // 9 and 14 are whole numbers, so the rays join at the bottom, and their mixture makes the
    // spokes uneven.
    const float spokes = std::sin(Bearing(p) * 9) * 0.6f + std::sin(Bearing(p) * 14 + 1) * 0.4f;
    return std::min(Ramp(-0.1f, 0.9f, spokes) * Ramp(1, 0.1f, glm::length(p)) + Glow(p * 1.6f), 1.0f);
}

float Shard(Point p) {
    return Ramp(0.95f, 0.85f, std::abs(p.x) * 2.2f + std::abs(p.y)) * (p.x < 0 ? 1 : 0.7f);
}

// A faint area with a bright border; `inside` is the distance from the border.
float Area(float inside) {
    // Outside it is 0. Just within the border the three parts add up to about 1, and from 0.3
    // inwards only 0.22 is left.
    return Ramp(0, 0.015f, inside) * (0.22f + 0.3f * Ramp(0.3f, 0, inside) + 0.48f * Ramp(0.05f, 0.03f, inside));
}

float Circle(Point p) {
    return Area(0.98f - glm::length(p));
}

float Sector(Point p) {
    // (0.5, 0.866) has length 1, so the second term is the true distance from the nearer straight
    // side. Those sides lie 60 degrees from straight up, and the tip is in the middle of the
    // image.
    return Area(std::min(0.98f - glm::length(p), p.y * 0.866f - std::abs(p.x) * 0.5f));
}

float Rectangle(Point p) {
    return Area(0.98f - std::max(std::abs(p.x), std::abs(p.y)));
}

struct Shape {
    std::string_view name;
    float (*opacity)(Point);
    int side;
};

constexpr std::array kShapes = {
    Shape{"glow", Glow, 64},      Shape{"dot", Dot, 32},        Shape{"spark", Spark, 64},
    Shape{"star", Star, 128},     Shape{"smoke", Smoke, 64},    Shape{"flame", Flame, 64},
    Shape{"ring", Ring, 128},     Shape{"rune", Rune, 256},     Shape{"slash", Slash, 128},
    Shape{"beam", Beam, 32},      Shape{"rays", Rays, 128},     Shape{"shard", Shard, 64},
    Shape{"circle", Circle, 256}, Shape{"sector", Sector, 256}, Shape{"rectangle", Rectangle, 256},
};

}  // namespace

std::optional<Image> PaintEffectSprite(std::string_view name) {
    const auto shape = std::ranges::find(kShapes, name, &Shape::name);
    if (shape == kShapes.end()) {
        return std::nullopt;
    }
    Image image(shape->side, shape->side);
    // One less than the side, so that the first and last pixels fall exactly on -1 and 1. A side
    // of 1 would divide by zero.
    const float step = 2.0f / static_cast<float>(shape->side - 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Row 0 is the top, so y is turned round to make shapes point up.
            const float opacity = shape->opacity(Point(x * step - 1, 1 - y * step));
            // The colour stays white even at alpha 0, so filtering across an edge brings in no
            // dark fringe.
            image.At(x, y) = Pixel(255, 255, 255, std::lround(opacity * 255));
        }
    }
    return image;
}

}  // namespace halcyra
