// Playing a quest without the stick: the routines that hold what is being played, and the collect action.
#include "app/halcyra_manager.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/records/connect_reward_data.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "modes/quests/world_tasks.h"
#include "net/network_send.h"
#include "net/protocol/object_codes.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/loot/collect_item_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kQuestRoutine = "RunQuestRoutine";
constexpr const char* kTaskRoutine = "RunQuestTaskRoutine";
constexpr const char* kAcceptRoutine = "RunQuestAcceptRoutine";
constexpr const char* kCompleteRoutine = "RunQuestCompleteRoutine";
constexpr float kIdleFadeSeconds = 0.1f;

void ShowHud() {
    if (UIGame::instance && !UIGame::instance->GetNode().ActiveSelf()) UIGame::instance->SetActive(true);
}

Shared<QuestTaskBase> AdHocTask(const QuestTaskBase::TaskRow& row) {
    return QuestTaskBase::CreateTask(row);
}

}  // namespace

// --- Quest auto-play ---

void CharAnimator::RunningQuest(const Shared<QuestData>& quest) {
    if (objData && objData->HasBuffState(BSF_TRANSFORMDEBUFF)) return;
    StopQuest();
    runQuest = quest;
    StartRoutine(kQuestRoutine, PlayQuest(quest));
}

Routine CharAnimator::PlayQuest(Shared<QuestData> quest) {
    co_await quest->RunQuest();
    runQuest = nullptr;
    QuestManager::instance->startQuest(nullptr);
}

void CharAnimator::RunningQuestTask(const Shared<QuestTaskBase>& task) {
    if (const auto* stage = dynamic_cast<const QuestTaskDestroy*>(task.Get());
        stage && playerData && stage->taskInfo && playerData->nMapID() == stage->taskInfo->move_map) {
        // A stage that is under way goes on; one that is not yet set up starts on an empty map.
        if (stage->isCreateNPC) return;
        ObjectManager::instance->RemoveObjectAll();
    }
    if (runQuestTask) {
        runQuestTask->StopTask();
        StopRoutine(kTaskRoutine);
        runQuestTask = nullptr;
    }
    runQuestTask = task;
    task->OnStart();
    StartRoutine(kTaskRoutine, PlayQuestTask(task));
}

Routine CharAnimator::PlayQuestTask(Shared<QuestTaskBase> task) {
    co_await task->RunTask();
    runQuestTask = nullptr;
}

void CharAnimator::RunningQuestAccept(const Shared<QuestData>& quest) {
    StopQuest();
    runQuestAccept = quest;
    StartRoutine(kAcceptRoutine, PlayQuestAccept(quest));
}

Routine CharAnimator::PlayQuestAccept(Shared<QuestData> quest) {
    co_await quest->RunAccept();
    runQuestAccept = nullptr;
    if (UIGameMenu::instance && HalcyraManager::instance) OpenFirstEntryPopup();
}

// The first accept that a character plays after it enters the world opens the day's reward, once.
void CharAnimator::OpenFirstEntryPopup() {
    const Ref<ConnectRewardData> rewards = ConnectRewardData::instance;
    HalcyraManager& flow = *HalcyraManager::instance;
    if (flow.isFirstConnect) {
        if (rewards) rewards->isOpenConnectReward = rewards->isCharacterConnect = true;
        flow.isFirstConnect = false;
    } else if (rewards && !rewards->isCharacterConnect) {
        rewards->isCharacterConnect = true;
    } else {
        return;
    }
    if (rewards && rewards->isOpenEventPage) {
        UIGameMenu::instance->OpenEventPakage();
    } else {
        UIGameMenu::instance->InvokeOpenReward();
    }
}

void CharAnimator::RunningQuestComplete(const Shared<QuestData>& quest) {
    StopQuest();
    runQuestComplete = quest;
    StartRoutine(kCompleteRoutine, PlayQuestComplete(quest));
}

