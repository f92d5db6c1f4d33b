/*
 * Holds the running quests by number and takes in their states through UpdateQuest, whether the
 * server sent them or QuestData applied them locally. A state sets the flags, moves the step, and
 * may then start the accept direction, open the reward box or pass on to the follow-up quest. Game
 * events fan out through ToAllQuests to the running quests, which count them in their current
 * tasks. Auto-play runs the other way: startQuest, resetQuest and AddTask hand a quest or a task
 * to the local character.
 */
#include "modes/quests/quest_manager.h"

#include "app/halcyra_manager.h"
#include "app/loading/ui_loading_page.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/records/connect_reward_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "modes/achievements/client_achievement_manager.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_task_base.h"
#include "net/network_send.h"
#include "ui/screens/progress/ui_quest.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::E_QUEST_TYPE;

constexpr int kFirstQuest = 1;
constexpr int kAcceptStep = 0;

void ReportMainQuest() {
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::QUEST_MAIN, 0, 1);
}

void MarkConnectRewardOpen() {
    // Raising the flag without opening anything makes OpenConnectRewardOnce return early, so the
    // connect reward does not come up over a quest that is being accepted or completed.
    if (ConnectRewardData::instance && !ConnectRewardData::instance->isOpenConnectReward) {
        ConnectRewardData::instance->isOpenConnectReward = true;
    }
}

}  // namespace

void QuestManager::Describe(Type<QuestManager>& type) {
    type.Method("OnRecvCompleteTalk", &QuestManager::OnRecvCompleteTalk);
}

void QuestManager::Init() {
    GetNode().KeepAcrossScenes();
}

void QuestManager::Update() {
    for (const Shared<QuestData>& quest : runningQuestInfo.Values()) {
        if (!quest->isAccept) continue;
        if (const Shared<QuestTaskBase> task = quest->getTask()) task->OnUpdate();
    }
}

// --- States from the server ---

void QuestManager::UpdateQuest(int questNum, bool accept, bool complete, bool reward, int step, int val,
                               bool isServers) {
    // A quest that the table lacks changes nothing, not even isLoadQuest, so it does not count as
    // a loaded state.
    if (!GetTable<TXGameTable::XML_Quest2_Table>()->Find(questNum)) {
        LogWarning("The quest table has no quest {}; its state is left alone", questNum);
        return;
    }
    currQuestIndex = questNum;
    // Tells iniQuestRoutine that a state has come in, so that it does not ask for the first quest.
    isLoadQuest = true;

    Shared<QuestData> quest = FindQuest(questNum);
    const bool isNew = !quest;
    if (isNew) {
        quest = MakeShared<QuestData>();
        // Builds the tasks that SetValue needs below, and finds the row that gives the type for
        // the replacement that follows.
        quest->SetQuestNum(questNum);
        const E_QUEST_TYPE type = quest->questType();
        // A new quest takes the place of the running one of its type. The old one leaves before
        // the new one is added, or the filter would remove both.
        runningQuestInfo.RemoveIf([type](int, const Shared<QuestData>& other) { return other->questType() == type; });
        runningQuestInfo.Add(questNum, quest);
        if (type == E_QUEST_TYPE::qt_main) ReportMainQuest();
    }

    // Raised here but not lowered, so a later local call does not turn a quest that the server
    // holds into a local one.
    if (isServers) quest->isServers = true;
    quest->isAccept = accept;
    quest->isComplete = complete;
    quest->isReward = reward;
    // A granted reward counts as asked for, so RunComplete brings the box back instead of sending
    // another request.
    quest->isSendReward = reward;
    if (reward && quest->questType() == E_QUEST_TYPE::qt_main) ReportMainQuest();
    quest->isSendComplete = complete;
    if (complete) MarkConnectRewardOpen();

    // Has to follow the flags, because SetValue ends in CheckTask: with isComplete still false,
    // the state of a finished quest could ask for completion again.
    quest->SetValue(step, val);
    if (step == kAcceptStep) {
        MarkConnectRewardOpen();
        if (const Ref<CharAnimator> player = QuestPlayer()) player->RunningQuestAccept(quest);
    }

    if (reward) {
        // A quest first seen with its reward already granted, or one whose reward is empty, gets
        // no box and goes straight on to its follow-up.
        if (isNew || !quest->questInfo || quest->questInfo->reward.empty()) {
            NextQuestCheck(quest);
            RemoveQuest(quest);
            ShowQuestHud(true);
        } else {
            OpenRewardBox(quest);
        }
    }

    // Repeats the current level and map to the quests: the step just entered may wait for one that
    // is already reached, and no new event would come for it.
    if (MyCharacter::Status()) levelUP(MyCharacter::Level());
    if (const Shared<PlayerData> player = LocalPlayer()) moveMap(player->nMapID());
    // Comes after the calls to MarkConnectRewardOpen above, which hold it back when this state
    // accepts or completes a quest.
    OpenConnectRewardOnce();

    if (UIQuest::instance) {
        // A new quest changes which rows there are, so the list is set again; otherwise a refresh
        // of the values is enough.
        if (isNew) {
            UIQuest::instance->SetQuestList();
        } else {
            UIQuest::instance->valueUpdateQuest();
        }
    }
}

