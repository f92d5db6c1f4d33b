// Guardians as the server keeps them: the collection of each character, and the guardian that is out beside it.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

// The level of a guardian of the collection; 0 for one that is not held.
int GuardianLevel(Character& character, int guardianIndex);
// The experience it has gained inside that level.
int GuardianExp(Character& character, int guardianIndex);
// Adds one at level 1, as a registered card does, or at the level and experience given; a guardian held already keeps
// its level.
void AddGuardian(Character& character, int guardianIndex, int level = 1, int exp = 0);

}  // namespace halcyra::sandbox
