/*
 * Groups the achievement rows by kind, then walks the rows of an event's kind, finds or makes the
 * matching record and evaluates it as a present state or a running count. TableLoad has to come
 * first, since an event moves nothing while its kind has no rows. StartUpdateCheck takes snapshots
 * of level, grade and power and starts a routine that feeds differences from them back in as
 * events. Hunting quests take a separate path, in which a step is drawn and sent without passing
 * through the event code.
 */
#include "modes/achievements/client_achievement_manager.h"

#include <algorithm>
#include <optional>

#include "data/records/character_status.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/quest_table.h"
#include "data/util/battle_points.h"
#include "engine/scene/game_time.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Kind = ACHIEVEMENT_TYPE;

constexpr int kActiveSkills = 1;
constexpr int kPassiveSkills = 2;
constexpr int kGuardianCount = 1;
constexpr int kGuardianLevels = 3;
constexpr float kFirstCheckSeconds = 5;
constexpr float kCheckSeconds = 1;
constexpr const char* kCheckRoutine = "RoutineCheck";

// The detail number that a row's first step asks for; 0 counts everything.
int FirstNeed(const XML_Achievement& row) {
    const auto& steps = row.Steps();
    return steps.empty() ? 0 : steps.front().need_index;
}

// The sum arrives in 64 bits and is cut to the maximum before it is narrowed, so 2,000,000,000
// plus 500,000,000 cannot wrap around.
int Capped(long long value, int maximum) {
    return static_cast<int>(std::min<long long>(value, maximum));
}

void SendValue(const AchievementData& record) {
    Network_Send::instance->C2G_Achievement_Update_Value(record);
}

// The chapter of the main quest under way; nothing while none runs.
std::optional<int> MainQuestChapter() {
    // A quest without its table information counts as no quest, so callers have one empty case to
    // handle.
    const Shared<QuestData> quest = QuestManager::instance->currMainQuestData();
    if (!quest || !quest->questInfo) return std::nullopt;
    return quest->questInfo->quest_chapter;
}

// The floor a player stands on is not yet cleared: floor 8 gives 7, and floor 1 gives 0.
int FloorsCleared(int floor) {
    return floor - 1;
}

}  // namespace

void ClientAchievementManager::Init() {
    // The records and the check routine belong to this component, so its node has to outlive a
    // change of scene.
    GetNode().KeepAcrossScenes();
}

void ClientAchievementManager::TableLoad() {
    // Rows are appended, so a second pass would list each one twice and apply every event to its
    // record twice.
    if (!TableDataList.empty()) return;
    for (const XML_Achievement& row : GetTable<XML_Achievement_Table>()->achievement) {
        TableDataList[static_cast<Kind>(row.achievement_type)].push_back(&row);
    }
}

void ClientAchievementManager::DataClear() {
    loadComplete = false;
    AchievementList.clear();
    typeAchievementList.clear();
    // The routine loops without an end of its own. Left running, it could put new records into the
    // lists just emptied.
    StopRoutine(kCheckRoutine);
    checkRoutine = nullptr;
}

// A record kept out of the kind list can still be found by index, but CheckAchieveMentList does
// not look there for it. The kind list takes whatever it is given, so adding a record twice would
// list it twice.
void ClientAchievementManager::AddRecord(const Shared<AchievementData>& record, bool inKindList) {
    AchievementList.Set(record->index(), record);
    if (inKindList) typeAchievementList[record->achievement_type].push_back(record);
}

bool ClientAchievementManager::CheckExceedType(ACHIEVEMENT_TYPE type, int needIndex) {
    switch (type) {
        case Kind::INFINITYTOWER_CLEAR:
        case Kind::HONORTOWER_CLEAR:
        case Kind::CH_LEVEL:
        case Kind::CH_BATTLEPOWER:
        case Kind::CH_SKILL_LEVELUP:
        case Kind::ACHIEVEMENT_GRADEUP:
        case Kind::QUEST_MAIN:
        case Kind::FRIEND_INSERT: return true;
        // Guardian events are split by detail: 1 and 3 are recomputed from the guardian list,
        // while other details are added up like ordinary counts.
        case Kind::GUARDIAN: return needIndex == kGuardianCount || needIndex == kGuardianLevels;
        default: return false;
    }
}

Shared<AchievementData> ClientAchievementManager::NewRecord(const XML_Achievement& row, int value) const {
    auto record = MakeShared<AchievementData>();
    record->achievement_type = static_cast<Kind>(row.achievement_type);
    record->step = 1;
    record->tempValue = value;
    record->SetIndex(row.index);
    return record;
}

