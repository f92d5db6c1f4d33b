// The task kinds that act on the world: the destroy stage, collecting, and reaching another map or a place.
#include "modes/quests/world_tasks.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/scene/game_time.h"
#include "engine/timeline/timeline.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_destroy_quest_result.h"
#include "ui/screens/progress/ui_quest_message_box.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/cut_scene.h"
#include "world/loot/collect_item_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// A move-position row with this map means the map that the player is on.
constexpr int kCurrentMap = -1;
constexpr float kReachedByHand = 1;
constexpr float kStageMonsterSight = 1000;
// How long a monster may take to appear before the log says so.
constexpr double kSlowSpawnSeconds = 60;

// Gives 0 without a local player, so a comparison with a row's map then fails unless that row
// itself says 0.
int CurrentMap() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->nMapID() : 0;
}

void AimGuide(Vec3 position) {
    if (PathFinder::instance) PathFinder::instance->SetTarget(position);
}

void ClearGuide() {
    if (PathFinder::instance) PathFinder::instance->Clear();
}

// Empty both when there is no player and when GetTeleportPos finds nothing; callers read either as
// having no exit to aim at.
std::optional<Vec3> ExitToward(int mapID) {
    const Ref<CharAnimator> player = QuestPlayer();
    Vec3 position;
    if (player && player->GetTeleportPos(mapID, position)) return position;
    return std::nullopt;
}

void SetAutoBattle(bool isOn) {
    if (const Ref<CharAnimator> player = QuestPlayer()) player->SetAutoAttack(isOn);
}

// Keeps the task known to map loads while the character walks.
Routine WalkUntilArrival(Shared<QuestTaskBase> task) {
    QuestManager::instance->runningPlayerTask = task;
    // The player is looked up again at each check instead of being held across the wait. A missing
    // player ends the wait as well, so that the routine does not hang.
    co_await Until([] {
        const Ref<CharAnimator> player = QuestPlayer();
        return !player || player->IsArriveAtTarget;
    });
}

// Clears the entry only while it still names this task, so a task that registered its own walk in
// the meantime keeps it.
void ForgetWalk(const QuestTaskBase* task) {
    if (QuestManager::instance->runningPlayerTask.Get() == task) QuestManager::instance->runningPlayerTask = nullptr;
}

std::string Progress(int current, int maximum) {
    return Format("{0:D}/{1:D}", current, maximum);
}

// Null without a game menu to hang the screen on, so callers test the node before they use it.
Ref<Node> OpenUnderMenu(UI_TYPE type) {
    if (!UIGameMenu::instance) return nullptr;
    return UIObjectPool::instance->OpenUI(type, UIGameMenu::instance->goMenuRoot);
}

}  // namespace

// --- Destroy stage ---

void QuestTaskDestroy::OnStart() {
    isFinish = false;
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) return;
    Vec3 position;
    // On another map the guide leads to the exit toward the task's map, on the right map to the
    // NPC. When neither position is found, the guide keeps its earlier goal.
    if (CurrentMap() != taskInfo->map_id) {
        if (player->GetTeleportPos(taskInfo->map_id, position)) AimGuide(position);
    } else if (player->GetNpcPos(taskInfo->map_id, taskInfo->npc, position)) {
        AimGuide(position);
    }
}

bool QuestTaskDestroy::NpcKill(int npcID) {
    if (complete || npcID != _type) return false;
    return AddBoosted();
}

// Only once for each stage, and only on the stage map, which runs in single mode.
void QuestTaskDestroy::OnFinish() {
    // isCreateNPC turns true only at the end of SetUpStage. A count that fills earlier is
    // therefore passed over here, and SetUpStage calls again once the stage stands.
    if (!isCreateNPC || isFinish || !Network_Send::instance->singleMode()) return;
    isCreateNPC = false;
    isFinish = true;
    if (const Ref<Node> screen = OpenUnderMenu(UI_TYPE::DESTROYQUESTRESULT)) {
        if (const Ref<UIDestroyQuestResult> result = screen->Get<UIDestroyQuestResult>()) {
            result->OpenResult(*taskInfo, quest.Lock());
        }
    }
    if (QuestManager::instance->questArea) QuestManager::instance->questArea->SetActive(false);
}

std::string QuestTaskDestroy::toString() const {
    return Progress(CurValue(), MaxValue());
}

