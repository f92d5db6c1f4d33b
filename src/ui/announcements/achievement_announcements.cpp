// The screens and the HUD that hear of the achievement answers.
#include "net/features/achievement_announcements.h"

#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_achievement.h"
#include "ui/shell/ui_type.h"

namespace halcyra::AchievementAnnouncements {
namespace {

constexpr uint8_t kMainAchievement = 1;

// What the achievement window redraws: the values, a completed step, or a reward taken.
constexpr int kValuesChanged = 0;
constexpr int kStepCompleted = 1;
constexpr int kRewardTaken = 2;

void RefreshAchievement(int index, uint8_t mainType, int refreshType) {
    if (mainType == kMainAchievement && UIAchievement::instance)
        UIAchievement::instance->RefreshData(index, refreshType);
}

void MarkNews(UI_TYPE menu) {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(menu, true, false);
}

}  // namespace

void MissionAwaitsClaim() {
    MarkNews(UI_TYPE::QUEST);
}

void ListLoaded() {
    if (UIGame::instance) UIGame::instance->AchieveCheck();
}

void Inserted(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
}

void ValueChanged(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
}

void StepChanged(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
}

void Completed(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kStepCompleted);
    MarkNews(mainType == kMainAchievement ? UI_TYPE::ACHIEVEMENT : UI_TYPE::QUEST);
}

void Rewarded(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kRewardTaken);
}

void Reset(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
}

}  // namespace halcyra::AchievementAnnouncements
