// The tables' way of saying that a column names no model or effect.
#pragma once

#include <string_view>

namespace halcyra {

inline bool NamesAsset(std::string_view path) {
    return !path.empty() && path != "none";
}

}  // namespace halcyra
