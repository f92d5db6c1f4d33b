/*
 * Turns a followed empty pointer or a bad index into an Error that names the pointer's type, or
 * the index and size.
 */
#include "base/checked.h"

#include <fmt/format.h>

#include "base/error.h"

namespace halcyra::detail {

void ThrowEmpty(const char* pointerKind, const char* spelledType) {
    throw Error(fmt::format("followed an empty {}<{}>", pointerKind, TypeNameFrom(spelledType)));
}

void ThrowOutOfRange(long long index, size_t size) {
    throw Error(fmt::format("index {} lies outside {} elements", index, size));
}

}  // namespace halcyra::detail
