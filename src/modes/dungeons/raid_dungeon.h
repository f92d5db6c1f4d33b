// Leads a party raid through the steps of its trigger script: counts the kills that a step needs, has the party
// leader report the step done, and opens the level's doors when the server confirms the next step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

namespace TXGameTable {
struct XML_Step_Info;
}

class RaidDungeon : public Component {
public:
    static inline Ref<RaidDungeon> instance;
    static void Describe(Type<RaidDungeon>& type);

    const TXGameTable::XML_Step_Info* currentStep() const { return currentStep_; }
    // Resets the counts to what the step asks for.
    void SetCurrentStep(const TXGameTable::XML_Step_Info* step);

    // A monster of kind `charID` died, as a party member's client reported.
    void MonsterDead(int charID, int monsterID);
    // The server has moved the trigger `index` to `step`.
    void OnRecvTriggerExecute(int index, int step);

    void OpenDoor1() { OpenDoor(0); }
    void OpenDoor2() { OpenDoor(1); }
    void OpenDoor3() { OpenDoor(2); }
    void OpenDoor4() { OpenDoor(3); }
    void OpenDoor5() { OpenDoor(4); }
    void OpenDoor6() { OpenDoor(5); }
    void OpenDoor7() { OpenDoor(6); }
    // A raid's doors stay open once opened, so closing asks nothing of them.
    void CloseDoor(int /*DoorIndex*/) {}
    void CloseDoor1() {}
    void CloseDoor2() {}
    void CloseDoor3() {}
    void CloseDoor4() {}
    void CloseDoor5() {}
    void CloseDoor6() {}
    void CloseDoor7() {}

    Routine RunOpenDoor(int doorNum);
    Routine RunCloseDoor(int doorNum);

    // Door number n is entry n - 1, and so are the gates.
    std::vector<Ref<Node>> Doors;
    std::vector<Ref<Node>> Gates;

    int currentTriggerIndex() const { return _currentTriggerIndex; }
    int bossIndex() const { return _bossIndex; }
    const std::map<int, int>& monsterCount() const { return _monsterCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OpenDoor(int doorNum);
    Ref<Node> DoorAt(int doorNum) const;
    void ShowGates();

    int _currentTriggerIndex = 0;
    int _bossIndex = 0;
    const TXGameTable::XML_Step_Info* currentStep_ = nullptr;
    std::map<int, int> _monsterCount;
    std::vector<int> _deadMonster;
};

// Closes a door once the whole party stands inside it.
class TriggerInfo : public Component, public VolumeListener {
public:
    static void Describe(Type<TriggerInfo>& type);

    void OnVolumeEnter(Collider& other) override;
    void OnVolumeLeave(Collider& other) override;

    int DoorNum = 1;
    std::vector<int> inBoundPlayerList;
};

// Holds a message name for the scene's events.
class TriggerSendMSG : public Component {
public:
    static void Describe(Type<TriggerSendMSG>& type);

    std::string msg;
};

}  // namespace halcyra
