/*
 * Runs one quest as a list of tasks with a current step, where step 0 is acceptance and step n is
 * the n-th task row. Game events go through HandToTask to the current task, whose new count is
 * reported before CheckTask moves to the next step or asks for completion. States come in through
 * QuestManager::UpdateQuest, which sets the flags here and then calls SetValue. The accept and
 * complete directions are coroutines that wait for screens and talks, and they change the state
 * through QuestManager or send a request, as AppliesLocally decides.
 */
#include "modes/quests/quest_data.h"

#include "base/log.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "modes/quests/world_tasks.h"
#include "net/network_send.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

// These two are matched against task_order in the quest's talk rows, which PlayTalk searches.
constexpr int kAcceptTalk = 1;
constexpr int kCompleteTalk = 2;
// The tutorial screen of guardians is the only one that quests tell apart.
constexpr std::string_view kGuardianTutorial = "UIGuardianTutorial";
// What tutorialComplate hands to the tasks for that screen; any other screen is handed on as 0.
constexpr int kGuardianTutorialIndex = 3;

bool TutorialIsUp() {
    return static_cast<bool>(UITutorialBase::instance);
}

// Stands in for a task row of a kind that makes no task, so that the steps still count as the server's do.
Shared<QuestTaskBase> DonePlaceholder() {
    Shared<QuestTaskBase> task = MakeShared<QuestTaskBase>();
    task->SetCurValue(0);
    return task;
}

}  // namespace

// The row is looked up even for an unchanged number, but the tasks are rebuilt only for a new one,
// so counts in progress survive a repeated call. A new number that the table lacks leaves an empty
// list and no questInfo.
void QuestData::SetQuestNum(int value) {
    questInfo = GetTable<TXGameTable::XML_Quest2_Table>()->Find(value);
    if (value == _questNum) return;
    _questNum = value;
    taskList.clear();
    if (!questInfo) return;

    // Takes index 0 for acceptance, so a quest with two task rows gets three entries and its last
    // step is 2.
    Shared<QuestTaskBase> accept = MakeShared<QuestTaskBase>();
    accept->SetMaxValue(1);
    taskList.push_back(accept);
    for (const TXGameTable::XML_Quest2_Task_Info& row : questInfo->Tasks()) {
        Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row);
        if (!task) {
            LogWarning("Quest {} has a task of kind {} that makes no task; it is passed over", value,
                       static_cast<int>(row.task_type));
            task = DonePlaceholder();
        } else {
            // Weak, because the quest owns its tasks and a strong link back would keep both alive
            // for ever. The quest must already be held by a Shared here, or the link is empty.
            task->quest = Weak<QuestData>(weak_from_this());
        }
        taskList.push_back(task);
    }
}

// OnFinish has to run while _step still names the old task, since getTask reads it. From the
// initial -1 there is no old task, so only OnStart runs.
void QuestData::SetStep(int value) {
    if (value == _step) return;
    if (const Shared<QuestTaskBase> old = getTask()) old->OnFinish();
    _step = value;
    if (const Shared<QuestTaskBase> current = getTask()) current->OnStart();
}

bool QuestData::AppliesLocally() const {
    return InSingleMode() && !isServers;
}

TXGameTable::E_QUEST_TYPE QuestData::questType() const {
    return questInfo ? questInfo->quest_type : E_QUEST_TYPE::qt_none;
}

Shared<QuestTaskBase> QuestData::getTask() const {
    return InRange(taskList, _step) ? taskList[static_cast<size_t>(_step)] : nullptr;
}

// A negative step counts as 0, so a new quest at -1 moves to the accept step. When the step is
// already the current one, the value is dropped and the count kept here stands.
void QuestData::SetValue(int s, int v) {
    const int t = std::max(0, s);
    if (t == _step) return;
    if (!InRange(taskList, t)) {
        LogWarning("Quest {} has no step {}; the state is left as it was", _questNum, t);
        return;
    }
    // The step starts before its value is set, and the check follows because that value may
    // already complete the task.
    SetStep(t);
    const Shared<QuestTaskBase> task = getTask();
    task->SetCurValue(v);
    CheckTask();
}

