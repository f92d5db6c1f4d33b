// The beginner missions as the server keeps them: accepted, completed, rewarded.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

inline constexpr int kGuideUnderWay = 0;
inline constexpr int kGuideCompleted = 1;
inline constexpr int kGuideRewarded = 2;

// The character holds the guide in that state, as if it had come so far.
void GiveGuide(Character& character, int index, int state);
// The character has never been offered the guide.
void ForgetGuide(Character& character, int index);
// Absent guides answer -1.
int GuideState(Character& character, int index);

}  // namespace halcyra::sandbox
