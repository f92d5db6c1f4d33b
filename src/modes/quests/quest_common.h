// Small steps that the quest classes share.
#pragma once

#include "base/checked.h"

namespace halcyra {

class CharAnimator;

// Directions hide the HUD while they play.
void ShowQuestHud(bool isShown);
// The own character's controller, which plays the quests; empty outside the world.
Ref<CharAnimator> QuestPlayer();
// The client plays quests by itself while it runs a dungeon.
bool InSingleMode();
// Whether a quest's reward box waits: for a new level's show, a guide or the reward that it leaves, a screen, or a run
// that the client plays, which the box would lie over or come up in the middle of.
bool RewardBoxWaits();

}  // namespace halcyra
