// The player's quests.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "data/mono_singleton.h"

namespace halcyra {

class QuestTaskBase;

class QuestManager : public MonoSingleton<QuestManager> {
public:
    // 0 while there is none.
    int CurrentQuestIndex() const {
        NotBuilt();
        return {};
    }
    void killMonster(int /*id*/) { NotBuilt(); }
    void killPlayer() { NotBuilt(); }
    void itemUse(int /*id*/) { NotBuilt(); }
    void dungeonClear(int /*id*/) { NotBuilt(); }

    Shared<QuestTaskBase> runningPlayerTask;

    void itemEquip(int /*id*/) { NotBuilt(); }
    void RemoveAll() { NotBuilt(); }
    void resetQuest() { NotBuilt(); }
    void moveMap(int /*mapId*/) { NotBuilt(); }
    Ref<Node> questArea;
};

}  // namespace halcyra
