// The keys by which tables name stats ("a_max_hp"), as the protocol's attribute codes.
#pragma once

#include <cstdint>
#include <string_view>

namespace halcyra::TXGameTable {

// The two immediate recoveries, "a_curhp" and "a_curmp", have codes beyond those of the protocol.
inline constexpr uint8_t kHealHpCode = 254;
inline constexpr uint8_t kHealMpCode = 255;

// An ATTRIBUTE_TYPE; A_NONE for a key that tables do not use.
uint8_t AttributeCodeOf(std::string_view key);

}  // namespace halcyra::TXGameTable
