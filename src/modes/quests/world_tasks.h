// The task kinds that play in the world itself: a destroy stage, collectibles, a map to reach, a place to reach.
#pragma once

#include "modes/quests/quest_task_base.h"

namespace halcyra {

// Clears the row's monsters on a stage map against the clock.
class QuestTaskDestroy : public QuestTaskBase {
public:
    // The stage's monsters have been made.
    bool isCreateNPC = false;
};

// Picks up the row's collectibles in the world.
class QuestTaskCollect : public QuestTaskBase {};

// Walks to the portal toward the row's map.
class QuestTaskMoveMap : public QuestTaskBase {};

// Walks to the row's position.
class QuestTaskMovePos : public QuestTaskBase {};

}  // namespace halcyra