// A row whose record is complete is passed over until that flag is cleared. A row without a record
// hands a null one to the evaluation, which decides whether to create it.
void ClientAchievementManager::CheckAchieveMentList(ACHIEVEMENT_TYPE type, int needIndex, int value) {
    // The list is copied: a record made below joins it.
    const std::vector<Shared<AchievementData>> records = typeAchievementList[type];
    const auto rows = TableDataList.find(type);
    if (rows == TableDataList.end()) return;
    for (const Row<XML_Achievement>& row : rows->second) {
        const auto found =
            std::ranges::find_if(records, [&](const auto& record) { return record->index() == row->index; });
        Shared<AchievementData> record = found != records.end() ? *found : Shared<AchievementData>();
        if (record && record->isComplete) continue;
        if (CheckExceedType(type, needIndex)) {
            // False means that data needed by every row of this kind is missing, so the remaining
            // rows are not tried.
            if (!EvaluateState(*row, record, needIndex, value)) return;
        } else {
            EvaluateCounter(*row, record, needIndex, value);
        }
    }
}

// A new record takes its starting value from the present state. An existing one is recomputed or,
// for the default kinds, increased once its threshold is met. In both cases the value is held to
// MaxValue and sent only while it is above the record's Value, so an event may send the same
// progress again until Value catches up.
bool ClientAchievementManager::EvaluateState(const XML_Achievement& row, Shared<AchievementData>& record, int needIndex,
                                             int value) {
    const Kind type = static_cast<Kind>(row.achievement_type);
    const Shared<PlayerData> player = LocalPlayer();
    if ((type == Kind::QUEST_MAIN || type == Kind::FRIEND_INSERT) && !player) return false;
    const bool isNew = !record;
    if (isNew) {
        record = NewRecord(row, value);
        switch (type) {
            case Kind::CH_SKILL_LEVELUP:
                // The new record's own detail is used, not the event's, so an event for active
                // skills also starts a passive-skill record with the right total.
                record->tempValue = ObjectManager::instance->GetPlayerTotalSkillLevel(record->need_index);
                break;
            case Kind::GUARDIAN: record->tempValue = GetGuardianExceedTypeDataValue(record->need_index); break;
            case Kind::QUEST_MAIN: {
                const std::optional<int> chapter = MainQuestChapter();
                // Returning before AddRecord drops the new record, so a later event can create it
                // once a chapter is known.
                if (!chapter) return false;
                // A step is reached when the quest has moved beyond its chapter: step 2 in chapter
                // 3 gives 1, step 3 in chapter 3 gives 0.
                record->tempValue = record->step < *chapter ? 1 : 0;
                break;
            }
            case Kind::FRIEND_INSERT: record->tempValue = static_cast<int>(player->FriendList.size()); break;
            default:
                // For the default kinds needIndex carries the present state. With a first need of
                // 20, an event at level 12 creates the record at 0, which is not sent; at level 20
                // the record keeps the event's value.
                if (FirstNeed(row) != 0 && FirstNeed(row) > needIndex) record->tempValue = 0;
                break;
        }
        record->tempValue = std::min(record->tempValue, record->MaxValue);
        AddRecord(record, true);
        if (record->tempValue > record->Value && record->tempValue != 0) SendValue(*record);
        return true;
    }
    switch (type) {
        case Kind::CH_SKILL_LEVELUP:
        case Kind::GUARDIAN:
            // Each record answers only to its own detail; without this test a guardian count could
            // overwrite a sum of guardian levels.
            if (record->need_index != needIndex) return true;
            record->tempValue = type == Kind::GUARDIAN ? GetGuardianExceedTypeDataValue(needIndex)
                                                       : ObjectManager::instance->GetPlayerTotalSkillLevel(needIndex);
            break;
        case Kind::QUEST_MAIN: {
            const std::optional<int> chapter = MainQuestChapter();
            if (!chapter || record->step < *chapter) record->tempValue = 1;
            break;
        }
        case Kind::FRIEND_INSERT: record->tempValue = static_cast<int>(player->FriendList.size()); break;
        default:
            // The need is a threshold here, not an exact match: a record that needs 20 ignores 19
            // but accepts 20 and 25.
            if (record->need_index != 0 && record->need_index > needIndex) return true;
            record->tempValue = Capped(static_cast<long long>(record->tempValue) + value, record->MaxValue);
            break;
    }
    record->tempValue = std::min(record->tempValue, record->MaxValue);
    if (record->tempValue >= 1 && record->tempValue > record->Value) SendValue(*record);
    return true;
}

