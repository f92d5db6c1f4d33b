// The frame that carries every packet: a 16-bit length of the whole frame, the packet id, the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/files.h"

namespace halcyra {

inline constexpr size_t kFrameHeaderSize = 3;
inline constexpr float kWireGroundScale = 10;
inline constexpr float kWireHeightScale = 100;

struct NetMessage {
    uint8_t packetType = 0;
    // The body alone.
    Bytes packetData;
};

// Cuts a byte stream into frames, however it was split on the way.
class FrameCutter {
public:
    void Append(ByteView bytes);
    // Nothing while the next frame is incomplete, or once the stream is broken.
    std::optional<NetMessage> Next();
    // A length too small for a frame was met, so nothing after it can be trusted.
    bool IsBroken() const { return isBroken_; }

private:
    Bytes buffer_;
    size_t consumed_ = 0;
    bool isBroken_ = false;
};

}  // namespace halcyra
