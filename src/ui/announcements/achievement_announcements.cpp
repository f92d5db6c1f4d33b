// The screens and the HUD that hear of the achievement answers.
#include "net/features/achievement_announcements.h"

#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_achievement.h"
#include "ui/screens/progress/ui_christmas_event.h"
#include "ui/screens/progress/ui_quest_hunt.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/shell/ui_type.h"

namespace halcyra::AchievementAnnouncements {
namespace {

// Type 1 goes to the achievement window and the event page; any other value goes to the mission
// screens.
constexpr uint8_t kMainAchievement = 1;

// What the achievement window redraws: the values, a completed step, or a reward taken.
constexpr int kValuesChanged = 0;
// Passed by Completed to both the achievement window and the mission list.
constexpr int kStepCompleted = 1;
constexpr int kRewardTaken = 2;

// The type test here and its opposite in RefreshMissionList let callers tell both windows without
// a branch: for type 1 only this one acts, for type 2 only the other.
void RefreshAchievement(int index, uint8_t mainType, int refreshType) {
    if (mainType == kMainAchievement && UIAchievement::instance)
        UIAchievement::instance->RefreshData(index, refreshType);
}

// The event page shows main achievements too: those of the Christmas missions.
void RefreshEvent(int index, uint8_t mainType) {
    if (mainType == kMainAchievement && UIChristmas_Event::instance) UIChristmas_Event::instance->Refresh(index);
}

void RefreshMissionList(int index, uint8_t mainType, int refreshType) {
    if (mainType != kMainAchievement && UIQuestSubMenu::instance)
        UIQuestSubMenu::instance->RefreshData(index, refreshType);
}

// The mission list, and the hunting page that shows the same kind of record.
void RefreshMissions(int index, uint8_t mainType, int refreshType) {
    // Both calls test the type themselves, since the list and the hunting page may exist
    // independently of each other.
    RefreshMissionList(index, mainType, refreshType);
    if (mainType != kMainAchievement && UIQuestHunt::instance) UIQuestHunt::instance->Refresh(index);
}

// With no HUD the mark is dropped; nothing here keeps it for later.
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

// A new record reaches the mission list but not the hunting page, which ValueChanged and Completed
// do refresh.
void Inserted(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
    RefreshEvent(index, mainType);
    RefreshMissionList(index, mainType, kValuesChanged);
}

void ValueChanged(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
    RefreshEvent(index, mainType);
    RefreshMissions(index, mainType, kValuesChanged);
}

// The event page gets SetList here instead of the Refresh of a single index that the other answers
// use.
void StepChanged(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
    if (mainType == kMainAchievement && UIChristmas_Event::instance) UIChristmas_Event::instance->SetList(true);
    RefreshMissionList(index, mainType, kValuesChanged);
}

// The refreshes sort themselves by type, but the news mark must choose its menu: type 1 marks
// ACHIEVEMENT, any other marks QUEST.
void Completed(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kStepCompleted);
    RefreshMissions(index, mainType, kStepCompleted);
    MarkNews(mainType == kMainAchievement ? UI_TYPE::ACHIEVEMENT : UI_TYPE::QUEST);
}

// Main achievements are finished after the first two calls. The mission screens below must be
// active as well as exist, which is stricter than in RefreshMissions, so that helper cannot stand
// in for them.
void Rewarded(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kRewardTaken);
    RefreshEvent(index, mainType);
    if (mainType == kMainAchievement) return;
    if (UIQuestSubMenu::instance && UIQuestSubMenu::instance->ActiveSelf())
        UIQuestSubMenu::instance->RefreshData(index, kRewardTaken);
    // The page's own data is refreshed first, then the reward result opens, and the check for news
    // runs last. A hidden page opens no result.
    if (UIQuestHunt::instance && UIQuestHunt::instance->ActiveSelf()) {
        UIQuestHunt::instance->Refresh(index);
        UIQuestHunt::instance->openRewardResult(index);
        UIQuestHunt::instance->checknewinfo();
    }
}

// The event page and the hunting page are not told of a reset.
void Reset(int index, uint8_t mainType) {
    RefreshAchievement(index, mainType, kValuesChanged);
    RefreshMissionList(index, mainType, kValuesChanged);
}

}  // namespace halcyra::AchievementAnnouncements
