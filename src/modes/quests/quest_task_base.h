// One goal of a quest, counted from game events, and the way auto-play reaches it.
#pragma once

#include <memory>
#include <string>

#include "base/checked.h"
#include "data/tables/quest_table.h"
#include "engine/scene/routine.h"

namespace halcyra {

class QuestData;

class QuestTaskBase : public std::enable_shared_from_this<QuestTaskBase> {
public:
    using TaskRow = TXGameTable::XML_Quest2_Task_Info;

    virtual ~QuestTaskBase() = default;

    // The kind named by the row's task type, or none for one that makes no task.
    static Shared<QuestTaskBase> CreateTask(const TaskRow& task);

    // Stores at most MaxValue; complete follows the value, so a lower one clears it again.
    int CurValue() const { return _CurValue; }
    void SetCurValue(int value);
    int MaxValue() const { return _MaxValue; }
    void SetMaxValue(int value) { _MaxValue = value; }

    virtual void OnStart() {}
    virtual void OnFinish() {}
    virtual void OnUpdate() {}
    // Each event answers true when the value changed in a way the server must hear.
    virtual bool NpcTalk(int /*npcID*/) { return false; }
    virtual bool NpcKill(int /*npcID*/) { return false; }
    virtual bool NpcItem(int /*itemID*/) { return false; }
    virtual bool ItemDelivery(int /*itemID*/) { return false; }
    virtual bool ItemCollect(int /*itemID*/) { return false; }
    virtual bool ItemUse(int /*itemID*/) { return false; }
    virtual bool itemEquip(int /*itemID*/) { return false; }
    virtual bool DungeonClear(int /*mapID*/) { return false; }
    virtual bool LevelUP(int /*lv*/) { return false; }
    virtual bool MoveMap(int /*mapID*/) { return false; }
    virtual bool CollectFinish() { return false; }
    virtual bool tutorialComplate(int /*guideIndex*/) { return false; }
    virtual void killPlayer() {}
    // The progress text of the tracker row.
    virtual std::string toString() const { return "0/0"; }
    virtual Routine RunTask();
    virtual void StopTask() {}
    virtual Routine RunComplete();

    // The accept scene of the row, placed at the row's position.
    Routine RunDirector();
    // The completion movie of the row.
    Routine RunMoviePlay();

    Weak<QuestData> quest;
    std::string taskName;
    int _type = 0;
    int _areaNum = 0;
    std::string _item_main;
    std::string _item_sub;
    // Points at the task's own copy of its row: ad-hoc tasks build theirs at run time.
    Row<TaskRow> taskInfo;
    bool complete = false;

protected:
    // Adds the quest booster's count, or 1, and answers whether the value changed.
    bool AddBoosted();

    int _MaxValue = 0;
    int _CurValue = 0;

private:
    friend class QuestTaskFactory;
    TaskRow row_;
};

}  // namespace halcyra
