// The 128-bit hash that identifies one version of a bundle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halcyra {

struct ContentHash {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static ContentHash Of(std::string_view bytes);
    // From exactly 32 hexadecimal digits.
    static std::optional<ContentHash> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const ContentHash&) const = default;
};

}  // namespace halcyra
