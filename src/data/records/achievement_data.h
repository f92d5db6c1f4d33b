// The player's progress on one achievement.
#pragma once

#include <cstdint>

#include "data/tables/achievement_table.h"

namespace halcyra {

class AchievementData {
public:
    int index() const { return index_; }
    // Refreshes the record from the table, so set `step`, `Value` and the flags first. A count that has been reached
    // is reported to the server, and a step that has been rewarded asks for the next.
    void SetIndex(int index);

    uint8_t mainType = 0;  // an ACHIEVEMENT_MAIN_TYPE
    ACHIEVEMENT_TYPE achievement_type{};
    int hunt = 0;  // as in XML_Achievement
    int step = 0;
    int MaxStep = 0;
    uint8_t moneyType = 0;
    int tempValue = 0;  // the count that is carried into the next step
    int Value = 0;
    int MaxValue = 0;
    int need_index = 0;
    bool isComplete = false;
    bool isSendComplete = false;
    bool isReward = false;

private:
    void CopyFrom(const XML_Achievement& row);

    int index_ = 0;
};

}  // namespace halcyra
