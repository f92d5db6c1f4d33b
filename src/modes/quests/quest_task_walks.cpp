// How auto-play takes the character to a task's target, and what it does there.
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/timeline/timeline.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_tasks.h"
#include "ui/shell/ui_game_menu.h"
#include "world/cut_scene.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// A kill task whose row names no map fights where the player stands.
constexpr int kNoMap = -1;
constexpr int kAnyArea = 0;
// "{0}레벨부터 이용할 수 있습니다.", the words of the window manager's level gates.
constexpr int kLevelGateText = 10001;

// Where a dungeon's run is chosen, by the number that its mode reports when it is cleared: its hub, whose level gate
// says when the player is too low, and its entry screen.
struct DungeonScreens {
    int dungeon;
    UI_TYPE hub;
    UI_TYPE entry;
};
constexpr DungeonScreens kDungeonScreens[] = {
    {3, UI_TYPE::TRAINING, UI_TYPE::GOLDDUNGEON},    {5, UI_TYPE::TRAINING, UI_TYPE::EXPDUNGEON},
    {6, UI_TYPE::TRAINING, UI_TYPE::DAYDUNGEON},     {13, UI_TYPE::TRAINING, UI_TYPE::EQUIPDUNGEON},
    {8, UI_TYPE::CHALLENGE, UI_TYPE::INFINITYTOWER}, {9, UI_TYPE::CHALLENGE, UI_TYPE::FREEFIGHTTOWER},
    {11, UI_TYPE::CHALLENGE, UI_TYPE::ELITEDUNGEON}, {12, UI_TYPE::CHALLENGE, UI_TYPE::SHADOWDUNGEON},
    {10, UI_TYPE::BATTLE, UI_TYPE::BATTLE},
};

// Nothing walks to an item: its step opens the bag, where the item is worn.
void OpenBag() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::INVENTORY);
}

void AimGuide(Vec3 position) {
    if (PathFinder::instance) PathFinder::instance->SetTarget(position);
}

void ClearGuide() {
    if (PathFinder::instance) PathFinder::instance->Clear();
}

// Toward the monsters on their map, else toward the way out to it.
void AimAtMonsters(const QuestTaskBase::TaskRow& row) {
    const Ref<CharAnimator> player = QuestPlayer();
    const Shared<PlayerData> record = LocalPlayer();
    if (!player || !record) return;
    Vec3 position;
    const bool found = record->nMapID() == row.map_id
                           ? player->GetNpcPos(row.map_id, row.monster, position, row.area_num)
                           : player->GetTeleportPos(row.map_id, position);
    if (found) AimGuide(position);
}

// Toward the way out to the NPC's map, else toward the NPC.
void AimAtNpc(const QuestTaskBase::TaskRow& row, int areaNum) {
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) return;
    Vec3 position;
    if (player->GetTeleportPos(row.map_id, position) || player->GetNpcPos(row.map_id, row.npc, position, areaNum)) {
        AimGuide(position);
    }
}

// The walk's start; false when it cannot start.
bool BeginWalk(int npc, int mapID, int areaNum) {
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) return false;
    player->SetAutoAttack(false);
    return player->MoveNPC(npc, mapID, areaNum);
}

// Keeps the task known to map loads until the character arrives.
Routine WalkUntilArrival(Shared<QuestTaskBase> task) {
    QuestManager::instance->runningPlayerTask = task;
    co_await Until([] {
        const Ref<CharAnimator> player = QuestPlayer();
        return !player || player->IsArriveAtTarget;
    });
    QuestManager::instance->runningPlayerTask = nullptr;
}

bool HasArrived() {
    const Ref<CharAnimator> player = QuestPlayer();
    return player && player->IsArriveAtTarget;
}

void FightHere() {
    if (const Ref<CharAnimator> player = QuestPlayer()) player->SetAutoAttack(true);
}

// Walks to the monsters and fights them.
Routine HuntMonsters(Shared<QuestTaskBase> task) {
    const QuestTaskBase::TaskRow row = *task->taskInfo;
    const bool started = row.map_id != kNoMap && BeginWalk(row.monster, row.map_id, row.area_num);
    if (!started) {
        if (HasArrived()) FightHere();
        co_return;
    }
    co_await WalkUntilArrival(task);
    FightHere();
}

}  // namespace

