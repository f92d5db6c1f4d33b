// The frame that every client-simulated dungeon shares: waiting for the map, preparation, the per-frame clear check,
// the play clock, the end sequence and undoing single mode when the dungeon's map goes.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

// A dungeon map carries exactly one mode component, which derives from this.
class DungeonBase : public Component {
public:
    // Null outside a dungeon.
    static inline Ref<DungeonBase> instance;

    static void Describe(Type<DungeonBase>& type);

    enum class DUNGEONTYPE { NONE, GOLD, EXP, DAY, EQUIP, INFINITYTOWER, HONORTOWER, ELITE, SHADOW, BATTLESOLO };
    enum class DUNGEONCLEARTYPE { FAIL, CLEAR, BONUSCLEAR };

    // The tower floor of the run.
    virtual int getfloor() const { return 0; }
    virtual int GetKillCount() const { return 0; }
    // Called in every frame in which no object of the wave is alive.
    virtual void CheckGameEnd();
    virtual void DungeonInitStart() {}
    virtual void DungeonInitEnd() {}
    virtual void DungeonFinishStart() {}
    // Switches auto battle off. A mode calls this first and then reports its result.
    virtual void DungeonFinishEnd();
    // Reached through the message bus. Stops the HUD clock; the run itself goes on.
    virtual void OnRecvPlayerDead();
    // Both are called, the one with the id first, when an object of the dungeon dies.
    virtual void OnRecvMonsterDead() {}
    virtual void OnRecvMonsterDead(int /*oID*/) {}
    virtual void DungeonTimeOver();

    // For a count-down run, the whole seconds played.
    int realPlayerTime() const;

    // The run has ended.
    bool isGameEnd = false;
    float limitTime = 0;
    float playTime = 0;
    bool isReverseCount = false;
    // The arena's result has gone out.
    bool isSend = false;
    bool isTimeout = false;
    DUNGEONTYPE dungeonType = DUNGEONTYPE::NONE;
    DUNGEONCLEARTYPE clearType = DUNGEONCLEARTYPE::FAIL;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    // The arena replaces the per-frame step.
    void Update() override;

    Routine RunningDungeonStart();
    Routine RunningGameReady();
    Routine RunningDungeonFinish();

    // Alive, or dead and still visible.
    bool HasLiveMonster() const;
    // Takes the objects of the wave out of the registry.
    void RemoveMonsters();

    bool isGameReady_ = true;
    bool isGameStart_ = false;
    bool isGameLoading_ = false;
    // The registry owns the objects; the list only refers to them.
    std::vector<Shared<ObjectData>> monsterList_;
};

}  // namespace halcyra
