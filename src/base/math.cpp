/*
 * Works out rotations, angles, colours and noise with functions that keep no state. Wrap is the
 * base of the angle arithmetic: DeltaAngle uses it, and LerpAngle uses that. Normalized gives an
 * exact zero for tiny vectors, which AroundAxis and Facing test for before they build a rotation.
 */
#include "base/math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace halcyra {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    // FF000080 splits into FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 6 ? FromRgb(digits) : FromRgb(digits >> 8).WithAlpha(static_cast<float>(digits & 255) / 255);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the turn is 20, so halfway is 360: the result is not wrapped.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Fraction(double part, double whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part / whole)) : 0;
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    // A negative step fails the first test even at the goal, so the test for 0 keeps the division
    // from being 0 / 0.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = AngleBetween(from, to);
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, which is outside the range; that
    // and NaN give 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Wrap(to - from, kFullTurn);
    // 10 to 350 wraps to 340, which is more than half a turn, so it becomes -20.
    return turn > kHalfTurn ? turn - kFullTurn : turn;
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths == 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation, so abs picks the shorter way, at most 180 degrees.
    return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));
    // Looking straight up or down, roll and yaw are the same turn; call it yaw.
    const bool vertical = level < 1e-4f;
    // Pitch is positive looking down, and lies within 90 degrees of level before it is wrapped:
    // looking up by 30 gives 330.
    const Vec3 radians{std::atan2(-forward.y, level),
                       vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       vertical ? 0 : std::atan2(right.y, up.y)};
    const Vec3 degrees = radians * kRadiansToDegrees;
    return {Wrap(degrees.x, kFullTurn), Wrap(degrees.y, kFullTurn), Wrap(degrees.z, kFullTurn)};
}

Quat FromYaw(float degrees) {
    return AroundAxis(kUp, degrees);
}

Quat AroundAxis(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quat Facing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Forward along `up` leaves no cross product. Looking straight up with the default `up`,
    // forward.x is 0 and right becomes kRight.
    if (right == kZero) right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x) : kForward;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // These are columns: scale acts first, along the object's own axes, then the rotation, then
    // the move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

}  // namespace halcyra
