/*
 * Gives the described C++ types their names and primitive codes in the binary form. FullName of a
 * value asks PrimitiveOf first, so its own switch handles just texts, lists, enums and records.
 */
#include "data/tables/files/nrbf.h"

#include "base/error.h"

namespace halcyra::nrbf {
namespace {

std::string Dotted(std::string_view name) {
    return ReplaceAll(name, "::", ".");
}

}  // namespace

std::string FullName(const TypeInfo& record) {
    return Dotted(record.Name());
}

std::string FullName(const ValueType& type) {
    // The spelling of Primitive's enumerators becomes part of the name: renaming Single would
    // change "System.Single".
    if (const auto primitive = PrimitiveOf(type)) return Format("System.{0}", EnumName(*primitive));
    switch (type.kind) {
        case ValueKind::Text: return "System.String";
        case ValueKind::List:
            // Recurses into the element, so a list of Int32 gives
            // "System.Collections.Generic.List`1[[System.Int32, Halcyra]]".
            return Format("System.Collections.Generic.List`1[[{0}, {1}]]", FullName(*type.list->element), kLibraryName);
        case ValueKind::Enum:
        case ValueKind::Record: return Dotted(type.name());
        default: throw Error("a table cannot hold a " + type.name());
    }
}

std::optional<Primitive> PrimitiveOf(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Bool: return Primitive::Boolean;
        case ValueKind::Byte: return Primitive::Byte;
        case ValueKind::Int32: return Primitive::Int32;
        case ValueKind::Float: return Primitive::Single;
        default: return std::nullopt;
    }
}

size_t SizeOf(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean:
        case Primitive::Byte: return 1;
        case Primitive::Int32:
        case Primitive::Single: return 4;
    }
    // The parser casts a byte to Primitive unchecked, so a code such as 6 ends here.
    throw Error("a primitive type that tables do not use");
}

}  // namespace halcyra::nrbf
