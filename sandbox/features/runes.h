// Runes as the server keeps them: the level of each rune the character has raised.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

// 0 for a rune that was never raised.
int RuneLevel(Character& character, int runeIndex);
// Sets the level of a rune, as a character that raised it long ago holds it.
void GiveRune(Character& character, int runeIndex, int level);

}  // namespace halcyra::sandbox
