/*
 * Bakes each motion into a clip of evenly spaced samples. Every key of a motion is first resolved
 * to a pose, a map from bone and aspect to a value, which may build on named poses. For each bone
 * and aspect that some key mentions, the values of the keys form a curve; its samples are then
 * combined with the bone's own transform. The elements are kept as pointers, so they must still
 * exist when Bake is called.
 */
#include "tools/pack/bodies/motions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace halcyra {
namespace {

using Property = AnimationChannel::Property;

constexpr float kSamplesPerSecond = 30;
// Slow motions need no more than this.
constexpr int kMostSamples = 36;
// Ends a chain of poses that leads back to itself.
constexpr int kDeepestPose = 8;

struct Aspect {
    const char* suffix;
    Property property;
    Vec3 rest;
};

// The last value is what a key stands for when it leaves the aspect out: no turn, no offset and
// full size.
constexpr Aspect kAspects[] = {
    {"", Property::Rotation, kZero}, {"-move", Property::Position, kZero}, {"-scale", Property::Scale, kOne}};

// Reflects across the plane x = 0. "Arm.R" turned by (10, 20, 30) gives "Arm.L" turned by (10,
// -20, -30); a move changes the sign of x only, and a scale stays. The first dash ends the bone's
// name, so that name can't contain one.
std::pair<std::string, Vec3> Mirrored(const std::string& key, Vec3 value) {
    const size_t dash = std::min(key.find('-'), key.size());
    const std::string suffix = key.substr(dash);
    if (suffix.empty()) value *= Vec3(1, -1, -1);
    if (suffix == "-move") value.x = -value.x;
    return {OtherSide(key.substr(0, dash)) + suffix, value};
}

// A curve through keys that flows through them but never swings past one.
struct Curve {
    Vec3 Slope(size_t key) const {
        const size_t last = times.size() - 1;
        // A motion that doesn't loop starts and ends at rest.
        if (!loop && (key == 0 || key == last)) return kZero;
        // In a loop the last key repeats the first, so both ends take the same two neighbouring
        // secants, and the seam shows no jolt.
        const Vec3 before = Secant(key == 0 ? last - 1 : key - 1);
        const Vec3 after = Secant(key == last ? 0 : key);
        Vec3 slope{0};
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // The harmonic mean leans to the flatter side: secants of 1 and 3 give 1.5. Where the
            // signs differ or one is zero, the slope stays 0, which keeps the curve from passing
            // the key.
            if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return slope;
    }

    Vec3 Secant(size_t key) const { return (values[key + 1] - values[key]) / (times[key + 1] - times[key]); }

    Vec3 At(float time) const {
        // Finds the first key later than the time. Before the first key and from the last one on,
        // the value of that key holds.
        const size_t next = std::ranges::upper_bound(times, time) - times.begin();
        if (next == 0) return values.front();
        if (next == times.size()) return values.back();
        const float span = times[next] - times[next - 1];
        const float t = (time - times[next - 1]) / span;
        if (linear) return Lerp(values[next - 1], values[next], t);
        // A cubic Hermite curve. Slopes are per unit of time, hence the factor `span`. With flat
        // slopes, a quarter of the way from 0 to 1 gives 0.15625.
        const Vec3 bend = (Slope(next - 1) * (1 - t) - Slope(next) * t) * (span * t * (1 - t));
        return Lerp(values[next - 1], values[next], t * t * (3 - 2 * t)) + bend;
    }

    std::vector<float> times;
    std::vector<Vec3> values;
    bool loop = false;
    bool linear = false;
};

Vec4 ChannelValue(const GlbNode& node, Property property, Vec3 value, float scale) {
    if (property == Property::Rotation) return ToChannelValue(node.rotation * FromEuler(value));
    return Vec4(property == Property::Position ? node.position + value * scale : value, 0);
}

AnimationChannel SampleCurve(const Curve& curve, const GlbNode& node, Property property, float scale) {
    const float length = curve.times.back();
    const bool still = std::ranges::count(curve.values, curve.values[0]) == std::ssize(curve.values);
    // Half a second gives 15 steps and so 16 samples; two seconds would give 60 steps and are held
    // to 36. A curve that never changes needs just its two ends.
    const int steps = still ? 1 : std::min(kMostSamples, int(std::ceil(length * kSamplesPerSecond)));
    AnimationChannel channel{.target = node.name, .property = property};
    for (int step = 0; step <= steps; ++step) {
        channel.times.push_back(length * float(step) / float(steps));
        channel.values.push_back(ChannelValue(node, property, curve.At(channel.times.back()), scale));
    }
    return channel;
}

}  // namespace

