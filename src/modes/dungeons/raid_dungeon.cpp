/*
 * Runs a raid's steps on the client, with the server deciding when a step changes. At start the
 * local player's raid choice selects a trigger, and step 0 of that trigger fills a quota of kills
 * per monster kind. Kill reports run the quota down; when it is met, the party leader's client
 * requests the next step, and the answer opens the finished step's door before the new quota
 * replaces the old. Doors move in routines, so opening one spans several frames. A separate volume
 * component keeps the ids of the players standing inside it and compares them with the party list.
 */
#include "modes/dungeons/raid_dungeon.h"

#include <algorithm>

#include "base/log.h"
#include "characters/char_animator.h"
#include "data/records/party_member.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/spawn_tables.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {

using namespace TXGameTable;

HALCYRA_COMPONENT(RaidDungeon);
HALCYRA_COMPONENT(TriggerInfo);
HALCYRA_COMPONENT(TriggerSendMSG);

namespace {

// How long RunOpenDoor leaves the navigation obstacle in place after the door starts to move.
constexpr float kDoorOpenSeconds = 1;
// The map's portal component, looked up by its described name so that the raid needs none of its code.
constexpr std::string_view kPortal = "Portal";

Row<XML_Trigger> FindTrigger(int index) {
    const auto table = GetTable<XML_Trigger_Table>();
    return table ? table->Find(index) : nullptr;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Null when the trigger has no such step. The result points into the trigger's own step list and
// RaidDungeon keeps it in currentStep_, so the row must outlive the step.
const XML_Step_Info* FindStep(const XML_Trigger& trigger, int step) {
    const auto& steps = trigger.Steps();
    const auto found = std::ranges::find(steps, step, &XML_Step_Info::step);
    return found == steps.end() ? nullptr : &*found;
}

}  // namespace

// The numbered methods take no argument and pass on a zero-based index, so OpenDoor3 opens entry 2
// of Doors.
void RaidDungeon::Describe(Type<RaidDungeon>& type) {
    type.Field("Doors", &RaidDungeon::Doors);
    type.Field("Gates", &RaidDungeon::Gates);
    type.Method("OpenDoor1", &RaidDungeon::OpenDoor1);
    type.Method("OpenDoor2", &RaidDungeon::OpenDoor2);
    type.Method("OpenDoor3", &RaidDungeon::OpenDoor3);
    type.Method("OpenDoor4", &RaidDungeon::OpenDoor4);
    type.Method("OpenDoor5", &RaidDungeon::OpenDoor5);
    type.Method("OpenDoor6", &RaidDungeon::OpenDoor6);
    type.Method("OpenDoor7", &RaidDungeon::OpenDoor7);
    type.Method("CloseDoor1", &RaidDungeon::CloseDoor1);
    type.Method("CloseDoor2", &RaidDungeon::CloseDoor2);
    type.Method("CloseDoor3", &RaidDungeon::CloseDoor3);
    type.Method("CloseDoor4", &RaidDungeon::CloseDoor4);
    type.Method("CloseDoor5", &RaidDungeon::CloseDoor5);
    type.Method("CloseDoor6", &RaidDungeon::CloseDoor6);
    type.Method("CloseDoor7", &RaidDungeon::CloseDoor7);
}

void RaidDungeon::OnCreate() {
    instance = this;
    const Shared<PlayerData> player = LocalPlayer();
    const auto table = GetTable<XML_GameData_Table>();
    if (!player || !table) return;
    const auto& raids = table->RaidDungeons();
    // The player's raid index is matched against the row's difficulty field, not against its
    // position in the list. With no match the trigger index stays 0.
    const auto raid = std::ranges::find(raids, player->PLAY_RAID_INDEX, &XML_GameData_raid_dungeonData::difficulty);
    if (raid != raids.end()) _currentTriggerIndex = raid->trigger_index;
}

void RaidDungeon::OnStart() {
    const Row<XML_Trigger> trigger = FindTrigger(_currentTriggerIndex);
    if (!trigger) return;
    _bossIndex = trigger->boss;
    // SetCurrentStep accepts the null that FindStep gives for a missing step 0, hence the separate
    // test before ShowGates, which reads the step unchecked.
    SetCurrentStep(FindStep(*trigger, 0));
    if (currentStep_) ShowGates();
}

void RaidDungeon::OnDestroy() {
    // Another raid may already have taken over the pointer, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void RaidDungeon::SetCurrentStep(const XML_Step_Info* step) {
    currentStep_ = step;
    // Both lists belong to one step: a leftover quota would keep the new step from finishing, and
    // old monster ids would make fresh kills look like repeats.
    _monsterCount.clear();
    _deadMonster.clear();
    if (!step) return;
    // Actions that name the same kind add up: two entries for one npc with max 3 and 2 ask for 5
    // kills.
    for (const XML_Execute& execute : step->Actions()) _monsterCount[execute.npc] += execute.max;
}

void RaidDungeon::MonsterDead(int charID, int monsterID) {
    // Every member who saw the kill reports it.
    if (Contains(_deadMonster, monsterID)) return;
    // A kind outside the quota is logged and not remembered. This also applies to the boss, whose
    // kill ends the step only if the step lists its kind.
    const auto count = _monsterCount.find(charID);
    if (count == _monsterCount.end()) {
        LogInfo("RAID Find Not Monster {}", charID);
        return;
    }
    _deadMonster.push_back(monsterID);
    // Kinds are erased once met, so an empty map means that the whole quota is done.
    if (--count->second <= 0) _monsterCount.erase(count);
    // The boss's death ends the step even with others still owed: with a quota of two of kind 5
    // and one boss, killing the boss alone is enough.
    if (!_monsterCount.empty() && charID != _bossIndex) return;

    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> own = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
    // Every client counts, but only the leader's sends, so the server gets one request instead of
    // one per member. The local step stays as it is until OnRecvTriggerExecute runs.
    if (player && own && currentStep_ && player->PARTY_LEADER_ID == own->nOID) {
        Network_Send::instance->C2G_Trigger_Execute(_currentTriggerIndex, currentStep_->step + 1);
    }
}

void RaidDungeon::OnRecvTriggerExecute(int index, int step) {
    // Finishing a step opens the door that the finished step names.
    if (currentStep_ && currentStep_->door > 0) OpenDoor(currentStep_->door - 1);
    // A step that the trigger lacks leaves currentStep_ null and the quota empty, so later kills
    // no longer request anything.
    if (const Row<XML_Trigger> trigger = FindTrigger(index)) SetCurrentStep(FindStep(*trigger, step));
}

void RaidDungeon::OpenDoor(int doorNum) {
    StartRoutine(RunOpenDoor(doorNum));
}

// The number comes from the table or a scene event, which may name more doors than the scene has.
Ref<Node> RaidDungeon::DoorAt(int doorNum) const {
    if (doorNum >= 0 && doorNum < static_cast<int>(Doors.size()) && Doors[doorNum]) return Doors[doorNum];
    LogWarning("RAID has no door {} of {}", doorNum + 1, Doors.size());
    return nullptr;
}

Routine RaidDungeon::RunOpenDoor(int doorNum) {
    const Ref<Node> door = DoorAt(doorNum);
    if (!door) co_return;
    LogDebug("RAID OPEN DOOR {}/{}", doorNum, Doors.size());
    for (const Ref<PositionTween>& tween : door->GetAllInTree<PositionTween>(Node::Search::All)) tween->PlayForward();
    co_await Seconds(kDoorOpenSeconds);
    // The door may have been destroyed during the wait, so it is tested again. The obstacle goes
    // last, which keeps paths closed while the door is still moving.
    if (door) {
        if (const auto obstacle = door->GetInTree<NavObstacle>(Node::Search::All)) obstacle->SetEnabled(false);
    }
}

Routine RaidDungeon::RunCloseDoor(int doorNum) {
    const Ref<Node> door = DoorAt(doorNum);
    if (!door) co_return;
    if (const auto obstacle = door->GetInTree<NavObstacle>(Node::Search::All)) obstacle->SetEnabled(true);
    for (const Ref<PositionTween>& tween : door->GetAllInTree<PositionTween>(Node::Search::All)) tween->PlayReverse();
    co_return;
}

// Needs a current step. The gate whose number equals the step's door gets its portal enabled and
// its children shown, and the others are shut: door 2 opens entry 1, and door 0 opens none.
void RaidDungeon::ShowGates() {
    for (size_t i = 0; i < Gates.size(); ++i) {
        const Ref<Node>& gate = Gates[i];
        if (!gate) continue;
        const bool open = currentStep_->door == static_cast<int>(i) + 1;
        for (Component* component : gate->Components()) {
            if (component->Description().Name() == kPortal) component->SetEnabled(open);
        }
        for (const Ref<Node>& child : gate->ChildList()) child->SetActive(open);
    }
}

void TriggerInfo::Describe(Type<TriggerInfo>& type) {
    type.Field("DoorNum", &TriggerInfo::DoorNum);
}

namespace {

// The collider may sit on a child of the character, so the search climbs to the animator. Null
// when the collider has no character above it or the character is not a player.
Shared<PlayerData> PlayerOf(Collider& collider) {
    const Ref<CharAnimator> controller = collider.GetNode().GetInParents<CharAnimator>();
    const Shared<ObjectData> object = controller ? controller->objData : nullptr;
    return object ? object->playerData() : nullptr;
}

}  // namespace

void TriggerInfo::OnVolumeEnter(Collider& other) {
    if (const Shared<PlayerData> player = PlayerOf(other)) {
        // A player is listed once however many colliders enter, so that one erase is enough to
        // remove the id.
        if (!Contains(inBoundPlayerList, player->nPID)) inBoundPlayerList.push_back(player->nPID);
    }
    const Shared<PlayerData> own = LocalPlayer();
    if (!own || !RaidDungeon::instance) return;
    // Party members are compared by player id; a party list without entries passes at once.
    const bool everyoneIn = std::ranges::all_of(
        own->List_PartyMembers, [&](const auto& member) { return Contains(inBoundPlayerList, member->Member_PID); });
    if (everyoneIn) RaidDungeon::instance->CloseDoor(DoorNum - 1);
}

void TriggerInfo::OnVolumeLeave(Collider& other) {
    if (const Shared<PlayerData> player = PlayerOf(other)) std::erase(inBoundPlayerList, player->nPID);
}

void TriggerSendMSG::Describe(Type<TriggerSendMSG>& type) {
    type.Field("msg", &TriggerSendMSG::msg);
}

}  // namespace halcyra
