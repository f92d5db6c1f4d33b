// Playing a quest by itself: its accept and complete directions, its tasks, and the collect motion.
#include "app/halcyra_manager.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/records/connect_reward_data.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "modes/quests/world_tasks.h"
#include "net/network_send.h"
#include "net/protocol/object_codes.h"
#include "ui/shell/ui_game_menu.h"
#include "world/loot/collect_item_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kQuestRoutine = "QuestRoutine";
constexpr const char* kTaskRoutine = "QuestTaskRoutine";
constexpr const char* kAcceptRoutine = "QuestAcceptRoutine";
constexpr const char* kCompleteRoutine = "QuestCompleteRoutine";
constexpr std::string_view kCollectState = "collect";
constexpr std::string_view kIdleState = "idle";
constexpr float kIdleFade = 0.1F;

void OpenConnectionPopup(const ConnectRewardData& connect) {
    if (connect.isOpenEventPage) {
        UIGameMenu::instance->OpenEventPakage();
    } else {
        UIGameMenu::instance->InvokeOpenReward();
    }
}

}  // namespace

void CharAnimator::RunningQuest(const Shared<QuestData>& quest) {
    if (objData && objData->HasBuffState(BSF_TRANSFORMDEBUFF)) return;
    // Empties all four slots, so a quest, an accept and a complete direction never run side by
    // side.
    StopQuest();
    // The slot is filled before the routine starts because PlayQuest empties it at its end. In the
    // other order, a quest that finished at once would stay in the slot.
    runQuest = quest;
    StartRoutine(kQuestRoutine, PlayQuest(quest));
}

// Replaces the running task but leaves runQuest alone, so a quest can start its tasks one after
// another without ending itself. The task must not be null.
void CharAnimator::RunningQuestTask(const Shared<QuestTaskBase>& task) {
    if (const Shared<QuestTaskDestroy> destroy = task.As<QuestTaskDestroy>()) {
        const Shared<PlayerData> player = LocalPlayer();
        if (player && destroy->taskInfo && player->nMapID() == destroy->taskInfo->move_map) {
            // The stage is already under way; starting it again would make its monsters twice.
            if (destroy->isCreateNPC) return;
            // The player is already on the stage's map and the stage has not been set up, so the
            // objects present are cleared before the task starts.
            ObjectManager::instance->RemoveObjectAll();
        }
    }
    if (runQuestTask) {
        // The task is told to stop while its routine still exists; the slot is emptied last, as
        // the call goes through it.
        runQuestTask->StopTask();
        StopRoutine(kTaskRoutine);
        runQuestTask = nullptr;
    }
    runQuestTask = task;
    task->OnStart();
    StartRoutine(kTaskRoutine, PlayQuestTask(task));
}

void CharAnimator::RunningQuestAccept(const Shared<QuestData>& quest) {
    StopQuest();
    runQuestAccept = quest;
    StartRoutine(kAcceptRoutine, PlayQuestAccept(quest));
}

void CharAnimator::RunningQuestComplete(const Shared<QuestData>& quest) {
    StopQuest();
    runQuestComplete = quest;
    StartRoutine(kCompleteRoutine, PlayQuestComplete(quest));
}

// Each slot is handled only if it is filled, so calling this with nothing running does nothing.
// The task goes before the quest that may have started it.
void CharAnimator::StopQuest() {
    if (runQuestTask) {
        runQuestTask->StopTask();
        StopRoutine(kTaskRoutine);
        runQuestTask = nullptr;
    }
    if (runQuest) {
        // PlayQuest makes the same call at its end, which a stopped routine never reaches.
        QuestManager::instance->startQuest(nullptr);
        StopRoutine(kQuestRoutine);
        runQuest = nullptr;
    }
    if (runQuestAccept) {
        StopRoutine(kAcceptRoutine);
        runQuestAccept = nullptr;
        // The direction was cut short and cannot finish its own work, so the quest HUD is turned
        // back on here.
        ShowQuestHud(true);
    }
    if (runQuestComplete) {
        StopRoutine(kCompleteRoutine);
        runQuestComplete = nullptr;
        ShowQuestHud(true);
    }
}

// --- The routines that hold the slots ---

Routine CharAnimator::PlayQuest(Shared<QuestData> quest) {
    co_await quest->RunQuest();
    runQuest = nullptr;
    QuestManager::instance->startQuest(nullptr);
}

Routine CharAnimator::PlayQuestTask(Shared<QuestTaskBase> task) {
    co_await task->RunTask();
    // Another task may have taken the slot while this one ran. Emptying it without the comparison
    // would lose the newcomer, and StopQuest could no longer stop it.
    if (runQuestTask == task) runQuestTask = nullptr;
}

Routine CharAnimator::PlayQuestAccept(Shared<QuestData> quest) {
    co_await quest->RunAccept();
    runQuestAccept = nullptr;
    // Reached only when the direction has played to its end; an accept that StopQuest cuts off
    // opens no popup.
    OpenFirstEntryPopup();
}

