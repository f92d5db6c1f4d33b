/*
 * Throws the Error for a failed Argument::As, telling a missing value from a mistyped one.
 */
#include "base/argument.h"

#include <fmt/format.h>

#include "base/error.h"

namespace halcyra {

void Argument::ThrowMismatch(std::string_view wanted) const {
    throw Error(fmt::format("the argument is {} where {} is wanted", Empty() ? "missing" : "of another type", wanted));
}

}  // namespace halcyra
