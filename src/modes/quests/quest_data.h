// One running quest: its tasks, how far it has come with the server, and its directions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/tables/quest_table.h"
#include "engine/scene/routine.h"

namespace halcyra {

class QuestTaskBase;

class QuestData : public std::enable_shared_from_this<QuestData> {
public:
    int questNum() const { return _questNum; }
    // Finds the row and builds the task list: the accept step first, then one task per task row.
    void SetQuestNum(int value);
    int step() const { return _step; }
    // Finishes the task that the old step names and starts the new one.
    void SetStep(int value);
    // qt_none when the table lacks the quest.
    TXGameTable::E_QUEST_TYPE questType() const;

    // The current task, or none past the end.
    Shared<QuestTaskBase> getTask() const;
    // A step from the server, with its value; the current step is left as it is.
    void SetValue(int s, int v);
    // Moves on when the current task is complete, and asks to complete after the last one.
    void CheckTask();

    void NpcTalk(int npcID);
    void NpcKill(int npcID);
    void NpcItem(int itemID);
    void ItemDelivery(int itemID);
    void ItemCollect(int itemID);
    void CollectFinish();
    void ItemUse(int itemID);
    void itemEquip(int itemID);
    void DungeonClear(int mapID);
    void LevelUP(int lv);
    void MoveMap(int mapID);
    // The name of the tutorial screen that closed.
    void tutorialComplate(const std::string& type);
    void killPlayer();
    void TalkEnd(int talkEnd) { lastTalkIndex = talkEnd; }

    // The accept direction, the complete direction and the auto-play loop. The character runs them.
    Routine RunAccept();
    Routine RunComplete();
    Routine RunQuest();

    // In single mode, for a quest that the server never stated: its steps and reward are applied here.
    bool AppliesLocally() const;

    // A state of the quest came from the server, which then keeps its steps and reward.
    bool isServers = false;
    bool isAccept = false;
    bool isComplete = false;
    bool isReward = false;
    bool isSendComplete = false;
    bool isSendReward = false;
    Row<TXGameTable::XML_Quest2> questInfo;
    std::vector<Shared<QuestTaskBase>> taskList;
    int lastTalkIndex = -1;

private:
    template <class Event>
    void HandToTask(Event event);
    void SendUpdate(int step, int value) const;
    void SendUpdateValue() const;
    // Waits for the talk overlay to end the talk of this task order; false when the quest has none.
    Routine PlayTalk(int taskOrder);

    int _step = -1;
    int _questNum = 0;
};

}  // namespace halcyra
