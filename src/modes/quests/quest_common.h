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

}  // namespace halcyra
