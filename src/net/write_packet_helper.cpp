/*
 * Builds a frame in one growing buffer, whose first three bytes are the length, low byte first,
 * and the packet's id. Numbers, texts and positions all come down to Raw, which appends the bytes
 * and writes the length anew, so the head is right after each field. The first misfit sets a fault
 * that nothing here clears; later calls may still append, but Send then refuses the frame.
 */
#include "net/write_packet_helper.h"

#include <array>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "net/connector.h"
#include "net/frame.h"

namespace halcyra {
namespace {

constexpr size_t kIdIndex = 2;
// The format letters of each alternative of WritePacketHelper::Value.
constexpr std::array<std::string_view, 6> kFormatCodes{"bB", "wW", "d", "DI", "sS", "mM"};

}  // namespace

// The length counts the head too, so a frame without fields starts as 3, 0, id.
WritePacketHelper::WritePacketHelper(uint8_t sendProtocol) : sendBuffer_{0, 0, sendProtocol} {
    WriteLength();
}

WritePacketHelper& WritePacketHelper::Raw(ByteView bytes) {
    // A field that would cross the limit is left out whole; one that ends exactly on it still
    // fits.
    if (sendBuffer_.size() + bytes.size() > c_Send_Buffer_Size) {
        fault_ = "the frame is too long";
        return *this;
    }
    sendBuffer_.insert(sendBuffer_.end(), bytes.begin(), bytes.end());
    WriteLength();
    return *this;
}

WritePacketHelper& WritePacketHelper::Number(uint64_t value, size_t width) {
    std::array<uint8_t, sizeof(value)> bytes{};
    // Low byte first: 0x1234 in two bytes goes out as 34 12. The width must not exceed 8.
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return Raw(ByteView(bytes).first(width));
}

WritePacketHelper& WritePacketHelper::String(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // With the closing zero, 255 units take 512 bytes and pass; 256 take 514 and spoil the packet.
    if ((units.size() + 1) * sizeof(char16_t) > c_Max_String_Size) fault_ = "a text is too long";
    // The peer would take what follows the zero for the next fields.
    if (units.find(u'\0') != std::u16string::npos) fault_ = "a text holds a zero character";
    for (const char16_t unit : units) Short(unit);
    return Short(0);
}

WritePacketHelper& WritePacketHelper::Position(Vec3 position) {
    Int32(Truncate(position.x * kWireGroundScale));
    Int32(Truncate(position.z * kWireGroundScale));
    return Int32(Truncate(position.y * kWireHeightScale));
}

WritePacketHelper& WritePacketHelper::Facing(float yawDegrees) {
    // A yaw of -90 is sent as 270.
    return Short(Truncate(yawDegrees < 0 ? yawDegrees + 360 : yawDegrees));
}

WritePacketHelper& WritePacketHelper::Add(std::string_view format, std::initializer_list<Value> values) {
    const Value* next = values.begin();
    for (const char code : format.substr(0, format.find('\0'))) {
        if (code == ' ') continue;
        if (next == values.end() || !AddValue(code, *next)) {
            fault_ = "its values do not match its format";
            break;
        }
        ++next;
    }
    return *this;
}

bool WritePacketHelper::AddValue(char code, const Value& value) {
    // The variant's index picks the letters, so kFormatCodes must keep the order of Value's
    // alternatives.
    if (kFormatCodes[value.index()].find(code) == std::string_view::npos) return false;
    const auto append = [this]<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, std::string_view>) {
            String(field);
        } else if constexpr (std::is_same_v<Field, ByteView>) {
            Raw(field);
        } else {
            Number(static_cast<uint64_t>(field), sizeof(field));
        }
    };
    std::visit(append, value);
    return true;
}

void WritePacketHelper::WriteLength() {
    sendBuffer_[0] = static_cast<uint8_t>(sendBuffer_.size());
    sendBuffer_[1] = static_cast<uint8_t>(sendBuffer_.size() >> 8);
}

bool WritePacketHelper::Send() const {
    if (!fault_.empty()) {
        LogWarning("Packet {} was not sent: {}", sendBuffer_[kIdIndex], fault_);
        return false;
    }
    // True means only that the packet was not spoilt: it is also the answer when there is no
    // connector.
    if (const Shared<Connector> connector = Connector::Instance()) connector->DoSend(sendBuffer_);
    return true;
}

}  // namespace halcyra
