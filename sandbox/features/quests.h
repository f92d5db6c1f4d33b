// Quests as the server keeps them.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::TXGameTable {
struct XML_Quest2_Table;
}

namespace halcyra::sandbox {

// The character is given no quest, as if it had played them all; for characters that try other things.
void SkipQuests(Character& character);
// The character holds the quest at that step, as if it had played so far.
void GiveQuest(Character& character, int index, int step);
// The step at which the character holds the quest, or -1 when it holds none of that number.
int HeldQuestStep(Character& character, int index);
// The count kept for the step at which the character holds the quest, or -1 when it holds none of that number.
int HeldQuestValue(Character& character, int index);
// The character has played the main quests that its level has left behind, and holds the first task of the last one
// along the chain whose level it reaches.
void PlaceOnMainQuest(Character& character, const TXGameTable::XML_Quest2_Table& quests);

}  // namespace halcyra::sandbox
