/*
 * Turns a written list of keys into an animation channel. Parse reads the times and values from
 * text, and ToChannel combines them with the node, property and easing, converting angles to
 * quaternions for a rotation.
 */
#include "engine/animation/key_list.h"

#include <algorithm>
#include <cmath>

namespace halcyra {
namespace {

using Property = AnimationChannel::Property;

// No name is refused: whatever is not listed counts as a number, and ToChannel passes the name on
// as its member.
Property PropertyNamed(std::string_view name) {
    if (name == "position") return Property::Position;
    if (name == "rotation") return Property::Rotation;
    if (name == "scale") return Property::Scale;
    if (name == "active") return Property::Active;
    return Property::Number;
}

// Quaternions take the short way round, so a long turn is cut into short ones.
void ConvertAnglesToRotations(AnimationChannel& channel) {
    constexpr float kDegreesPerKey = 10;
    constexpr float kMostKeysPerTurn = 1000;
    AnimationChannel angles = channel;
    // As a position, the copy is sampled by plain mixing of the angles. It also keeps the easing,
    // which the dense new keys then contain, so they are linear themselves.
    angles.property = Property::Position;
    channel.interpolation = AnimationChannel::Interpolation::Linear;
    channel.times.clear();
    channel.values.clear();
    for (size_t key = 0; key < angles.times.size(); ++key) {
        // The first key is its own predecessor: its turn is 0, which gives one step at its own
        // time.
        const size_t before = key > 0 ? key - 1 : 0;
        const float turn = Distance(angles.values[before], angles.values[key]);
        // A turn of 90 degrees becomes 9 keys, 10 degrees apart.
        const float steps = std::clamp(std::ceil(turn / kDegreesPerKey), 1.0f, kMostKeysPerTurn);
        for (int step = 1; step <= int(steps); ++step) {
            channel.times.push_back(Lerp(angles.times[before], angles.times[key], float(step) / steps));
            channel.values.push_back(ToChannelValue(FromEuler(angles.Sample(channel.times.back()))));
        }
    }
}

}  // namespace

std::optional<TimedValues> TextForm<TimedValues>::Parse(std::string_view text) {
    TimedValues keys;
    for (const std::string& key : Split(text, ';')) {
        const std::vector<std::string> halves = Split(key, ':');
        if (halves.size() != 2) return std::nullopt;
        const auto time = ParseValue<float>(halves[0]);
        const auto value = ParseValue<Vec3>(halves[1]);
        // Times must strictly rise, so Sample never divides by an empty gap between two keys.
        if (!time || !value || (!keys.times.empty() && *time <= keys.times.back())) return std::nullopt;
        keys.times.push_back(*time);
        keys.values.push_back(*value);
    }
    return keys;
}

void KeyList::Describe(Type<KeyList>& type) {
    type.Field("node", &KeyList::node);
    type.Field("property", &KeyList::property);
    type.Field("values", &KeyList::values);
    type.Field("ease", &KeyList::ease);
}

AnimationChannel KeyList::ToChannel() const {
    AnimationChannel channel{.target = node, .property = PropertyNamed(property), .times = values.times};
    for (const Vec3& value : values.values) channel.values.emplace_back(value, 0);
    if (ease) channel.interpolation = AnimationChannel::Interpolation::Smooth;
    // Set after the easing, which it overrides: an on-off value has nothing in between.
    if (channel.property == Property::Active) channel.interpolation = AnimationChannel::Interpolation::Step;
    if (channel.property == Property::Number) channel.member = property;
    if (channel.property == Property::Rotation) ConvertAnglesToRotations(channel);
    return channel;
}

}  // namespace halcyra
