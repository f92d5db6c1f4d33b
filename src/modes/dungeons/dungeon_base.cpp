/*
 * Runs the life of a dungeon from map load to clean-up. OnStart launches a routine that waits for
 * the map, lets the mode prepare and waits until it is ready. Once the mode has set isGameStart_,
 * Update watches the wave and the clock. Whatever ends the run only sets isGameEnd, and a later
 * Update turns that into a single finish routine. OnDestroy undoes what the run left on the player
 * and the network layer.
 */
#include "modes/dungeons/dungeon_base.h"

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

void DungeonBase::Describe(Type<DungeonBase>& type) {
    type.Method("OnRecvPlayerDead", &DungeonBase::OnRecvPlayerDead);
}

int DungeonBase::realPlayerTime() const {
    // The fraction is cut off: a limit of 180 with 50.5 left gives 129.
    return static_cast<int>(limitTime - playTime);
}

void DungeonBase::CheckGameEnd() {
    isGameEnd = true;
}

void DungeonBase::DungeonFinishEnd() {
    if (!UIGame::instance) return;
    if (const Shared<ObjectData> player = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
        player && player->animator) {
        player->animator->SetActiveAuto(false);
    }
    if (UIGame::instance->autoOn) UIGame::instance->autoOn->SetActive(false);
}

void DungeonBase::OnRecvPlayerDead() {
    if (!isGameEnd && UITimeCounter::instance) UITimeCounter::instance->StopTime();
}

void DungeonBase::DungeonTimeOver() {
    isTimeout = true;
    isGameEnd = true;
    RemoveMonsters();
}

// --- Hooks ---

void DungeonBase::OnCreate() {
    instance = this;
    isSend = false;
    isTimeout = false;
}

void DungeonBase::OnStart() {
    StartRoutine("RunningDungeonStart", RunningDungeonStart());
    Network_Send::instance->SetSingleMode(true);
    if (!ObjectManager::instance) return;
    if (const Shared<ObjectData> player = ObjectManager::instance->playerObject(); player && player->animator)
        player->animator->StopQuest();
}

void DungeonBase::Update() {
    if (!isGameStart_) return;
    if (isGameEnd) {
        // Clearing the start flag makes this branch run once, so the finish routine is not started
        // again in the next frame.
        isGameStart_ = false;
        StartRoutine("RunningDungeonFinish", RunningDungeonFinish());
        return;
    }
    // While a wave loads, the list may be empty, which would otherwise count as a cleared wave.
    if (isGameLoading_) return;
    // The call is virtual, so a mode can answer with another wave instead of ending the run.
    if (!HasLiveMonster()) return CheckGameEnd();
    if (!isReverseCount) {
        playTime += Time::Delta();
    } else if (!isTimeout) {
        playTime -= Time::Delta();
        if (playTime < 0) {
            playTime = 0;
            DungeonTimeOver();
        }
    }
}

void DungeonBase::OnDestroy() {
    RemoveMonsters();
    if (ObjectManager::instance) {
        if (const Shared<ObjectData> player = ObjectManager::instance->playerObject()) player->ClearBuff();
        if (ObjectManager::instance->playerData) ObjectManager::instance->playerData->InitCoolTime();
    }
    Network_Send::instance->C2G_Request_Attribute_Packet();
    Network_Send::instance->SetSingleMode(false);
    if (UITimeCounter::instance) UITimeCounter::instance->CloseCount();
    // A following dungeon may already have registered itself, and its pointer must survive.
    if (instance.Get() == this) instance = nullptr;
}

// --- Routines ---

Routine DungeonBase::RunningDungeonStart() {
    while (HalcyraManager::instance && !HalcyraManager::instance->checkStart()) co_await NextFrame();
    CommonUtil::SendMSG(Messages::SingleDungeonStart);
    // A mode that needs time clears isGameReady_ in this hook and sets it again when done. The
    // flag starts out true, so other modes pass the wait at once.
    DungeonInitStart();
    co_await RunningGameReady();
    DungeonInitEnd();
}

Routine DungeonBase::RunningGameReady() {
    while (!isGameReady_) co_await NextFrame();
}

Routine DungeonBase::RunningDungeonFinish() {
    DungeonFinishStart();
    co_await Seconds(1);
    DungeonFinishEnd();
}

// --- Steps ---

bool DungeonBase::HasLiveMonster() const {
    for (const Shared<ObjectData>& object : monsterList_) {
        if (!object || !object->animator) continue;
        const bool hidden = !object->gameObject || !object->gameObject->ActiveSelf();
        // A dead object counts until its node is hidden or gone, so the run does not end before
        // the body has disappeared.
        if (!(object->isDead() && hidden)) return true;
    }
    return false;
}

void DungeonBase::RemoveMonsters() {
    for (const Shared<ObjectData>& object : monsterList_) {
        if (!ObjectManager::instance) break;
        if (object) ObjectManager::instance->RemoveObject(object->nOID);
    }
    monsterList_.clear();
}

}  // namespace halcyra