Routine CharAnimator::PlayQuestComplete(Shared<QuestData> quest) {
    co_await quest->RunComplete();
    runQuestComplete = nullptr;
}

void CharAnimator::StopQuest() {
    if (runQuestTask) {
        runQuestTask->StopTask();
        StopRoutine(kTaskRoutine);
        runQuestTask = nullptr;
    }
    if (runQuest) {
        QuestManager::instance->startQuest(nullptr);
        StopRoutine(kQuestRoutine);
        runQuest = nullptr;
    }
    if (runQuestAccept) {
        StopRoutine(kAcceptRoutine);
        runQuestAccept = nullptr;
        // The accept direction hides the HUD while it plays.
        ShowHud();
    }
    if (runQuestComplete) {
        StopRoutine(kCompleteRoutine);
        runQuestComplete = nullptr;
        ShowHud();
    }
}

// --- Walks that belong to no quest ---

void CharAnimator::MoveNpcTask(int npcNum, int mapID) {
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::npc_talk;
    row.map_id = mapID;
    row.npc = npcNum;
    if (const Shared<QuestTaskBase> task = AdHocTask(row)) QuestManager::instance->AddTask(task);
}

void CharAnimator::MovePosTask(Vec3 pos, int mapID) {
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::pc_movepos;
    row.map_id = mapID;
    row.pos_x = pos.x;
    row.pos_y = pos.y;
    row.pos_z = pos.z;
    if (const Shared<QuestTaskBase> task = AdHocTask(row)) QuestManager::instance->AddTask(task);
}

void CharAnimator::MoveMapTask(int mapID) {
    QuestTaskBase::TaskRow row;
    row.task_type = TXGameTable::E_TASK_TYPE2::pc_movement;
    row.map_id = mapID;
    if (const Shared<QuestTaskBase> task = AdHocTask(row)) QuestManager::instance->AddTask(task);
}

// --- Collecting ---

void CharAnimator::CollectItem(int itemIndex) {
    StopSkill();
    _collectItem = itemIndex;
    if (IsLocalPlayer()) {
        const Vec3 position = GetNode().Position();
        Network_Send::instance->C2G_PcMove_Stop_Packet(position.x, position.y, position.z, GetNode().Yaw(),
                                                       MF_COLLECT_START);
    }
    if (animator && animator->Controller()) animator->Play("collect");
}

void CharAnimator::CollectComplete() {
    const bool isLocal = IsLocalPlayer();
    if (isLocal) {
        const Vec3 position = GetNode().Position();
        Network_Send::instance->C2G_PcMove_Stop_Packet(position.x, position.y, position.z, GetNode().Yaw(),
                                                       MF_COLLECT_END);
    }
    if (animator && animator->Controller()) animator->CrossFade("idle", kIdleFadeSeconds);
    // Another player's collect shows on this client, and counts for nobody here.
    if (!isLocal) return;
    if (_collectItem < 0) return QuestManager::instance->collectFinish();

    const Ref<CollectItemManager> collectibles = CollectItemManager::instance;
    const bool isKnown =
        collectibles && _collectItem < std::ssize(collectibles->arrItems) && collectibles->arrItems[_collectItem];
    if (!isKnown) {
        LogWarning("There is no collectible in slot {}", _collectItem);
        return;
    }
    const Ref<Node> collectible = collectibles->arrItems[_collectItem];
    collectible->SetActive(false);
    if (const Ref<halcyra::CollectItem> item = collectible->Get<halcyra::CollectItem>()) {
        QuestManager::instance->itemCollect(item->itemNum);
    }
}

// The stick stays still on a stage map until the stage's monsters are there.
bool CharAnimator::AwaitsQuestMonster() const {
    const auto* stage = dynamic_cast<const QuestTaskDestroy*>(runQuestTask.Get());
    return stage && playerData && stage->taskInfo && playerData->nMapID() == stage->taskInfo->move_map &&
           !stage->isCreateNPC;
}

}  // namespace halcyra