// --- Kill ---

void QuestTaskKill::OnStart() {
    if (taskInfo) AimAtMonsters(*taskInfo);
}

void QuestTaskKill::OnFinish() {
    ClearGuide();
}

Routine QuestTaskKill::RunTask() {
    co_await HuntMonsters(shared_from_this());
}

// --- Item gain ---

void QuestTaskItemGain::OnStart() {
    if (taskInfo) AimAtMonsters(*taskInfo);
}

void QuestTaskItemGain::OnFinish() {
    ClearGuide();
}

Routine QuestTaskItemGain::RunTask() {
    co_await HuntMonsters(shared_from_this());
}

// --- Talk ---

void QuestTaskTalk::OnStart() {
    if (taskInfo) AimAtNpc(*taskInfo, taskInfo->area_num);
}

void QuestTaskTalk::OnFinish() {
    ClearGuide();
}

void QuestTaskTalk::StopTask() {
    ShowQuestHud(true);
}

Routine QuestTaskTalk::RunTask() {
    const TaskRow row = *taskInfo;
    if (!BeginWalk(row.npc, row.map_id, row.area_num)) co_return;
    co_await WalkUntilArrival(shared_from_this());
    co_await PlayTalkScene();
}

// A scene that cannot be found, or that has no timeline, is passed over so that the quest goes on.
Routine QuestTaskTalk::PlayTalkScene() {
    const TaskRow row = *taskInfo;
    if (!row.scene.empty()) {
        CutScene scene;
        co_await scene.Load({.bundle = row.bundle, .scene = row.scene});
        if (scene.FindDirector()) {
            ShowQuestHud(false);
            co_await scene.WaitUntilPlayed();
            scene.Unload();
            ShowQuestHud(true);
        }
    }
    SetCurValue(MaxValue());
}

// --- Delivery ---

void QuestTaskDelivery::OnStart() {
    if (taskInfo) AimAtNpc(*taskInfo, kAnyArea);
}

void QuestTaskDelivery::OnFinish() {
    ClearGuide();
}

Routine QuestTaskDelivery::RunTask() {
    const TaskRow row = *taskInfo;
    if (!BeginWalk(row.npc, row.map_id, kAnyArea)) co_return;
    co_await WalkUntilArrival(shared_from_this());
    isCollect = false;
    if (const Ref<CharAnimator> player = QuestPlayer()) player->CollectItem(-1);
    co_await Until([this] { return isCollect; });
    if (!isCreate) {
        isCreate = true;
        co_await QuestManager::instance->StartRoutine(RunMoviePlay());
    }
    SetCurValue(MaxValue());
}

// --- Item from an NPC ---

void QuestNpcItemGain::OnStart() {
    if (taskInfo) AimAtNpc(*taskInfo, kAnyArea);
}

void QuestNpcItemGain::OnFinish() {
    ClearGuide();
}

Routine QuestNpcItemGain::RunTask() {
    const TaskRow row = *taskInfo;
    if (!BeginWalk(row.npc, row.map_id, kAnyArea)) co_return;
    co_await WalkUntilArrival(shared_from_this());
    if (const Ref<CharAnimator> player = QuestPlayer()) player->CollectItem(-1);
}

// --- Item equip ---

Routine QuestTaskItemEquip::RunTask() {
    if (!complete) OpenBag();
    co_return;
}

// --- Dungeon clear ---

// No walk leads into a dungeon: the row opens the screen where its run is chosen, and the hub's level gate tells a
// player who is too low when it opens.
Routine QuestTaskDungeonClear::RunTask() {
    const auto* screens = std::ranges::find(kDungeonScreens, _type, &DungeonScreens::dungeon);
    if (complete || screens == std::end(kDungeonScreens) || !UIGameMenu::instance) co_return;
    if (!UIGameMenu::instance->OpenMenu(screens->hub) || screens->entry == screens->hub) co_return;
    UIGameMenu::instance->OpenMenu(screens->entry);
}

// --- Level ---

// Nothing leads to a level; the row says which one the quest waits for.
Routine QuestTaskLevelUP::RunTask() {
    if (!complete && taskInfo) CommonUtil::OpenWarningMsg(kLevelGateText, MaxValue(), false);
    co_return;
}

}  // namespace halcyra
