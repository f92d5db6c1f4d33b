// Reads a body by a format text, with the letters of WritePacketHelper::Add, and then hands out its values in turn.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/packet_reader.h"

namespace halcyra {

class ReadPacketHelper {
public:
    // Reads at once from where `packet` stands. Throws BadPacket for a body that is too short.
    ReadPacketHelper(PacketReader& packet, std::string_view format);

    // The bytes that a format takes when each text takes `s_size_add`.
    static size_t CalcFormatSize(std::string_view format, size_t s_size_add);

    // Each throws when the next value is of another type.
    uint8_t Data_b() { return Next<uint8_t>(); }
    uint16_t Data_w() { return Next<uint16_t>(); }
    int32_t Data_d() { return Next<int32_t>(); }
    int64_t Data_D() { return Next<int64_t>(); }
    int64_t Data_I() { return Next<int64_t>(); }
    std::string Data_s() { return Next<std::string>(); }

private:
    using Value = std::variant<uint8_t, uint16_t, int32_t, int64_t, std::string>;

    static Value ReadValue(PacketReader& packet, char code);

    template <class T>
    T Next() {
        return std::get<T>(values_.at(readIndex_++));
    }

    std::vector<Value> values_;
    size_t readIndex_ = 0;
};

}  // namespace halcyra
