// The player's progress in one achievement, mission or hunting quest.
#pragma once

#include <cstdint>

#include "data/tables/achievement_table.h"

namespace halcyra {

class AchievementData {
public:
    int index() const { return index_; }
    // Takes the goal of the current step from the table, and reports to the server a goal that has been reached.
    // So set the step, the value and the flags first.
    void SetIndex(int achievementIndex);

    uint8_t mainType = 0;  // an ACHIEVEMENT_MAIN_TYPE
    ACHIEVEMENT_TYPE achievement_type{};
    int hunt = 0;
    int step = 0;
    int MaxStep = 0;
    uint8_t moneyType = 0;
    int tempValue = 0;  // counted here
    int Value = 0;      // confirmed by the server
    int MaxValue = 0;
    int need_index = 0;
    bool isComplete = false;
    bool isSendComplete = false;
    bool isReward = false;

private:
    void ReportReachedGoal() const;

    int index_ = 0;
};

}  // namespace halcyra
