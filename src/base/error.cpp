/*
 * Puts the file, or the file and line, before a problem and returns the Error for the caller to
 * throw.
 */
#include "base/error.h"

#include <fmt/format.h>

namespace halcyra {

Error Error::In(std::string_view file, std::string_view problem) {
    return Error(fmt::format("{}: {}", file, problem));
}

Error Error::At(std::string_view file, int line, std::string_view problem) {
    return Error(fmt::format("{}:{}: {}", file, line, problem));
}

}  // namespace halcyra