// Moves on by at most one step per call. With two task rows, completing step 1 starts step 2 and
// reports step 2 with value 0; completing step 2 finds no index 3 and goes on to the completion
// request.
void QuestData::CheckTask() {
    const Shared<QuestTaskBase> task = getTask();
    if (isComplete || !task || !task->complete) return;
    if (InRange(taskList, _step + 1)) {
        SetStep(_step + 1);
        SendUpdate(_step, 0);
        return;
    }
    task->OnFinish();
    // A stage that ends in its result screen reports its own end as the screen closes, and one still being made shows
    // that screen once it is made. A full count without either (the app closed while the result showed) is reported
    // here, or nothing would ever hand the quest in.
    const Shared<QuestTaskDestroy> stage = task.As<QuestTaskDestroy>();
    if ((stage && (stage->isFinish || stage->IsSettingUp())) || isSendComplete) return;
    // Raised before sending, so that later events do not ask again. UpdateQuest overwrites it with
    // the complete flag of each state.
    isSendComplete = true;
    Network_Send::instance->C2G_Quest_Complete_Packet(static_cast<int>(questType()), _questNum, _step,
                                                      task->MaxValue());
}

// --- Events ---

template <class Event>
void QuestData::HandToTask(Event event) {
    // The count goes out first, because SendUpdateValue reads _step and CheckTask may move it. The
    // check runs even when the event did not count, so a task completed in another way still moves
    // on.
    if (const Shared<QuestTaskBase> task = getTask(); task && event(*task)) SendUpdateValue();
    CheckTask();
}

void QuestData::NpcTalk(int npcID) {
    HandToTask([npcID](QuestTaskBase& task) { return task.NpcTalk(npcID); });
}

void QuestData::NpcKill(int npcID) {
    HandToTask([npcID](QuestTaskBase& task) { return task.NpcKill(npcID); });
}

void QuestData::NpcItem(int itemID) {
    HandToTask([itemID](QuestTaskBase& task) { return task.NpcItem(itemID); });
}

void QuestData::ItemDelivery(int itemID) {
    HandToTask([itemID](QuestTaskBase& task) { return task.ItemDelivery(itemID); });
}

void QuestData::ItemCollect(int itemID) {
    HandToTask([itemID](QuestTaskBase& task) { return task.ItemCollect(itemID); });
}

void QuestData::CollectFinish() {
    HandToTask([](QuestTaskBase& task) { return task.CollectFinish(); });
}

void QuestData::ItemUse(int itemID) {
    HandToTask([itemID](QuestTaskBase& task) { return task.ItemUse(itemID); });
}

void QuestData::itemEquip(int itemID) {
    HandToTask([itemID](QuestTaskBase& task) { return task.itemEquip(itemID); });
}

void QuestData::DungeonClear(int mapID) {
    HandToTask([mapID](QuestTaskBase& task) { return task.DungeonClear(mapID); });
}

void QuestData::LevelUP(int lv) {
    HandToTask([lv](QuestTaskBase& task) { return task.LevelUP(lv); });
}

void QuestData::MoveMap(int mapID) {
    HandToTask([mapID](QuestTaskBase& task) { return task.MoveMap(mapID); });
}

void QuestData::tutorialComplate(const std::string& type) {
    const int guideIndex = type == kGuardianTutorial ? kGuardianTutorialIndex : 0;
    HandToTask([guideIndex](QuestTaskBase& task) { return task.tutorialComplate(guideIndex); });
}

void QuestData::killPlayer() {
    // Reports no value and checks nothing, unlike the events that go through HandToTask.
    if (const Shared<QuestTaskBase> task = getTask()) task->killPlayer();
}

// --- Directions ---

Routine QuestData::RunAccept() {
    // Keeps the quest alive across the waits, during which the manager may drop it from its list.
    const Shared<QuestData> self = shared_from_this();
    co_await While(TutorialIsUp);
    ShowQuestHud(false);
    // Acceptance is applied or requested before the talk plays, so a direction that is cut short
    // does not lose it.
    if (AppliesLocally()) {
        QuestManager::instance->UpdateQuest(_questNum, true, false, false, 1, 0);
    } else {
        SendUpdate(1, 0);
    }
    if (questInfo && !questInfo->task_desc.empty()) {
        // Index 0 is the accept step, so index 1 exists only when the quest has a task row.
        if (taskList.size() > 1) {
            if (const Ref<CharAnimator> player = QuestPlayer()) {
                co_await player->StartRoutine(taskList[1]->RunDirector());
            }
        }
        co_await PlayTalk(kAcceptTalk);
    }
    ShowQuestHud(true);
}

