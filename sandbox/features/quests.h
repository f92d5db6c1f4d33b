// Quests as the server keeps them.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

// The character is given no quest, as if it had played them all; for characters that try other things.
void SkipQuests(Character& character);

}  // namespace halcyra::sandbox
