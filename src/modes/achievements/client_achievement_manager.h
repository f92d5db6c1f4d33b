// Counts the player's deeds towards achievements, missions and hunting quests, and reports the progress.
//
// Features all over the client report an event as a kind, a detail number and an amount. The tracker finds the table
// rows of that kind, moves each one's record and tells the server while the count runs ahead of what it confirmed.
// The achievement answers write the confirmed values into the same records, which the screens read.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/mono_singleton.h"
#include "data/records/achievement_data.h"
#include "data/tables/achievement_table.h"
#include "engine/scene/routine.h"

namespace halcyra {

class ClientAchievementManager : public MonoSingleton<ClientAchievementManager> {
public:
    // Groups the table rows by kind, once for the run.
    void TableLoad();
    // Forgets the player's records and stops the check; the grouped rows stay.
    void DataClear();

    // One event: `value` more of `type` with the detail `needIndex` (for a state kind, the present value).
    void CheckAchieveMentList(ACHIEVEMENT_TYPE type, int needIndex, int value);
    // The kinds whose progress is a present state rather than a running count.
    static bool CheckExceedType(ACHIEVEMENT_TYPE type, int needIndex);
    // Reports the present state of a state kind again, so that a new step starts from it.
    void RefreshExccedTypeData(ACHIEVEMENT_TYPE type);
    int GetGuardianExceedTypeDataValue(int needIndex) const;

    // The end of the server's list: from here on progress is reported.
    void StartUpdateCheck();
    // Gives the hunting quests that have not begun a target step.
    void CheckRandomHunterQuest();
    void HuntQuestResetRandom(int achievementIndex);
    // 0 while the record is absent.
    int GetTaxSaleStep() const;

    // The record of an index, null when there is none.
    Shared<AchievementData> Find(int index) const { return AchievementList.Get(index); }
    // Adds a record under its index and, unless `inKindList` is false, to the list of its kind.
    void AddRecord(const Shared<AchievementData>& record, bool inKindList);

    bool loadComplete = false;
    OrderedMap<int, Shared<AchievementData>> AchievementList;
    std::map<ACHIEVEMENT_TYPE, std::vector<Shared<AchievementData>>> typeAchievementList;
    std::map<ACHIEVEMENT_TYPE, std::vector<Row<XML_Achievement>>> TableDataList;
    int currLevel = 0;
    int currAchieveLevel = 0;
    uint64_t currPower = 0;
    RoutineHandle checkRoutine;

    static constexpr int kTaxSaleIndex = 119;
    // The window of levels around the player's in which a hunting quest's step is drawn.
    static constexpr int kHuntLevelBand = 8;

protected:
    void Init() override;

private:
    Routine RoutineCheck();
    void ReportChangedState();
    // A step chosen for a hunting quest: by the player's level, or at random among all.
    int DrawHuntStep(const XML_Achievement& row) const;
    // False when the evaluation of the whole event must stop.
    bool EvaluateState(const XML_Achievement& row, Shared<AchievementData>& record, int needIndex, int value);
    void EvaluateCounter(const XML_Achievement& row, Shared<AchievementData>& record, int needIndex, int value);
    Shared<AchievementData> NewRecord(const XML_Achievement& row, int value) const;
};

}  // namespace halcyra
