// The task kinds that count kills, talks, items, equips, dungeons, levels and tutorials.
#pragma once

#include "modes/quests/quest_task_base.h"

namespace halcyra {

// Walks to the monsters of the row and fights them.
class QuestTaskKill : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool NpcKill(int npcID) override;
    std::string toString() const override;
    Routine RunTask() override;
    Routine RunComplete() override;
};

// Walks to the NPC and plays the row's talk scene.
class QuestTaskTalk : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool NpcTalk(int npcID) override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;
    void StopTask() override;

private:
    Routine PlayTalkScene();
};

// Items that the row's monster drops now and then.
class QuestTaskItemGain : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool NpcKill(int npcID) override;
    bool NpcItem(int itemID) override;
    std::string toString() const override;
    Routine RunTask() override;
    Routine RunComplete() override;
};

// Counts the uses of its item; nothing leads to it.
class QuestTaskItemUse : public QuestTaskBase {
public:
    bool ItemUse(int itemID) override;
    std::string toString() const override;
};

// Walks to the NPC, hands the item over with the collect motion, and plays the movie once.
class QuestTaskDelivery : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool ItemDelivery(int itemID) override;
    bool CollectFinish() override;
    std::string toString() const override;
    Routine RunTask() override;

    bool isCollect = false;
    bool isCreate = false;
};

// Opens the bag, where the item is worn.
class QuestTaskItemEquip : public QuestTaskBase {
public:
    void OnUpdate() override;
    bool itemEquip(int itemID) override;
    std::string toString() const override;
    Routine RunTask() override;

private:
    // Any weapon for a weapon row; otherwise the row's main and sub type.
    bool Matches(int itemID) const;
};

// Opens the screen where the row's dungeon is entered.
class QuestTaskDungeonClear : public QuestTaskBase {
public:
    bool DungeonClear(int mapID) override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;
};

// Tells, when auto-play runs it, the level that it waits for.
class QuestTaskLevelUP : public QuestTaskBase {
public:
    void OnUpdate() override;
    bool LevelUP(int lv) override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;
};

// Walks to the NPC and takes something from it with the collect motion.
class QuestNpcItemGain : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool CollectFinish() override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;
};

// Done when the row's in-game tutorial closes, or at once when the quest ties to no guide mission.
class QuestTutorial : public QuestTaskBase {
public:
    bool tutorialComplate(int guideIndex) override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;
};

}  // namespace halcyra
