/*
 * Decodes body fields from the current offset onwards. Numbers and positions pass through the
 * bounds check in Skip, whereas a string simply ends where the body does.
 */
#include "net/packet_reader.h"

#include <fmt/format.h>

#include "base/text.h"
#include "net/frame.h"

namespace halcyra {

void PacketReader::Skip(size_t bytes) {
    // Checked before the offset moves, so a failed read leaves the reader where it was.
    if (Remaining() < bytes) {
        throw BadPacket(fmt::format("the body of {} bytes ends inside the field at {}", body_.size(), offset_));
    }
    offset_ += bytes;
}

uint64_t PacketReader::ReadNumber(size_t width) {
    const size_t start = offset_;
    Skip(width);
    uint64_t number = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x1234.
    for (size_t i = 0; i < width; ++i) number |= uint64_t{body_[start + i]} << (8 * i);
    return number;
}

std::string PacketReader::ReadString() {
    std::u16string units;
    while (Remaining() >= sizeof(char16_t)) {
        const char16_t unit = ReadShort();
        if (unit == 0) return ToUtf8(units);
        units += unit;
    }
    // Without a zero unit the string takes the rest, and a single odd byte at the end is dropped.
    offset_ = body_.size();
    return ToUtf8(units);
}

Vec3 PacketReader::ReadPosition() {
    Vec3 position;
    position.x = static_cast<float>(ReadInt32()) / kWireGroundScale;
    // The second number is z, not y: 105, 200, 150 becomes x 10.5, z 20 and height 1.5.
    position.z = static_cast<float>(ReadInt32()) / kWireGroundScale;
    position.y = static_cast<float>(ReadInt32()) / kWireHeightScale;
    return position;
}

}  // namespace halcyra
