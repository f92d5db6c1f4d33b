/*
 * Chains the waves found under the manager's node and tracks when all of them are done. Each wave
 * runs its own clock, shows its monsters when the clock reaches the start time, and on its last
 * death pushes the next wave's clock forward. Deaths enter through the manager, which passes them
 * to every wave. Nothing advances until isStart is set.
 */
#include "modes/dungeons/single_game_manager.h"

#include <algorithm>

#include "app/loading/ui_notice.h"
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "engine/physics/collider.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(SingleGameManager);
HALCYRA_COMPONENT(WaveSystem);
HALCYRA_COMPONENT(WaveTrigger);

void SingleGameManager::Describe(Type<SingleGameManager>& type) {
    type.Field("dungeonType", &SingleGameManager::dungeonType);
}

void SingleGameManager::SingleModeDeadObject(const Ref<Node>& object) {
    for (const Ref<WaveSystem>& wave : waveSystems) {
        if (wave) wave->SingleModeDeadObject(object);
    }
    // Counts every reported death, including monsters that belong to no wave.
    ++killCount;
}

// --- Hooks ---

void SingleGameManager::OnCreate() {
    instance = this;
}

// The waves follow each other in the order of their start times.
void SingleGameManager::OnStart() {
    waveSystems = GetNode().GetAllInTree<WaveSystem>(Node::Search::All);
    // Sorting a copy leaves waveSystems in tree order. Start times 20, 0 and 10 are linked as 0 to
    // 10 to 20, and equal times keep their tree order.
    std::vector<Ref<WaveSystem>> sorted = waveSystems;
    std::ranges::stable_sort(sorted, {}, [](const Ref<WaveSystem>& wave) { return wave->startTime; });
    // Writing the test as i + 1 avoids the unsigned wrap of size() - 1 on an empty list. The last
    // wave keeps the nextWave it was given in the scene.
    for (size_t i = 0; i + 1 < sorted.size(); ++i) sorted[i]->nextWave = sorted[i + 1];
}

void SingleGameManager::Update() {
    if (waveSystems.empty() || isComplete || !isStart) return;
    playTime += Time::Delta();
    // A wave that has been destroyed counts as complete, or the map could not finish.
    isComplete =
        std::ranges::all_of(waveSystems, [](const Ref<WaveSystem>& wave) { return !wave || wave->isComplete; });
}

void SingleGameManager::OnDestroy() {
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (!menu) return;
    // These entries go in before a screen opens, so they are in the list under the dungeon's own
    // screen. The equipment dungeon empties the list again.
    menu->uiTypeList.push_back(UI_TYPE::MENU);
    menu->uiTypeList.push_back(UI_TYPE::TRAINING);
    switch (dungeonType) {
        case DUNGEON_TYPE::E_GOLD: menu->OpenMenu(UI_TYPE::GOLDDUNGEON); break;
        case DUNGEON_TYPE::E_EXP: menu->OpenMenu(UI_TYPE::EXPDUNGEON); break;
        case DUNGEON_TYPE::E_DAY: menu->OpenMenu(UI_TYPE::DAYDUNGEON); break;
        case DUNGEON_TYPE::E_EQUIP: menu->uiTypeList.clear(); break;
        case DUNGEON_TYPE::E_NONE: break;
    }
}

// --- One wave ---

void WaveSystem::Describe(Type<WaveSystem>& type) {
    type.Field("startTime", &WaveSystem::startTime);
    type.Field("nextWave", &WaveSystem::nextWave).Optional();
    type.Method("waveStart", &WaveSystem::waveStart);
}

void WaveSystem::SingleModeDeadObject(const Ref<Node>& object) {
    for (Ref<MonsterAI>& monster : Monsters) {
        if (!monster || &monster->GetNode() != object.Get()) continue;
        // Emptying the entry stops a second report from counting twice, while the list keeps its
        // size for the comparison with deadCount_ in Update.
        monster = nullptr;
        ++deadCount_;
    }
}

void WaveSystem::OnCreate() {
    Monsters = GetNode().GetAllInTree<MonsterAI>(Node::Search::All);
    for (const Ref<MonsterAI>& monster : Monsters) monster->GetNode().SetActive(false);
}

void WaveSystem::Update() {
    if (!SingleGameManager::instance || !SingleGameManager::instance->isStart) return;
    playingTime_ += Time::Delta();
    if (!play) {
        // While it waits the wave only runs its clock. The frame that shows the monsters returns
        // early, so completion is first tested one frame later; a wave without monsters completes
        // then.
        if (playingTime_ < startTime) return;
        play = true;
        for (const Ref<MonsterAI>& monster : Monsters) {
            if (monster) monster->GetNode().SetActive(true);
        }
        if (UINotice::instance) UINotice::instance->SetNoticeText("Wave Start");
        return;
    }
    if (isComplete || deadCount_ < static_cast<int>(Monsters.size())) return;
    // Brings the next wave forward: if it is due at 60 seconds and this one is cleared at 35, its
    // clock jumps to 60 and it starts in its next update. If it already plays, the jump changes
    // nothing.
    if (nextWave) nextWave->playingTime_ = nextWave->startTime;
    isComplete = true;
}

// --- Trigger ---

void WaveTrigger::Describe(Type<WaveTrigger>& /*type*/) {}

void WaveTrigger::OnShow() {
    for (Node* child : GetNode().Children()) child->SetActive(false);
}

void WaveTrigger::OnVolumeEnter(Collider& other) {
    const Ref<CharAnimator> character = other.GetNode().Get<CharAnimator>();
    if (!character || !ObjectManager::instance || !character->playerData) return;
    // Other players' characters also enter the volume, so the character's data must be the local
    // player's own.
    if (character->playerData != ObjectManager::instance->playerData) return;
    for (Node* child : GetNode().Children()) child->SetActive(true);
}

}  // namespace halcyra
