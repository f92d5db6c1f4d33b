// Quests as the server keeps them.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

// The character is given no quest, as if it had played them all; for characters that try other things.
void SkipQuests(Character& character);
// The character holds the quest at that step, as if it had played so far.
void GiveQuest(Character& character, int index, int step);

}  // namespace halcyra::sandbox
