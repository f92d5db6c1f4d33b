/*
 * Collects received bytes in one buffer and hands them back a frame at a time; Append drops what
 * Next has already consumed before it adds more.
 */
#include "net/frame.h"

#include "net/packet_reader.h"

namespace halcyra {

void FrameCutter::Append(ByteView bytes) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(consumed_));
    consumed_ = 0;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<NetMessage> FrameCutter::Next() {
    const ByteView unread = ByteView(buffer_).subspan(consumed_);
    if (unread.size() < kFrameHeaderSize) return std::nullopt;

    PacketReader header(unread);
    const size_t length = header.ReadShort();
    const uint8_t id = header.ReadByte();
    isBroken_ = length < kFrameHeaderSize;
    if (isBroken_ || unread.size() < length) return std::nullopt;

    consumed_ += length;
    // The length counts the header too, so a frame of 10 bytes has a body of 7.
    const ByteView body = unread.subspan(kFrameHeaderSize, length - kFrameHeaderSize);
    return NetMessage{id, Bytes(body.begin(), body.end())};
}

}  // namespace halcyra
