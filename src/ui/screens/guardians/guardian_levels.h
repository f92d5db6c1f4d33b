// The experience table of the guardians, as the level-up popup and the book read it.
#pragma once

namespace halcyra {

// The total experience at which a guardian of that grade completes that level; 0 when the grade has no such row.
int GuardianLevelThreshold(int grade, int level);

}  // namespace halcyra