// Does one of two things in a run. Away from the stage map it walks to the NPC, puts the question
// and asks for the teleport, then ends; on the stage map it sets the stage up. After the teleport,
// the set-up is started by MoveMap or by another run.
Routine QuestTaskDestroy::RunTask() {
    const TaskRow row = *taskInfo;
    // Holds the task alive across the waits below, after which its members are used again.
    const Shared<QuestTaskBase> self = shared_from_this();
    SetAutoBattle(false);
    if (CurrentMap() != row.move_map) {
        // Must be false before the teleport, because MoveMap sets up a stage only while it is.
        isCreateNPC = false;
        const Ref<CharAnimator> player = QuestPlayer();
        const bool isWalking = player && player->MoveNPC(row.npc, row.map_id, 0);
        // When no walk can start, the question is put at once; the arrival test further down still
        // decides about the teleport.
        if (isWalking) {
            co_await WalkUntilArrival(self);
            ForgetWalk(this);
        }

        const Ref<Node> box = OpenUnderMenu(UI_TYPE::QUESTMSG);
        const Ref<UIQuestMessageBox> question = box ? box->Get<UIQuestMessageBox>() : nullptr;
        // Without a box the wait ends immediately and the routine leaves without teleporting.
        co_await Until([question] { return !question || question->isClickOk; });
        if (!question) co_return;
        question->GetNode().SetActive(false);

        const Ref<CharAnimator> walker = QuestPlayer();
        const Shared<QuestData> owner = quest.Lock();
        // Looked up and tested afresh: the walk's wait also ends when the player is gone, and the
        // player may have moved while the question stood open.
        if (walker && walker->IsArriveAtTarget && owner) {
            const Vec3 at = walker->GetNode().Position();
            Network_Send::instance->C2G_Teleport_Quest(row.move_map, at, owner->questNum(), owner->step());
            if (UITimeCounter::instance) UITimeCounter::instance->StartQuestCount(self);
        }
        co_return;
    }
    // The same guard as in MoveMap. Both can start the set-up, and settingUp_ lets only the first
    // of them do so, which keeps the monsters from being made twice.
    if (!isCreateNPC && !settingUp_) {
        settingUp_ = QuestManager::instance->StartRoutine(SetUpStage(row));
        co_await Until([this] { return isCreateNPC; });
    }
}

bool QuestTaskDestroy::MoveMap(int mapID) {
    if (mapID == taskInfo->move_map && !isCreateNPC && !settingUp_ && !complete) {
        settingUp_ = QuestManager::instance->StartRoutine(SetUpStage(*taskInfo));
    }
    // Entering the stage map is no progress in itself, as only kills count, so this reports false
    // even when it starts the set-up.
    return false;
}

// On the manager, which outlives the map load that it waits for.
Routine QuestTaskDestroy::SetUpStage(TaskRow row) {
    const Shared<QuestTaskBase> self = shared_from_this();
    // The map number has to match and the world has to be entered; either one alone does not end
    // the wait.
    co_await Until([map = row.move_map] {
        return CurrentMap() == map && HalcyraManager::instance && HalcyraManager::instance->IsInWorld();
    });
    // Reset before the first monster exists, since OnFinish shows no result while this is still
    // true from an earlier stage.
    isFinish = false;
    // A row without a scene gets its monsters spawned from its own columns. A row with a scene
    // plays that instead, and no monsters are spawned here.
    if (row.scene.empty()) {
        co_await SpawnMonsters(row);
    } else {
        co_await LoadStage(row);
    }
    // Reached also when LoadStage gives up early, so the wait in RunTask ends in every case. It
    // has to come before the call to OnFinish, which does nothing while this is false.
    isCreateNPC = true;
    SetAutoBattle(true);
    settingUp_ = nullptr;
    // A count that filled while the stage was being made (one kept from an earlier try, or boosted kills) ends the
    // stage now, as its last kill would have.
    if (complete) OnFinish();
}