// Unlike a state, a counter's detail must match exactly, with a need of 0 accepting any detail.
// The first matching event creates the record and sends it at once, and later events add their
// amount.
void ClientAchievementManager::EvaluateCounter(const XML_Achievement& row, Shared<AchievementData>& record,
                                               int needIndex, int value) {
    if (!record) {
        if (FirstNeed(row) != 0 && FirstNeed(row) != needIndex) return;
        record = NewRecord(row, value);
        record->tempValue = std::min(record->tempValue, record->MaxValue);
        AddRecord(record, true);
        SendValue(*record);
        return;
    }
    if (record->need_index != 0 && record->need_index != needIndex) return;
    const long long sum = static_cast<long long>(record->tempValue) + value;
    // Reaching the goal exactly still takes this path: 8 plus 2 with a maximum of 10 is stored and
    // sent as 10. One more makes 11 and falls through to the cap below.
    if (sum <= record->MaxValue) {
        record->tempValue = static_cast<int>(sum);
        SendValue(*record);
        return;
    }
    // Past the goal only an amount of money is reported: a plain count that reached it was reported before.
    record->tempValue = record->MaxValue;
    // For example, 900 plus 250 towards 1000 is stored as 1000, and that capped amount is sent.
    if (record->moneyType == 1) SendValue(*record);
}

// Works out the present state for a kind and feeds it in as an ordinary event with the amount 1.
// Kinds that are not states are ignored, and the tower kinds are skipped while there is no
// character status.
void ClientAchievementManager::RefreshExccedTypeData(ACHIEVEMENT_TYPE type) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const CharacterStatus* status = MyCharacter::Status();
    switch (type) {
        case Kind::INFINITYTOWER_CLEAR:
            if (status) CheckAchieveMentList(type, FloorsCleared(status->infinity_tower_floor), 1);
            break;
        case Kind::HONORTOWER_CLEAR:
            if (status) CheckAchieveMentList(type, FloorsCleared(status->infinity_honor_floor), 1);
            break;
        case Kind::CH_LEVEL: CheckAchieveMentList(type, MyCharacter::Level(), 1); break;
        case Kind::CH_BATTLEPOWER:
            CheckAchieveMentList(type, static_cast<int>(CommonUtil::GetPlayerBattlePoint()), 1);
            break;
        case Kind::CH_SKILL_LEVELUP:
            // Two events are needed because an existing record reacts only to the detail it was
            // made for.
            CheckAchieveMentList(type, kActiveSkills, 1);
            CheckAchieveMentList(type, kPassiveSkills, 1);
            break;
        case Kind::GUARDIAN:
            CheckAchieveMentList(type, kGuardianCount, 1);
            CheckAchieveMentList(type, kGuardianLevels, 1);
            break;
        case Kind::ACHIEVEMENT_GRADEUP: CheckAchieveMentList(type, player->achievement_level, 1); break;
        case Kind::QUEST_MAIN:
        case Kind::FRIEND_INSERT: CheckAchieveMentList(type, 0, 1); break;
        default: break;
    }
}

int ClientAchievementManager::GetGuardianExceedTypeDataValue(int needIndex) const {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return 0;
    if (needIndex == kGuardianCount) return static_cast<int>(player->GuardianList.size());
    if (needIndex != kGuardianLevels) return 0;
    int levels = 0;
    // Only levels gained above the first count: guardians at levels 5, 1 and 3 give 4 + 0 + 2 = 6.
    for (const auto& [index, guardian] : player->GuardianList) levels += guardian->level() - 1;
    return levels;
}

// Call this once the server's records have been added, because the loop settles what they left
// open: goals met but not marked complete, and rewarded achievements that have a further step.
void ClientAchievementManager::StartUpdateCheck() {
    loadComplete = true;
    const Shared<PlayerData> player = LocalPlayer();
    currLevel = MyCharacter::Level();
    currAchieveLevel = player ? player->achievement_level : 0;
    currPower = CommonUtil::GetPlayerBattlePoint();
    for (const Shared<AchievementData>& record : AchievementList.Values()) {
        if (record->Value >= record->MaxValue && !record->isComplete)
            Network_Send::instance->C2G_Achievement_Complete(*record);
        if (record->hunt != XML_Achievement::kHuntingQuest && record->isComplete && record->isReward &&
            record->step < record->MaxStep) {
            Network_Send::instance->C2G_Achievement_Update_Step(*record);
        }
    }
    // The level is reported once here because the routine compares it with the snapshot just taken
    // and would stay silent until it changed.
    CheckAchieveMentList(Kind::CH_LEVEL, currLevel, 1);
    checkRoutine = RestartRoutine(kCheckRoutine, RoutineCheck());
}

