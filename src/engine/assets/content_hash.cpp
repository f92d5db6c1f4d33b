/*
 * Computes a 128-bit XXH3 hash and converts it to and from text, the high half first.
 */
#include "engine/assets/content_hash.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace halcyra {
namespace {

constexpr std::size_t kHalfDigits = 16;

bool ParseHalf(std::string_view digits, std::uint64_t& half) {
    const char* end = digits.data() + digits.size();
    // Parsing has to reach the end: "12g4" stops at the "g" and is refused. Sixteen digits fill 64
    // bits exactly, so a half cannot overflow.
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

}  // namespace

ContentHash ContentHash::Of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

std::optional<ContentHash> ContentHash::Parse(std::string_view text) {
    ContentHash hash;
    if (text.size() != 2 * kHalfDigits || !ParseHalf(text.substr(0, kHalfDigits), hash.high) ||
        !ParseHalf(text.substr(kHalfDigits), hash.low)) {
        return std::nullopt;
    }
    return hash;
}

std::string ContentHash::ToString() const {
    // Leading zeros are kept, as Parse insists on the full length.
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace halcyra