Routine QuestData::RunComplete() {
    const Shared<QuestData> self = shared_from_this();
    // The kill that ends a quest may bring a new level, whose show goes first.
    co_await While(UILevelupShow::IsOnOrDue);
    co_await While(TutorialIsUp);
    // A quest finished inside a client-simulated dungeon is still the server's: its reward is asked for once the
    // player is back from the run, since applying it on the spot would show a reward that never comes. The reward of
    // the guide that a tutorial has just closed comes first: the quest's box over it would bring the HUD back around it
    // once claimed.
    co_await While(RewardBoxWaits);

    // The reward was already asked for or granted, so this run only brings its box back. With no
    // box left and the reward granted, the quest gives way to its follow-up.
    if (isSendReward) {
        if (const Ref<UIQuestReward> window = UIQuestReward::instance) {
            if (!window->GetNode().ActiveSelf()) window->SetActive(true);
        } else if (isReward) {
            QuestManager::instance->NextQuestCheck(self);
            QuestManager::instance->RemoveQuest(self);
            ShowQuestHud(true);
        }
        co_return;
    }

    if (questInfo && !questInfo->task_desc.empty()) {
        ShowQuestHud(false);
        if (taskList.size() > 1) {
            if (const Ref<CharAnimator> player = QuestPlayer()) {
                co_await player->StartRoutine(taskList.back()->RunComplete());
            }
        }
        co_await PlayTalk(kCompleteTalk);
    }

    // Read after the directions, so that the request carries the step and count as they stand by
    // then.
    const Shared<QuestTaskBase> task = getTask();
    const int value = task ? task->CurValue() : 0;
    if (AppliesLocally()) {
        QuestManager::instance->UpdateQuest(_questNum, true, true, true, _step, value);
    } else {
        // Raised before the request, so that a second run takes the early branch above instead of
        // asking again.
        isSendReward = true;
        Network_Send::instance->C2G_Quest_Reward_Packet(static_cast<int>(questType()), _questNum, _step, value);
    }
}

// Handles one stage per call: the character is handed the completion, the acceptance or the
// current task, and only the last of these is waited for here.
Routine QuestData::RunQuest() {
    const Shared<QuestData> self = shared_from_this();
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) co_return;
    if (isComplete) {
        player->RunningQuestComplete(self);
        co_return;
    }
    if (!isAccept) {
        player->RunningQuestAccept(self);
        co_return;
    }
    const Shared<QuestTaskBase> task = getTask();
    if (!task) co_return;
    player->RunningQuestTask(task);
    // The captured task keeps the wait on the one that was started, even if an event moves the
    // quest to its next step meanwhile.
    co_await Until([task] { return task->complete; });
    CheckTask();
}

// Callers test questInfo first and hold the quest alive, since this reads the row at once and its
// last wait captures a bare this.
Routine QuestData::PlayTalk(int taskOrder) {
    const auto& talks = questInfo->Talks();
    const auto talk = FindRow(talks, &TXGameTable::XML_Quest2_Task_Desc_Info::task_order, taskOrder);
    if (!talk) co_return;
    const int talkIndex = talk->talk_start;
    // Cleared so that an earlier playing of the same talk cannot end the wait at once. The quest
    // is then named as the receiver, and OnRecvCompleteTalk sets the index through TalkEnd.
    lastTalkIndex = -1;
    QuestManager::instance->_reqTalkQuest = shared_from_this();
    co_await While([] { return static_cast<bool>(UIConnectReward::instance); });
    if (taskOrder == kAcceptTalk) {
        co_await While(TutorialIsUp);
        co_await While([] { return static_cast<bool>(UISystemGguideReward::instance); });
    }
    GameTalkUI::Get().GameTalkStart(talkIndex);
    co_await Until([this, talkIndex] { return lastTalkIndex == talkIndex; });
}

// --- Requests ---

void QuestData::SendUpdate(int step, int value) const {
    Network_Send::instance->C2G_Quest_Update_Packet(static_cast<int>(questType()), _questNum, step, value);
}

void QuestData::SendUpdateValue() const {
    const Shared<QuestTaskBase> task = getTask();
    Network_Send::instance->C2G_Quest_Update_Value_Packet(static_cast<int>(questType()), _questNum, _step,
                                                          task ? task->CurValue() : 0);
}

}  // namespace halcyra
