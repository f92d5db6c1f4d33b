// Identifiers that are drawn once and then kept in the settings, with the identity's second copy.
#pragma once

#include <string>
#include <string_view>

namespace halcyra {

// 28 hexadecimal digits from the system's random source, never from the game's seeded one.
std::string KeptRandomId(std::string_view settingsKey);

}  // namespace halcyra
