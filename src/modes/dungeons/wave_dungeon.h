// The wave engine of the instance modes: a countdown, then wave after wave of monsters made from the layout rows,
// until a wave has no rows.
#pragma once

#include <vector>

#include "data/tables/spawn_tables.h"
#include "modes/dungeons/dungeon_base.h"

namespace halcyra {

class WaveDungeon : public DungeonBase {
public:
    static void Describe(Type<WaveDungeon>& type);

    // The class of the player copy that a row without an NPC stands for.
    virtual int getOtherPlayerClass() const { return 0; }
    virtual void setOtherPlayerClass(int /*classType*/) {}
    // The rows of wave `curWave_`.
    virtual std::vector<TXGameTable::XML_Respawn_Data> getMonsterList() { return {}; }
    // Plays before every wave after the first.
    virtual Routine RunningNextWaveDirection();
    // The body path for a row whose NPC has no row; it dresses, and may replace, the object being built.
    virtual std::string otherPlayerLoad(Shared<ObjectData>& object);

    // Sent each time a body has loaded.
    void RecvLoadingDoneObjectData(int oID);

    void CheckGameEnd() override;
    void DungeonInitStart() override;
    void DungeonInitEnd() override;

    int curWave() const { return curWave_; }

    std::vector<TXGameTable::XML_Respawn_Data> waveMonster;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Routine RunningDirection();
    Routine RunningLoadingMonster();
    Routine RunningBossDirection(std::string bundleName, std::string scene, Vec3 position);
    // Only in the elite dungeon: the start mark after the boss has come in.
    Routine RunningStartMark();
    void WaveCheck();
    void DropBodiless();
    // The rows of `map` that belong to the current wave and pass `keep`.
    template <class Keep>
    std::vector<TXGameTable::XML_Respawn_Data> RowsOf(int map, Keep keep) const;
    static std::vector<TXGameTable::XML_Respawn_Data> RowsOfMap(int map);

    int curWave_ = 0;
    bool showsStartMarkAfterBoss_ = false;
};

template <class Keep>
std::vector<TXGameTable::XML_Respawn_Data> WaveDungeon::RowsOf(int map, Keep keep) const {
    std::vector<TXGameTable::XML_Respawn_Data> rows;
    for (const TXGameTable::XML_Respawn_Data& row : RowsOfMap(map)) {
        if (row.wave == curWave_ && keep(row)) rows.push_back(row);
    }
    return rows;
}

}  // namespace halcyra
