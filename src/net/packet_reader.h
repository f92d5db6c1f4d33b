// Reads the fields of one packet's body in order, and never past its end.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"
#include "base/files.h"
#include "base/math.h"

namespace halcyra {

// What a peer sent cannot be used. Thrown out of a handler, it costs that one packet and a warning.
class BadPacket : public Error {
public:
    using Error::Error;
};

// A read that would pass the end throws BadPacket. Write one statement for each field: the order in which
// a call's arguments are evaluated is not fixed.
class PacketReader {
public:
    explicit PacketReader(ByteView body) : body_(body) {}

    uint8_t ReadByte() { return static_cast<uint8_t>(ReadNumber(1)); }
    uint16_t ReadShort() { return static_cast<uint16_t>(ReadNumber(2)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadNumber(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadNumber(8)); }
    // Up to the zero unit, or to the end of the body.
    std::string ReadString();
    // x and z in tenths, then the height in hundredths.
    Vec3 ReadPosition();
    // The yaw in degrees.
    float ReadFacing() { return ReadShort(); }

    // A byte as a member of an enumeration; it may be a number that has no name there.
    template <class Enum>
    Enum ReadCode() {
        return static_cast<Enum>(ReadByte());
    }

    // Passes over fields that the client has no use for.
    void Skip(size_t bytes);

    bool IsEOF() const { return offset_ >= body_.size(); }
    size_t Offset() const { return offset_; }
    size_t Remaining() const { return body_.size() - offset_; }
    void Reset() { offset_ = 0; }

private:
    uint64_t ReadNumber(size_t width);

    ByteView body_;
    size_t offset_ = 0;
};

}  // namespace halcyra
