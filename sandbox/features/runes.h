// Runes as the server keeps them: the level of each rune the character has raised.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

// 0 for a rune that was never raised.
int RuneLevel(Character& character, int runeIndex);

}  // namespace halcyra::sandbox