// One after another, each with its own brain once its body is there.
Routine QuestTaskDestroy::SpawnMonsters(TaskRow row) {
    const Vec3 place{row.pos_x, row.pos_y, row.pos_z};
    for (int i = 0; i < row.monster_count; ++i) {
        Shared<ObjectData> monster;
        double waited = 0;
        // Tries again every frame until the object exists. The time limit does not give up: at 60
        // seconds it logs, sets the count back to 0 and goes on, so a further line comes after
        // another 60.
        for (;;) {
            monster =
                ObjectManager::instance->CreateDummyMonster(ObjectManager::instance->GetUID(), row.monster, place);
            if (monster) break;
            waited += Time::RealDelta();
            if (waited >= kSlowSpawnSeconds) {
                LogInfo("CreateDummyMonster Time Over == {}", waited);
                waited = 0;
            }
            co_await NextFrame();
        }
        waited = 0;
        // The object can exist before its body has loaded, so this second wait, with a count of
        // its own, precedes any use of the body.
        while (!monster->isLoadingComplete) {
            waited += Time::RealDelta();
            if (waited >= kSlowSpawnSeconds) {
                LogInfo("Loading Time Over == {}", waited);
                waited = 0;
            }
            co_await NextFrame();
        }
        // Loading can end without a body; that monster is skipped and the rest are still made.
        if (!monster->gameObject) continue;
        const Ref<MonsterAI> brain = monster->gameObject->GetOrAdd<MonsterAI>();
        brain->objectData = monster;
        brain->npcID = row.monster;
        brain->moveSpeed = monster->runSpeed;
        brain->sightRange = kStageMonsterSight;
        // Switched on last, when the brain already has its object, number, speed and sight.
        brain->SetEnabled(true);
    }
}

Routine QuestTaskDestroy::LoadStage(TaskRow row) {
    if (UILevelupShow::instance) UILevelupShow::instance->EndShow();
    CutScene stage;
    co_await stage.Load({.bundle = row.bundle, .scene = row.scene});
    // Each early return here leads back to SetUpStage, which opens the stage all the same.
    if (!stage.IsLoaded()) co_return;
    co_await NextFrame();
    const Ref<Timeline> director = stage.FindDirector();
    if (!director) co_return;
    // The parent is moved, not the director, so whatever hangs beside the director moves along. A
    // director at the top of the scene stays where it was authored.
    if (const Ref<Node> parent = director->GetNode().Parent()) parent->SetPosition({row.pos_x, row.pos_y, row.pos_z});
    co_await stage.WaitUntilPlayed();
}

// --- Collecting ---

void QuestTaskCollect::OnStart() {
    // On the item's map the guide leads to the item, elsewhere to the exit toward that map. If
    // nothing is found, it is left alone.
    if (CurrentMap() == taskInfo->map_id) {
        if (const Ref<CollectItemManager> items = CollectItemManager::isInstance) {
            if (const auto found = items->getItemPos(taskInfo->item)) AimGuide(found->position);
        }
    } else if (const auto exit = ExitToward(taskInfo->map_id)) {
        AimGuide(*exit);
    }
}

void QuestTaskCollect::OnFinish() {
    ClearGuide();
    if (QuestManager::instance->questLineObj) QuestManager::instance->questLineObj->SetActive(false);
}

bool QuestTaskCollect::ItemCollect(int itemID) {
    // Hidden before the test, so picking up any item removes the marker, even one that this task
    // does not count.
    if (QuestManager::instance->questLineObj) QuestManager::instance->questLineObj->SetActive(false);
    if (complete || itemID != _type) return false;
    // One pickup counts as one: at 2 of 5 this gives 3, and toString then shows 3/5.
    SetCurValue(CurValue() + 1);
    return true;
}

std::string QuestTaskCollect::toString() const {
    return Progress(CurValue(), MaxValue());
}

Routine QuestTaskCollect::RunTask() {
    const TaskRow row = *taskInfo;
    const Shared<QuestTaskBase> self = shared_from_this();
    SetAutoBattle(false);
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) co_return;
    // The slot is kept through the walk, so that CollectItem at the end gets the one that MoveItem
    // chose.
    const int slot = player->MoveItem(row.item, row.map_id);
    // On another map the walk toward the waypoint goes on by itself.
    if (slot < 0) co_return;
    const Ref<CollectItemManager> items = CollectItemManager::isInstance;
    const Ref<Node> marker = QuestManager::instance->questLineObj;
    // The marker is only a help; without it, or without a known position, the walk goes on
    // unmarked.
    if (marker && items) {
        if (const auto found = items->getItemPos(row.item)) {
            marker->SetPosition(found->position);
            marker->SetActive(true);
        }
    }
    co_await WalkUntilArrival(self);
    ForgetWalk(this);
    // Looked up again, because the wait also ends when the player has disappeared.
    if (const Ref<CharAnimator> collector = QuestPlayer()) collector->CollectItem(slot);
}

