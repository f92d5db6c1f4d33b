/*
 * Fills an achievement's goal from its table row and, once the confirmed value reaches that goal,
 * sends one of two reports.
 */
#include "data/records/achievement_data.h"

#include <algorithm>

#include "data/tables/game_tables.h"
#include "net/network_send.h"

namespace halcyra {

void AchievementData::SetIndex(int achievementIndex) {
    index_ = achievementIndex;
    const Row<XML_Achievement> row = GetTable<XML_Achievement_Table>()->Find(index_);
    // An unknown index is still stored, but the other fields stay as they were and nothing is
    // reported.
    if (!row) return;
    achievement_type = static_cast<ACHIEVEMENT_TYPE>(row->achievement_type);
    mainType = row->maintype;
    MaxStep = row->max_step;
    moneyType = row->money_type;
    hunt = row->hunt;
    // Steps count from 1, so an achievement not yet begun looks up its first goal.
    step = std::max(step, 1);
    if (const auto goal = row->FindStep(step)) {
        MaxValue = goal->complete_count;
        need_index = goal->need_index;
    }
    if (Value >= MaxValue) ReportReachedGoal();
}

void AchievementData::ReportReachedGoal() const {
    // Completion comes first; the next step is asked for only after the reward is taken and while
    // steps remain.
    if (!isComplete) {
        Network_Send::instance->C2G_Achievement_Complete(*this);
    } else if (isReward && step < MaxStep && hunt != XML_Achievement::kHuntingQuest) {
        Network_Send::instance->C2G_Achievement_Update_Step(*this);
    }
}

}  // namespace halcyra
