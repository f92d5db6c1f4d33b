// The part of the remoting binary format [MS-NRBF] that table files use: its codes and its names for our types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/describe.h"

namespace halcyra::nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
};

enum class MemberType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };

enum class Primitive : uint8_t { Boolean = 1, Byte = 2, Int32 = 8, Single = 11 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr uint8_t kSingleDimensionArray = 0;
inline constexpr std::string_view kLibraryName = "Halcyra";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";
inline constexpr std::string_view kEnumValue = "value__";

// "TXGameTable.XML_Item", "System.Int32".
std::string FullName(const TypeInfo& record);
std::string FullName(const ValueType& type);

// Nothing for a value that is stored as a record of its own.
std::optional<Primitive> PrimitiveOf(const ValueType& type);
size_t SizeOf(Primitive primitive);

}  // namespace halcyra::nrbf
