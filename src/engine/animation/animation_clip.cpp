/*
 * Evaluates keyframes: Sample finds the two keys around a time and MixValues blends them, along
 * the arc for rotations and linearly otherwise.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace halcyra {

Vec4 AnimationChannel::Sample(float time) const {
    // The first key later than the time, so a time exactly on a key gives that key's value.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next >= values.size() || interpolation == Interpolation::Step) return values[next - 1];
    float share = InverseLerp(times[next - 1], times[next], time);
    if (interpolation == Interpolation::Smooth) share = share * share * (3 - 2 * share);
    return MixValues(property, values[next - 1], values[next], share);
}

Vec4 MixValues(AnimationChannel::Property property, Vec4 from, Vec4 to, float share) {
    if (property != AnimationChannel::Property::Rotation) return from + (to - from) * share;
    return ToChannelValue(Slerp(ToRotation(from), ToRotation(to), share));
}

}  // namespace halcyra
