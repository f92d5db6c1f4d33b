/*
 * Turns a packet body into a list of typed values, one for each letter of a format text. The
 * constructor first checks the body against the least size of the format, then reads everything in
 * order, and the Data_ methods later take the values out in that same order.
 */
#include "net/read_packet_helper.h"

#include <fmt/format.h>

namespace halcyra {

ReadPacketHelper::ReadPacketHelper(PacketReader& packet, std::string_view format) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    format = format.substr(0, format.find('\0'));
    // Texts count as 0 bytes, so this is only a lower bound: "d s" asks for 4.
    if (const size_t least = CalcFormatSize(format, 0); packet.Remaining() < least) {
        throw BadPacket(fmt::format("full_{0}  off_{1}  packet_{2}  syms_{3}  [{4}]",
                                    packet.Offset() + packet.Remaining(), packet.Offset(), packet.Remaining(), least,
                                    false));
    }
    for (const char code : format) {
        if (code != ' ') values_.push_back(ReadValue(packet, code));
    }
}

size_t ReadPacketHelper::CalcFormatSize(std::string_view format, size_t s_size_add) {
    size_t size = 0;
    // For example, "bwdD" gives 1 + 2 + 4 + 8 = 15.
    for (const char code : format) {
        if (code == 'b') size += sizeof(uint8_t);
        if (code == 'w') size += sizeof(uint16_t);
        if (code == 'd') size += sizeof(int32_t);
        if (code == 'D' || code == 'I') size += sizeof(int64_t);
        if (code == 's') size += s_size_add;
    }
    return size;
}

ReadPacketHelper::Value ReadPacketHelper::ReadValue(PacketReader& packet, char code) {
    if (code == 'b' || code == 'B') return packet.ReadByte();
    if (code == 'w' || code == 'W') return packet.ReadShort();
    if (code == 'd') return packet.ReadInt32();
    if (code == 'D' || code == 'I') return packet.ReadLong();
    if (code == 's' || code == 'S') return packet.ReadString();
    throw Error(fmt::format("'{}' is not a letter of a packet format", code));
}

}  // namespace halcyra