// After the first wait it reports once the states that ReportChangedState does not watch; level,
// grade and power are then compared on each turn.
Routine ClientAchievementManager::RoutineCheck() {
    co_await Seconds(kFirstCheckSeconds);
    CheckAchieveMentList(Kind::CH_SKILL_LEVELUP, kActiveSkills, 1);
    CheckAchieveMentList(Kind::CH_SKILL_LEVELUP, kPassiveSkills, 1);
    CheckAchieveMentList(Kind::GUARDIAN, kGuardianCount, 1);
    CheckAchieveMentList(Kind::GUARDIAN, kGuardianLevels, 1);
    if (const CharacterStatus* status = MyCharacter::Status()) {
        CheckAchieveMentList(Kind::HONORTOWER_CLEAR, FloorsCleared(status->infinity_honor_floor), 1);
        CheckAchieveMentList(Kind::INFINITYTOWER_CLEAR, FloorsCleared(status->infinity_tower_floor), 1);
    }
    CheckAchieveMentList(Kind::FRIEND_INSERT, 0, 1);
    CheckAchieveMentList(Kind::QUEST_MAIN, 0, 1);
    while (true) {
        ReportChangedState();
        co_await Seconds(kCheckSeconds);
    }
}

// The snapshots stay as the load left them, so a change is reported again each second; the requests stop once the
// server has confirmed the value.
void ClientAchievementManager::ReportChangedState() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !MyCharacter::Exists()) return;
    if (MyCharacter::Level() != currLevel) CheckAchieveMentList(Kind::CH_LEVEL, MyCharacter::Level(), 1);
    if (player->achievement_level != currAchieveLevel)
        CheckAchieveMentList(Kind::ACHIEVEMENT_GRADEUP, player->achievement_level, 1);
    if (const uint64_t power = CommonUtil::GetPlayerBattlePoint(); power != currPower)
        CheckAchieveMentList(Kind::CH_BATTLEPOWER, static_cast<int>(power), 1);
}

int ClientAchievementManager::DrawHuntStep(const XML_Achievement& row) const {
    // The upper bound is exclusive, as the index draw at the end also relies on, so a max_step of
    // 5 draws from 1 to 5.
    if (row.level_type == 0) return Random().Int(1, row.max_step + 1);
    const int level = MyCharacter::Level();
    std::vector<int> candidates;
    for (const auto& step : row.Steps()) {
        // A player at level 30 can draw steps whose level lies between 22 and 38, both included.
        if (step.level - kHuntLevelBand <= level && level <= step.level + kHuntLevelBand)
            candidates.push_back(step.step);
    }
    // With no step near the player's level the first one is used, which also keeps the draw below
    // from getting an empty range.
    if (candidates.empty()) return 1;
    return candidates[static_cast<size_t>(Random().Int(0, static_cast<int>(candidates.size())))];
}

void ClientAchievementManager::CheckRandomHunterQuest() {
    for (const Row<XML_Achievement>& row : GetTable<XML_Achievement_Table>()->huntQuest) {
        Shared<AchievementData> record = Find(row->index);
        // A value other than 0 means the quest has begun, and its target must not change. A record
        // still at 0 gets a fresh draw on each call.
        if (record && record->Value != 0) continue;
        if (!record) {
            // The server's answer lists it.
            record = MakeShared<AchievementData>();
            record->SetIndex(row->index);
            record->tempValue = 1;
            SendValue(*record);
        }
        record->step = DrawHuntStep(*row);
        Network_Send::instance->C2G_Achievement_Update_NotAdd_Step(*record);
    }
}

// Draws again whatever progress the record has, and may land on the same step. An index without a
// hunting row or a record is ignored.
void ClientAchievementManager::HuntQuestResetRandom(int achievementIndex) {
    const auto& rows = GetTable<XML_Achievement_Table>()->huntQuest;
    const auto row = std::ranges::find_if(rows, [&](const auto& hunt) { return hunt->index == achievementIndex; });
    const Shared<AchievementData> record = Find(achievementIndex);
    if (row == rows.end() || !record) return;
    record->step = DrawHuntStep(**row);
    Network_Send::instance->C2G_Achievement_Update_NotAdd_Step(*record);
}

int ClientAchievementManager::GetTaxSaleStep() const {
    const Shared<AchievementData> record = Find(kTaxSaleIndex);
    return record ? record->step : 0;
}

}  // namespace halcyra