std::string OtherSide(std::string name) {
    if (name.ends_with(".L") || name.ends_with(".R")) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

std::vector<AnimationClip> Motions::Bake(const std::vector<GlbNode>& nodes, float scale) const {
    std::vector<AnimationClip> clips;
    clips.reserve(motions_.size());
    for (const auto& [name, motion] : motions_) clips.push_back(BakeMotion(*motion, nodes, scale));
    return clips;
}

Motions::Pose Motions::ReadPose(const XmlElement& element, const std::string& base, int depth) const {
    Pose pose;
    // An element's own "pose" goes before the motion's. Named poses are read with no base, so the
    // motion's pose can't slip in beneath them.
    if (const std::string name = element.Get("pose", base); !name.empty()) {
        if (!poses_.contains(name) || depth > kDeepestPose) throw element.Fault("no pose '" + name + "' can be used");
        pose = ReadPose(*poses_.at(name), "", depth + 1);
    }
    for (const XmlAttribute& attribute : element.attributes) {
        // Bones are written with a capital.
        if (!std::isupper(static_cast<unsigned char>(attribute.name[0]))) continue;
        const Vec3 value = element.Require<Vec3>(attribute.name);
        // "Arm.RL" sets both sides: the value as written for "Arm.R" and its mirror image for
        // "Arm.L".
        const std::string key = ReplaceAll(attribute.name, ".RL", ".R");
        pose[key] = value;
        if (key == attribute.name) continue;
        const auto [otherKey, otherValue] = Mirrored(key, value);
        pose[otherKey] = otherValue;
    }
    if (!element.Get("flip", false)) return pose;
    Pose flipped;
    // Mirrors the inherited values too, into a new map because left and right trade places.
    for (const auto& [key, value] : pose) flipped.insert(Mirrored(key, value));
    return flipped;
}

AnimationClip Motions::BakeMotion(const XmlElement& motion, const std::vector<GlbNode>& nodes, float scale) const {
    Curve curve{.loop = motion.Has("loop"), .linear = motion.Get("linear", false)};
    std::vector<Pose> poses;
    for (const XmlElement& key : motion.children) {
        curve.times.push_back(key.Require<float>("time"));
        poses.push_back(ReadPose(key, motion.Get("pose")));
    }
    // The value of "loop" is the time at which the first pose returns, so it must lie after the
    // last key. A single key is enough for a motion that loops.
    if (curve.loop && !poses.empty()) {
        curve.times.push_back(motion.Require<float>("loop"));
        poses.push_back(poses.front());
    }
    // Times that rise strictly keep the curve from dividing by zero, and with a first time of at
    // least 0 the length is above zero too.
    if (poses.size() < 2 || curve.times[0] < 0 ||
        std::ranges::adjacent_find(curve.times, std::greater_equal()) != curve.times.end()) {
        throw motion.Fault("a motion needs at least two keys, in order of time");
    }

    AnimationClip clip{.name = motion.Require("name"), .length = curve.times.back()};
    for (const GlbNode& node : nodes) {
        for (const auto& [suffix, property, rest] : kAspects) {
            const std::string key = node.name + suffix;
            if (std::ranges::none_of(poses, [&](const Pose& pose) { return pose.contains(key); })) continue;
            // The times are the same for every channel; only the values are filled anew.
            curve.values.clear();
            for (const Pose& pose : poses) curve.values.push_back(pose.contains(key) ? pose.at(key) : rest);
            clip.channels.push_back(SampleCurve(curve, node, property, scale));
        }
    }
    return clip;
}

}  // namespace halcyra
