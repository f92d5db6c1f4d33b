/*
 * Appends fields to a frame that is complete after each step: two bytes of length, the id, then
 * the fields, all with the low byte first.
 */
#include "sandbox/net/packet.h"

#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace halcyra::sandbox {

Packet& Packet::String(std::string_view text) {
    // Two bytes for each UTF-16 unit and a zero unit as the end, so "ab" takes six bytes.
    for (const char16_t unit : ToUtf16(text)) Short(unit);
    return Short(0);
}

Packet& Packet::Position(Vec3 position) {
    // Rounded, so that a position that came off the wire goes back unchanged.
    Int32(RoundHalfEven(position.x * kWireGroundScale));
    Int32(RoundHalfEven(position.z * kWireGroundScale));
    return Int32(RoundHalfEven(position.y * kWireHeightScale));
}

Packet& Packet::Facing(float yawDegrees) {
    // Turns -90 into 270 and 360 into 0.
    return Short(Truncate(std::fmod(yawDegrees + 360, 360)));
}

NetMessage Packet::Message() const {
    return {frame_[kFrameHeaderSize - 1], Bytes(frame_.begin() + kFrameHeaderSize, frame_.end())};
}

Packet& Packet::Number(uint64_t value, size_t width) {
    // Checked before anything is appended, because the length has to fit its two bytes.
    if (frame_.size() + width > UINT16_MAX) throw Error("the packet does not fit a frame");
    // Int32(258) appends 2, 1, 0, 0.
    for (size_t i = 0; i < width; ++i) frame_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    frame_[0] = static_cast<uint8_t>(frame_.size());
    frame_[1] = static_cast<uint8_t>(frame_.size() >> 8);
    return *this;
}

}  // namespace halcyra::sandbox
