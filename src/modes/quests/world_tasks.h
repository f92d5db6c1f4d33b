// The task kinds that play in the world itself: a destroy stage, collectibles, a map to reach, a place to reach.
#pragma once

#include "modes/quests/quest_task_base.h"

namespace halcyra {

// Clears the row's monsters on a stage map against the clock.
class QuestTaskDestroy : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool NpcKill(int npcID) override;
    void killPlayer() override { OnFinish(); }
    // Sets the stage up once the stage map has loaded, since the load ends the walk that led there.
    bool MoveMap(int mapID) override;
    std::string toString() const override;
    Routine RunTask() override;

    // The stage is set up: its monsters made, or its scene loaded.
    bool isCreateNPC = false;
    // The stage has ended, and its result is shown.
    bool isFinish = false;
    // Its monsters or its scene are being made.
    bool IsSettingUp() const { return static_cast<bool>(settingUp_); }

private:
    // Makes the monsters or loads the scene, once for each visit of the stage.
    Routine SetUpStage(TaskRow row);
    Routine SpawnMonsters(TaskRow row);
    Routine LoadStage(TaskRow row);

    RoutineHandle settingUp_;
};

// Picks up the row's collectibles in the world.
class QuestTaskCollect : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool ItemCollect(int itemID) override;
    std::string toString() const override;
    Routine RunTask() override;
};

// Walks to the portal toward the row's map, and plays the row's scene on arrival.
class QuestTaskMoveMap : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    bool MoveMap(int mapID) override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;

    RoutineHandle runningMovie;

private:
    Routine RunMovie(TaskRow row);
    void Arrive();
};

// Walks to the row's position.
class QuestTaskMovePos : public QuestTaskBase {
public:
    void OnStart() override;
    void OnFinish() override;
    void OnUpdate() override;
    std::string toString() const override { return ""; }
    Routine RunTask() override;

private:
    int TargetMap() const;
};

}  // namespace halcyra
