// The player's quests: the states from the server, game events handed to their tasks, and the next quest.
#pragma once

#include <string>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/mono_singleton.h"
#include "engine/scene/routine.h"

namespace halcyra {

class QuestData;
class QuestTaskBase;

class QuestManager : public MonoSingleton<QuestManager> {
public:
    static void Describe(Type<QuestManager>& type);

    // --- States from the server (or, in single mode, from the quests themselves) ---
    // `isServers` marks a state from the server's answers: the quest is then the server's for good.
    void UpdateQuest(int questNum, bool accept, bool complete, bool reward, int step, int val, bool isServers = false);
    // The end of the login list: a character without quests is given the first one.
    void initQuest();

    // --- Game events, handed to the current task of every running quest ---
    void killMonster(int id);
    void killPlayer();
    void itemGain(int id);
    void itemDelivery(int id);
    void itemCollect(int id);
    void collectFinish();
    void itemUse(int id);
    void dungeonClear(int id);
    void levelUP(int level);
    void moveMap(int id);
    void itemEquip(int id);
    // The class name of the in-game tutorial screen that closed.
    void tutorialComplate(const std::string& type);

    // Asks for the quest that follows; false in every case.
    bool NextQuestCheck(const Shared<QuestData>& quest);
    // Hands over the follow-up of a quest whose reward waited for a guide screen.
    bool CheckSaveQuestData();
    // The reward box, put away while a new level's show or a tutorial is up, comes back once neither is, nor the
    // guide's reward that a tutorial leaves.
    void ShowRewardBoxLater();
    // Receiver of "OnRecvCompleteTalk".
    void OnRecvCompleteTalk(int talkIndex);
    // After a map load: re-aims the guides, or resumes the walk that the load interrupted.
    void resetQuest();
    void RemoveAll();
    // Runs a task that belongs to no quest.
    void AddTask(const Shared<QuestTaskBase>& task);
    // Drops a finished quest; the current quest too when it is this one.
    void RemoveQuest(const Shared<QuestData>& quest);

    Shared<QuestData> currentQuest() const { return _currentQuest; }
    void SetCurrentQuest(const Shared<QuestData>& quest) { _currentQuest = quest; }
    Shared<QuestData> selectQuest() const { return _currentQuest; }
    // Makes the quest current and, unless none, starts its auto-play.
    void startQuest(const Shared<QuestData>& quest);
    Shared<QuestData> currMainQuestData() const;
    Shared<QuestData> FindQuest(int questNum) const;
    // 0 while there is none.
    int CurrentQuestIndex() const { return currQuestIndex; }

    Ref<Node> questArea;
    Ref<Node> questLineObj;
    OrderedMap<int, Shared<QuestData>> runningQuestInfo;
    Shared<QuestData> _reqTalkQuest;
    Shared<QuestData> SaveQuestData;
    int currQuestIndex = 0;
    bool isLoadQuest = false;
    // The task whose walk is under way, so that a map load can resume it.
    Shared<QuestTaskBase> runningPlayerTask;

protected:
    void Init() override;
    void Update() override;

private:
    template <class Event>
    void ToAllQuests(Event event);
    Routine iniQuestRoutine();
    void OpenConnectRewardOnce();
    void OpenRewardBox(const Shared<QuestData>& quest);
    Routine ShowRewardBoxWhenClear();

    Shared<QuestData> _currentQuest;
};

}  // namespace halcyra
