// Builds one frame, field by field. It is the sandbox's own writer, so that it shares no mistake with the client's.
//
//     player.Send(Packet(G2C_SKILL).Byte(SP_LOAD).Int32(index).Byte(level));
#pragma once

#include <cstdint>
#include <string_view>

#include "base/files.h"
#include "base/math.h"
#include "net/frame.h"
#include "net/protocol/packet_ids.h"

namespace halcyra::sandbox {

class Packet {
public:
    explicit Packet(uint8_t id) : frame_{kFrameHeaderSize, 0, id} {}

    // Each takes an integer or an enum and keeps its low bytes.
    Packet& Byte(auto value) { return Number(static_cast<uint64_t>(value), 1); }
    Packet& Short(auto value) { return Number(static_cast<uint64_t>(value), 2); }
    Packet& Int32(auto value) { return Number(static_cast<uint64_t>(value), 4); }
    Packet& Long(auto value) { return Number(static_cast<uint64_t>(value), 8); }
    Packet& String(std::string_view text);
    // x and z in tenths, then the height in hundredths.
    Packet& Position(Vec3 position);
    Packet& Facing(float yawDegrees);

    const Bytes& Frame() const { return frame_; }
    NetMessage Message() const;

private:
    Packet& Number(uint64_t value, size_t width);

    Bytes frame_;
};

}  // namespace halcyra::sandbox
