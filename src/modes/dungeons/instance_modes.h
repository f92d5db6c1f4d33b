// The eight instance modes. They share the wave engine and differ in data: where the level or floor comes from,
// which rows give the time limit and the waves, and which request reports the outcome.
#pragma once

#include "data/records/character_status.h"
#include "modes/dungeons/wave_dungeon.h"

namespace halcyra {

class PlayerData;

// What sets one mode apart from the others.
struct InstanceModeRules;

class InstanceMode : public WaveDungeon {
public:
    static void Describe(Type<InstanceMode>& type);

    std::vector<TXGameTable::XML_Respawn_Data> getMonsterList() override;
    void OnRecvPlayerDead() override;
    void DungeonInitStart() override;
    void DungeonInitEnd() override;
    void DungeonFinishStart() override;
    void DungeonFinishEnd() override;
    int getfloor() const override { return curFloor_; }

    // The level chosen on the entry screen, from 0, or the tower floor.
    int difficulty() const { return difficulty_; }
    // The run could not be set up from the tables; it ends at once as a failure.
    bool refused() const { return refused_; }

protected:
    explicit InstanceMode(const InstanceModeRules& rules) : rules_(rules) {}

    void OnStart() override;

    virtual bool KeepsRow(const TXGameTable::XML_Respawn_Data& row) const;
    // False when the tables lack what the run needs.
    virtual bool ReadSetup();
    // The clear flag is 0 in a failure.
    void Report(bool cleared, int seconds);
    bool IsPlayerDead() const;
    int ReadFloor(int CharacterStatus::* floor) const;
    // A tower reads its floor again when the preparation starts, where the own player is there to read it from.
    void ReReadFloor();

    const InstanceModeRules& rules_;
    int difficulty_ = 0;
    int curFloor_ = 0;
    bool refused_ = false;
};

class SingleDungeon_Gold : public InstanceMode {
public:
    SingleDungeon_Gold();
    static void Describe(Type<SingleDungeon_Gold>& type);

    void OnRecvMonsterDead(int oID) override;
};

class SingleDungeon_Exp : public InstanceMode {
public:
    SingleDungeon_Exp();
    static void Describe(Type<SingleDungeon_Exp>& type);

    void OnRecvMonsterDead() override { ++killCount; }
    int GetKillCount() const override { return killCount; }

    int killCount = 0;
};

class SingleDungeon_Day : public InstanceMode {
public:
    SingleDungeon_Day();
    static void Describe(Type<SingleDungeon_Day>& type);

    std::vector<TXGameTable::XML_Respawn_Data> getMonsterList() override;

    int todayIndex = 0;
    // One per wave; only the current wave's is shown.
    std::vector<Ref<Node>> arrTrigger;

protected:
    void OnStart() override;
    bool KeepsRow(const TXGameTable::XML_Respawn_Data& row) const override;
};

class SingleDungeon_Elite : public InstanceMode {
public:
    SingleDungeon_Elite();
    static void Describe(Type<SingleDungeon_Elite>& type);

    // No countdown: the boss's entrance shows the start mark.
    void DungeonInitStart() override;
};

class SingleDungeon_Equip : public InstanceMode {
public:
    SingleDungeon_Equip();
    static void Describe(Type<SingleDungeon_Equip>& type);
};

class ShadowDungeon : public InstanceMode {
public:
    ShadowDungeon();
    static void Describe(Type<ShadowDungeon>& type);

    int getOtherPlayerClass() const override { return class_; }
    void setOtherPlayerClass(int classType) override { class_ = classType; }

protected:
    void OnStart() override;
    bool KeepsRow(const TXGameTable::XML_Respawn_Data& row) const override;

private:
    int class_ = 0;
};

class InfinityTower : public InstanceMode {
public:
    InfinityTower();
    static void Describe(Type<InfinityTower>& type);

    Routine RunningNextWaveDirection() override;
};

// The honor tower: each floor is held by a player, whose copy is fought.
class FreeFightTower : public InstanceMode {
public:
    FreeFightTower();
    static void Describe(Type<FreeFightTower>& type);

    Routine RunningNextWaveDirection() override;
    std::string otherPlayerLoad(Shared<ObjectData>& object) override;
    void DungeonInitStart() override;
    // The opponent's full record has come.
    void OnRecvPlayerInfo_HONNOR(const Shared<PlayerData>& player);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool ReadSetup() override;

private:
    Shared<PlayerData> Opponent() const;

    // The holder's record is awaited; another that comes later is not the run's.
    bool waitsForHolder_ = false;
};

}  // namespace halcyra
