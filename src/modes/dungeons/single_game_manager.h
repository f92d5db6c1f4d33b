// Runs the waves that a single-play map carries as scene objects, and picks the screens to reopen when the map goes.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

class MonsterAI;
class WaveSystem;

class SingleGameManager : public Component {
public:
    // Never cleared: a destroyed manager tests empty.
    static inline Ref<SingleGameManager> instance;

    static void Describe(Type<SingleGameManager>& type);

    enum class DUNGEON_TYPE { E_GOLD, E_EXP, E_DAY, E_EQUIP, E_NONE };

    // A monster of one of the waves, or of none, has died.
    void SingleModeDeadObject(const Ref<Node>& object);
    void NextWave() {}

    DUNGEON_TYPE dungeonType = DUNGEON_TYPE::E_NONE;
    // The map has loaded; the waves run only while this is set.
    bool isStart = false;
    float playTime = 0;
    int killCount = 0;
    std::vector<Ref<WaveSystem>> waveSystems;
    bool isComplete = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
};

// One wave: the monsters placed under it, shown when it starts.
class WaveSystem : public Component {
public:
    static void Describe(Type<WaveSystem>& type);

    void SingleModeDeadObject(const Ref<Node>& object);
    // Starts the wave in its next frame.
    void waveStart() { playingTime_ = startTime; }

    // An entry empties when its monster dies.
    std::vector<Ref<MonsterAI>> Monsters;
    Ref<WaveSystem> nextWave;
    // At the latest, counted from the start of the waves.
    float startTime = 0;
    bool play = false;
    bool isComplete = false;

private:
    friend class SingleGameManager;

    void OnCreate() override;
    void Update() override;

    float playingTime_ = 0;
    int deadCount_ = 0;
};

// Shows its children when the own player walks in.
class WaveTrigger : public Component, public VolumeListener {
public:
    static void Describe(Type<WaveTrigger>& type);

    void OnVolumeEnter(Collider& other) override;

private:
    void OnShow() override;
};

}  // namespace halcyra