void QuestManager::OpenRewardBox(const Shared<QuestData>& quest) {
    if (!UIGameMenu::instance) return;
    const auto reward = UIGameMenu::instance->Open<UIQuestReward>(UI_TYPE::QUEST_REWARD);
    if (!reward) return;
    reward->SetQuest(quest);
    // A reward whose experience brings a new level would lie over the level's show: it comes up after it.
    reward->StandAsideForALevel();
}

void QuestManager::ShowRewardBoxLater() {
    RestartRoutine("ShowRewardBoxWhenClear", ShowRewardBoxWhenClear());
}

Routine QuestManager::ShowRewardBoxWhenClear() {
    // A guide may end by going into a run, whose load the box would come back under.
    co_await While([] { return RewardBoxWaits() || (UILoadingPage::isInstance && UILoadingPage::isInstance->isShow); });
    // Looked up only after the wait, since the box may have closed in the meantime.
    if (const Ref<UIQuestReward> box = UIQuestReward::instance) box->SetActive(true);
}

void QuestManager::OpenConnectRewardOnce() {
    const Ref<ConnectRewardData> connect = ConnectRewardData::instance;
    // The flag marks that the connect reward has had its turn, whether it was opened below or held
    // back by MarkConnectRewardOpen.
    if (!connect || connect->isOpenConnectReward) return;
    if (!HalcyraManager::instance || HalcyraManager::instance->isFirstConnect) return;
    connect->isOpenConnectReward = true;
    connect->isCharacterConnect = true;
    if (!UIGameMenu::instance) return;
    if (connect->isOpenEventPage) {
        UIGameMenu::instance->OpenEventPakage();
    } else {
        UIGameMenu::instance->InvokeOpenReward();
    }
}

void QuestManager::initQuest() {
    StartRoutine("iniQuestRoutine", iniQuestRoutine());
}

Routine QuestManager::iniQuestRoutine() {
    if (isLoadQuest) co_return;
    // A missing manager ends the wait too, since the condition is then false.
    co_await While([] { return HalcyraManager::instance && HalcyraManager::instance->isFirstConnectGame; });
    Network_Send::instance->C2G_Quest_Accept_Packet(static_cast<int>(E_QUEST_TYPE::qt_main), kFirstQuest, kAcceptStep);
}

// --- Game events ---

template <class Event>
void QuestManager::ToAllQuests(Event event) {
    // A task may raise another event while it counts, so the quests are walked from a copy.
    for (const Shared<QuestData>& quest : runningQuestInfo.Values()) event(*quest);
}

void QuestManager::killMonster(int id) {
    ToAllQuests([id](QuestData& quest) { quest.NpcKill(id); });
}

void QuestManager::killPlayer() {
    ToAllQuests([](QuestData& quest) { quest.killPlayer(); });
}

// Reaches the tasks as NpcItem; itemDelivery and itemCollect are events of their own, with
// separate handlers.
void QuestManager::itemGain(int id) {
    ToAllQuests([id](QuestData& quest) { quest.NpcItem(id); });
}

void QuestManager::itemDelivery(int id) {
    ToAllQuests([id](QuestData& quest) { quest.ItemDelivery(id); });
}

void QuestManager::itemCollect(int id) {
    ToAllQuests([id](QuestData& quest) { quest.ItemCollect(id); });
}

void QuestManager::collectFinish() {
    ToAllQuests([](QuestData& quest) { quest.CollectFinish(); });
}

void QuestManager::itemUse(int id) {
    ToAllQuests([id](QuestData& quest) { quest.ItemUse(id); });
}

void QuestManager::dungeonClear(int id) {
    ToAllQuests([id](QuestData& quest) { quest.DungeonClear(id); });
}

void QuestManager::levelUP(int level) {
    ToAllQuests([level](QuestData& quest) { quest.LevelUP(level); });
}

void QuestManager::moveMap(int id) {
    ToAllQuests([id](QuestData& quest) { quest.MoveMap(id); });
}

void QuestManager::itemEquip(int id) {
    ToAllQuests([id](QuestData& quest) { quest.itemEquip(id); });
}

void QuestManager::tutorialComplate(const std::string& type) {
    // Capturing type by reference holds because the event is called before ToAllQuests returns.
    ToAllQuests([&type](QuestData& quest) { quest.tutorialComplate(type); });
}

// --- The next quest ---