// --- Reaching another map ---

void QuestTaskMoveMap::OnStart() {
    if (const auto exit = ExitToward(taskInfo->map_id)) AimGuide(*exit);
}

void QuestTaskMoveMap::OnFinish() {
    ClearGuide();
}

Routine QuestTaskMoveMap::RunTask() {
    const Shared<QuestTaskBase> self = shared_from_this();
    SetAutoBattle(false);
    const auto exit = ExitToward(taskInfo->map_id);
    const Ref<CharAnimator> player = QuestPlayer();
    if (!exit || !player) co_return;
    player->MoveToPos(*exit, CurrentMap());
    // The portal takes the player across; the walk stays known to the map load until the task is done.
    co_await WalkUntilArrival(self);
}

// A row without a scene is done on arrival and reports true. With a scene, the count is filled
// only after the film.
bool QuestTaskMoveMap::MoveMap(int mapID) {
    if (complete || mapID != _type) return false;
    if (taskInfo->scene.empty()) {
        SetCurValue(MaxValue());
        // Ends the registration that RunTask leaves in place after its walk.
        ForgetWalk(this);
        return true;
    }
    // On the manager, so that stopping auto-play does not cut the scene off.
    if (!runningMovie) runningMovie = QuestManager::instance->StartRoutine(RunMovie(*taskInfo));
    // Not finished yet: Arrive fills the count when the film is over. While runningMovie is set, a
    // repeated call starts no second film.
    return false;
}

Routine QuestTaskMoveMap::RunMovie(TaskRow row) {
    ShowQuestHud(false);
    CutScene movie;
    co_await movie.Load({.bundle = row.bundle, .scene = row.scene});
    // A film that fails to load or has no director is passed over. Arrive still runs, so the HUD
    // returns and the task is completed.
    if (movie.IsLoaded()) {
        co_await NextFrame();
        if (movie.FindDirector()) {
            co_await movie.WaitUntilPlayed();
            movie.Unload();
        }
    }
    Arrive();
}

void QuestTaskMoveMap::Arrive() {
    ShowQuestHud(true);
    SetCurValue(MaxValue());
    ForgetWalk(this);
    runningMovie = nullptr;
}

// --- Reaching a place ---

int QuestTaskMovePos::TargetMap() const {
    // With a row of -1 and the player on map 3 this gives 3, and a row of 7 gives 7. For -1 the
    // map test in OnUpdate therefore holds wherever the player is.
    return taskInfo->map_id == kCurrentMap ? CurrentMap() : taskInfo->map_id;
}

void QuestTaskMovePos::OnStart() {
    // The exit comes first; the place itself is the goal whenever no exit is found, which includes
    // having no player.
    if (const auto exit = ExitToward(TargetMap())) {
        AimGuide(*exit);
    } else {
        AimGuide({taskInfo->pos_x, taskInfo->pos_y, taskInfo->pos_z});
    }
}

void QuestTaskMovePos::OnFinish() {
    ClearGuide();
}

// Walking there by hand counts as well, a little closer than the walk stops.
void QuestTaskMovePos::OnUpdate() {
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player || CurrentMap() != TargetMap()) return;
    // Takes the player's own height, so only x and z decide. Being 0.6 off on both gives about
    // 0.85, which is below 1 and counts.
    const Vec3 goal{taskInfo->pos_x, player->GetNode().Position().y, taskInfo->pos_z};
    if (CommonUtil::Distance2D(player->GetNode().Position(), goal) >= kReachedByHand) return;
    player->StopMoveTarget();
    SetCurValue(MaxValue());
    // OnUpdate returns nothing that could report progress, unlike ItemCollect and MoveMap, so the
    // quest is asked to check directly.
    if (const Shared<QuestData> owner = quest.Lock()) owner->CheckTask();
}

Routine QuestTaskMovePos::RunTask() {
    const Shared<QuestTaskBase> self = shared_from_this();
    SetAutoBattle(false);
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) co_return;
    player->MoveToPos({taskInfo->pos_x, taskInfo->pos_y, taskInfo->pos_z}, TargetMap());
    co_await WalkUntilArrival(self);
    ForgetWalk(this);
    // A walk toward the portal is no arrival, so only the place itself ends the task.
    SetCurValue(MaxValue());
}

}  // namespace halcyra
