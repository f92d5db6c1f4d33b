/*
 * Copies the tracker's record field by field, so an entry keeps its values until SetIndex is
 * called on it again.
 */
#include "ui/screens/progress/ui_achievement_data.h"

#include "modes/achievements/client_achievement_manager.h"

namespace halcyra {

void UIAchievementData::SetIndex(int achievementIndex) {
    index_ = achievementIndex;
    const Shared<AchievementData> record = ClientAchievementManager::instance->Find(achievementIndex);
    step = record ? record->step : 1;
    count = record ? record->Value : 0;
    isComplete = record && record->isComplete;
    isReward = record && record->isReward;
}

}  // namespace halcyra
