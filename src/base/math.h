// Vectors, rotations and colours. Space is left-handed with y up, and angles are in degrees.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace halcyra {

// The build makes GLM start vectors at zero, and rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    // 0xRRGGBB
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // Six or eight hexadecimal digits, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// All interpolation clamps t to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quat Slerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);
// Where `value` lies between a and b, in [0, 1]; 0 when they are equal.
float InverseLerp(float a, float b, float value);
// part / whole in [0, 1], for bars and progress; 0 when there is no whole.
float Fraction(double part, double whole);

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(Quat from, Quat to, float degrees);

// Into [0, length).
float Wrap(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
// On the ground plane.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
// Unsigned; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

// Roll about z, then pitch about x, then yaw about y. A positive yaw turns forward towards the right.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
Quat AroundAxis(Vec3 axis, float degrees);
// The rotation that turns +z towards `forward`; none for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = kUp);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Smooth gradient noise in about [0, 1].
float PerlinNoise(float x, float y);

}  // namespace halcyra
