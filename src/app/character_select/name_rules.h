// What a new character's name may be, as far as the client can tell.
#pragma once

#include <optional>
#include <string_view>

namespace halcyra {

struct NameRefusal {
    std::string_view text;
    // The name is not wrong, so the player goes on typing it.
    bool isAboutLength = false;
};

// The first rule that the name breaks.
std::optional<NameRefusal> CheckCharacterName(std::string_view name);

}  // namespace halcyra