bool QuestManager::NextQuestCheck(const Shared<QuestData>& quest) {
    if (!quest || !quest->questInfo) return false;
    const int next = quest->questInfo->next_quest;
    // A next_quest of 0 means that there is no follow-up, and a number that the table lacks is
    // treated alike.
    if (next == 0 || !GetTable<TXGameTable::XML_Quest2_Table>()->Find(next)) return false;
    // The follow-up of a quest that the server holds is the server's to give, even inside a run that the client
    // plays: started here alone, the server would never count it, complete it or reward it.
    if (quest->AppliesLocally()) {
        // Entering at the accept step also makes UpdateQuest start the follow-up's accept
        // direction.
        UpdateQuest(next, true, false, false, kAcceptStep, 0);
    } else if (next > quest->questNum()) {
        // Sent only when the numbers go up: quest 12 followed by 13 asks for it, while a follow-up
        // numbered 12 or lower sends nothing.
        Network_Send::instance->C2G_Quest_Accept_Packet(static_cast<int>(quest->questType()), next, kAcceptStep);
    }
    return false;
}

bool QuestManager::CheckSaveQuestData() {
    if (!SaveQuestData) return false;
    // The copy keeps the quest alive through the calls below, whatever they do to SaveQuestData.
    // The message goes out after the removal, so that a list set again on it no longer has the
    // quest.
    const Shared<QuestData> saved = SaveQuestData;
    NextQuestCheck(saved);
    RemoveQuest(saved);
    CommonUtil::SendMSG(Messages::SetQuestList);
    SaveQuestData = nullptr;
    return true;
}

void QuestManager::RemoveQuest(const Shared<QuestData>& quest) {
    if (!quest) return;
    if (_currentQuest == quest) _currentQuest = nullptr;
    runningQuestInfo.Remove(quest->questNum());
}

void QuestManager::OnRecvCompleteTalk(int talkIndex) {
    // Only the quest that PlayTalk named hears the end of a talk, and it hears it once. The index
    // lets its wait tell that talk from another.
    if (!_reqTalkQuest) return;
    _reqTalkQuest->TalkEnd(talkIndex);
    _reqTalkQuest = nullptr;
}

// --- Auto-play ---

void QuestManager::startQuest(const Shared<QuestData>& quest) {
    // Set even for null, which clears the selection and starts nothing.
    _currentQuest = quest;
    if (!quest) return;
    if (const Ref<CharAnimator> player = QuestPlayer()) player->RunningQuest(quest);
}

void QuestManager::resetQuest() {
    // In single mode only the path is cleared; no task is started or resumed from here.
    if (InSingleMode()) {
        if (PathFinder::instance) PathFinder::instance->Clear();
        return;
    }
    // With no unfinished task to resume, the current task of each accepted quest gets OnStart
    // again, even though its step has not changed.
    if (!runningPlayerTask || runningPlayerTask->complete) {
        for (const Shared<QuestData>& quest : runningQuestInfo.Values()) {
            if (!quest->isAccept) continue;
            if (const Shared<QuestTaskBase> task = quest->getTask()) task->OnStart();
        }
        return;
    }
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) return;
    // A task that came through AddTask may have no quest to lock, and is then resumed by itself.
    if (const Shared<QuestData> owner = runningPlayerTask->quest.Lock()) {
        player->RunningQuest(owner);
    } else {
        player->RunningQuestTask(runningPlayerTask);
    }
}

// The task is not entered in runningQuestInfo, so Update and the events here do not reach it
// through the list. The quest in play is stopped before the new task starts.
void QuestManager::AddTask(const Shared<QuestTaskBase>& task) {
    if (!task) return;
    const Ref<CharAnimator> player = QuestPlayer();
    if (!player) return;
    player->StopQuest();
    task->OnStart();
    player->RunningQuestTask(task);
}

void QuestManager::RemoveAll() {
    runningQuestInfo.clear();
    _currentQuest = nullptr;
    runningPlayerTask = nullptr;
    SaveQuestData = nullptr;
    // Lets a later initQuest ask for the first quest again.
    isLoadQuest = false;
    // Ends the waits as well, such as ShowRewardBoxWhenClear, which could otherwise bring up a box
    // after its quest is gone.
    StopAllRoutines();
}

// --- Views ---

Shared<QuestData> QuestManager::currMainQuestData() const {
    // The first match is enough, because UpdateQuest replaces a running quest of the same type
    // instead of adding a second.
    for (const Shared<QuestData>& quest : runningQuestInfo.Values()) {
        if (quest->questType() == E_QUEST_TYPE::qt_main) return quest;
    }
    return nullptr;
}

Shared<QuestData> QuestManager::FindQuest(int questNum) const {
    return runningQuestInfo.Get(questNum);
}

}  // namespace halcyra
