/*
 * Paces the requests for ranking lists and moves system guides and level events forward. A ranking
 * request goes out when its own cool-down has run out, and that cool-down is then counted down by
 * Update. Guides and events share SystemGuideList, which maps a guide's index to its state; the
 * methods here compare it with the guide table and send the next request to the server. They do
 * not write the new state themselves.
 */
#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRankingSeconds = 60;
constexpr int kGuidesAfterQuests[] = {3, 4, 5, 14};
constexpr int kGuidesAfterLevels[] = {1, 2};
constexpr int kRestartsOnReward = 2;

// Starts the cool-down if it has run out, and says whether it had.
bool TakeTurn(float& coolTime) {
    if (coolTime > 0) return false;
    coolTime = kRankingSeconds;
    return true;
}

Row<XML_GameData_System_Guide_Data> FindGuide(int index) {
    return FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, index);
}

// Only an event server has any.
std::vector<Row<XML_GameData_System_Guide_Data>> LevelEvents() {
    if (!HalcyraManager::instance || !HalcyraManager::instance->isEventServer) return {};
    return GetTable<XML_GameData_Table>()->eventDataList;
}

}  // namespace

bool ObjectManager::sendLevelRankList() {
    // A false result means that nothing was sent, because the last request is less than
    // kRankingSeconds old. The other three lists work the same way, each with its own timer.
    if (!TakeTurn(levelRankSendCoolTime)) return false;
    Network_Send::instance->C2G_Request_Ranking_By_Level2();
    return true;
}

bool ObjectManager::sendPowerRankList() {
    if (!TakeTurn(powerRankSendCoolTime)) return false;
    Network_Send::instance->C2G_Request_Ranking_By_Combat();
    return true;
}

bool ObjectManager::sendPvpRankList() {
    if (!TakeTurn(pvpRankSendCoolTime)) return false;
    Network_Send::instance->C2G_PVP_RankingList(1);
    return true;
}

bool ObjectManager::sendInfinityList() {
    if (!TakeTurn(infinityRankSendCoolTime)) return false;
    Network_Send::instance->C2G_PlayerList_InfityHoner();
    return true;
}

void ObjectManager::clearCooltime() {
    levelRankSendCoolTime = 0;
    powerRankSendCoolTime = 0;
    pvpRankSendCoolTime = 0;
    LevelRankingList.clear();
    PowerRankingList.clear();
    MyLevelRanking = 0;
}

// Sorts a copy with the lowest pvp_rank first and leaves the stored list as it is. Players in the
// list must have their objectData set.
ObjectManager::Players ObjectManager::getPvPRank() const {
    Players ranking = pvpRankList.Values();
    std::ranges::stable_sort(ranking, {}, [](const auto& player) { return player->objectData->status.pvp_rank; });
    return ranking;
}

// The array order is the order of preference: the search ends at the first guide whose accept
// request returns true, and a refused one lets it go on to the next.
bool ObjectManager::CheckSystemGuideQuest(int questIndex) {
    return std::ranges::any_of(kGuidesAfterQuests, [questIndex](int index) {
        const auto guide = FindGuide(index);
        return guide && guide->need_index == questIndex && Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(index);
    });
}

bool ObjectManager::CheckSystemGuide(bool isCheckQuest) {
    // Index 0 stands for no quest, so a guide row whose need_index is 0 cannot be matched by
    // accident.
    const int quest = isCheckQuest ? QuestManager::instance->CurrentQuestIndex() : 0;
    if (quest != 0 && CheckSystemGuideQuest(quest)) return true;
    if (!playerObject()) return false;

    // Reached when no quest guide was accepted, so one call accepts at most one guide. The level
    // is a minimum here: a guide that needs 10 also suits a player of 15.
    return std::ranges::any_of(kGuidesAfterLevels, [level = playerObject()->status.level](int index) {
        const auto guide = FindGuide(index);
        return guide && level >= guide->need_index && Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(index);
    });
}

void ObjectManager::CheckSystemGuideOpen() {
    for (const auto& [index, state] : SystemGuideList) {
        const auto guide = FindGuide(index);
        // The first guide that passes ends the search, even if there is no menu yet to open it in.
        if (state != kGuideAccepted || !guide || guide->restart != kRestartsOnReward) continue;
        if (UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(index);
        return;
    }
}

// Gives the first guide whose state equals the step, or 0 if there is none.
int ObjectManager::GetSystemguideStep(int step) const {
    for (const auto& [index, state] : SystemGuideList) {
        if (state == step) return index;
    }
    return 0;
}

bool ObjectManager::checkLevel() const {
    return playerObject() && std::ranges::any_of(LevelEvents(), [this](const auto& event) {
               // The level must match exactly: an event for level 10 is reported at 10 but not at
               // 11, and no longer once SystemGuideList has an entry for it.
               return event->need_level == playerObject()->status.level && !SystemGuideList.Contains(event->index);
           });
}

void ObjectManager::RefreshLevelEvent() {
    const auto events = LevelEvents();
    for (const int index : SystemGuideList.Keys()) {
        if (std::ranges::none_of(events, [index](const auto& event) { return event->index == index; })) continue;
        // Read once before sending, so an event takes one step per call: an accepted one asks for
        // completion, and its reward waits for a later call that finds it completed.
        const int state = SystemGuideList.Get(index);
        if (state == kGuideAccepted) Network_Send::instance->C2G_SYSTEM_GUIDE_COMPLETE(index);
        if (state == kGuideCompleted) Network_Send::instance->C2G_SYSTEM_GUIDE_REWARD(index);
    }
}

int ObjectManager::GetPlayerTotalSkillLevel(int skillType) const {
    int total = 0;
    // Type 1 adds up active skills, which carry their level in a record, and type 2 passive ones,
    // stored as the level itself. Another type, or no local player, gives 0.
    if (playerData && skillType == 1) {
        for (const auto& [index, skill] : playerData->ActiveSkillList) total += skill->level;
    } else if (playerData && skillType == 2) {
        for (const auto& [index, level] : playerData->PassiveSkillList) total += level;
    }
    return total;
}

}  // namespace halcyra