Routine CharAnimator::PlayQuestComplete(Shared<QuestData> quest) {
    co_await quest->RunComplete();
    runQuestComplete = nullptr;
}

// A new character's first accepted quest opens the connection reward, once.
void CharAnimator::OpenFirstEntryPopup() {
    if (!UIGameMenu::instance || !HalcyraManager::instance) return;
    const Ref<ConnectRewardData> connect = ConnectRewardData::instance;
    if (HalcyraManager::instance->isFirstConnect) {
        // The flag is used up even when there is no reward data. If the data exists at a later
        // accept and isCharacterConnect is still false, the second branch opens the popup then.
        // Once isCharacterConnect is set, that branch stays shut.
        HalcyraManager::instance->isFirstConnect = false;
        if (!connect) return;
        connect->isOpenConnectReward = true;
        connect->isCharacterConnect = true;
        OpenConnectionPopup(*connect);
    } else if (connect && !connect->isCharacterConnect) {
        connect->isCharacterConnect = true;
        OpenConnectionPopup(*connect);
    }
}

// --- Collecting ---

void CharAnimator::CollectItem(int itemIndex) {
    // StopSkill may send the character to idle, so it has to come before the collect state is
    // played.
    StopSkill();
    _collectItem = itemIndex;
    // Only the player's own character reports to the server; for others this just plays the
    // motion.
    if (objData && objData->IsLocalPlayer()) {
        const Vec3 at = GetNode().Position();
        Network_Send::instance->C2G_PcMove_Stop_Packet(at.x, at.y, at.z, ToEuler(GetNode().Rotation()).y,
                                                       MF_COLLECT_START);
    }
    if (animator) animator->Play(kCollectState);
}

// Ends what CollectItem began. The motion fades out for any character, while the packet, the quest
// and the item concern the local player alone.
void CharAnimator::CollectComplete() {
    const bool isOwn = objData && objData->IsLocalPlayer();
    if (isOwn) {
        const Vec3 at = GetNode().Position();
        Network_Send::instance->C2G_PcMove_Stop_Packet(at.x, at.y, at.z, ToEuler(GetNode().Rotation()).y,
                                                       MF_COLLECT_END);
    }
    if (animator) animator->CrossFade(kIdleState, kIdleFade);
    if (!isOwn) return;
    // A negative index stands for collecting without an item slot: the quest manager hears that
    // the motion is over, and no item is hidden.
    if (_collectItem < 0) {
        QuestManager::instance->collectFinish();
        return;
    }
    const Ref<CollectItemManager> items = CollectItemManager::isInstance;
    // A missing manager, an index outside the array and an empty slot all end here, and the quest
    // is told nothing.
    if (!items || !InRange(items->arrItems, _collectItem) || !items->arrItems[static_cast<size_t>(_collectItem)]) {
        LogWarning("There is no collectible in slot {}", _collectItem);
        return;
    }
    const Ref<Node> item = items->arrItems[static_cast<size_t>(_collectItem)];
    const Ref<halcyra::CollectItem> collectible = item->Get<halcyra::CollectItem>();
    // The node is switched off, not removed, so its slot stays filled. One without a CollectItem
    // component vanishes but counts for no quest.
    item->SetActive(false);
    if (collectible) QuestManager::instance->itemCollect(collectible->itemNum);
}

// Only on the stage map itself: on the way to the stage's NPC the stick must still take over.
bool CharAnimator::AwaitsQuestMonster() const {
    // True only until the stage is created: with move_map 12, a player on map 12 waits, while one
    // on map 11 does not. Any other kind of task gives false.
    const Shared<QuestTaskDestroy> destroy = runQuestTask.As<QuestTaskDestroy>();
    const Shared<PlayerData> player = LocalPlayer();
    return destroy && !destroy->isCreateNPC && player && destroy->taskInfo &&
           player->nMapID() == destroy->taskInfo->move_map;
}

// --- Walks that belong to no quest ---

void CharAnimator::MoveNpcTask(int npcNum, int mapID) {
    // The task is built from a row filled in by hand and handed to the quest manager, which
    // decides when it runs. A row that CreateTask turns down adds nothing.
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::npc_talk;
    row.map_id = mapID;
    row.npc = npcNum;
    if (const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row)) QuestManager::instance->AddTask(task);
}

void CharAnimator::MovePosTask(Vec3 pos, int mapID) {
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::pc_movepos;
    row.map_id = mapID;
    row.pos_x = pos.x;
    row.pos_y = pos.y;
    row.pos_z = pos.z;
    if (const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row)) QuestManager::instance->AddTask(task);
}

void CharAnimator::MoveMapTask(int mapID) {
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::pc_movement;
    row.map_id = mapID;
    if (const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row)) QuestManager::instance->AddTask(task);
}

}  // namespace halcyra
