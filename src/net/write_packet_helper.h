// Builds one outgoing frame, field by field:
//
//     WritePacketHelper(C2G_SKILL).Byte(SP_LEARN).Int32(skillIndex).Short(skillLevel).Send();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/files.h"
#include "base/math.h"

namespace halcyra {

template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

// A field that does not fit spoils the packet: it is then never sent, not even in part.
class WritePacketHelper {
public:
    static constexpr size_t c_Send_Buffer_Size = 1024;
    // In bytes, the closing zero unit included.
    static constexpr size_t c_Max_String_Size = 512;

    using Value = std::variant<uint8_t, uint16_t, int32_t, int64_t, std::string_view, ByteView>;

    explicit WritePacketHelper(uint8_t sendProtocol = 0);

    // Each keeps the low bytes of a wider number.
    WritePacketHelper& Byte(WireNumber auto value) { return Number(static_cast<uint64_t>(value), 1); }
    WritePacketHelper& Short(WireNumber auto value) { return Number(static_cast<uint64_t>(value), 2); }
    WritePacketHelper& Int32(WireNumber auto value) { return Number(static_cast<uint64_t>(value), 4); }
    WritePacketHelper& Long(WireNumber auto value) { return Number(static_cast<uint64_t>(value), 8); }
    WritePacketHelper& String(std::string_view text);
    WritePacketHelper& Raw(ByteView bytes);
    // x and z in tenths, then the height in hundredths.
    WritePacketHelper& Position(Vec3 position);
    WritePacketHelper& Facing(float yawDegrees);

    // One value, of exactly that type, for each letter: b byte, w 16 bits, d 32 bits, D or I 64 bits, s text, m bytes.
    WritePacketHelper& Add(std::string_view format, std::initializer_list<Value> values);

    // The whole frame so far; empty once the packet is spoilt.
    ByteView SendBuffer() const { return fault_.empty() ? ByteView(sendBuffer_) : ByteView(); }
    // Through the current connector. Without a connection nothing happens; a spoilt packet logs a warning and
    // answers false, so that a caller waiting for its answer can stop waiting.
    bool Send() const;

private:
    WritePacketHelper& Number(uint64_t value, size_t width);
    bool AddValue(char code, const Value& value);
    void WriteLength();

    Bytes sendBuffer_;
    std::string fault_;
};

}  // namespace halcyra
