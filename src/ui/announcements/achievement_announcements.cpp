// The screens and the HUD that hear of the achievement answers.
#include "net/features/achievement_announcements.h"

#include "ui/hud/ui_game.h"
#include "ui/shell/ui_type.h"

namespace halcyra::AchievementAnnouncements {
namespace {

constexpr uint8_t kMainAchievement = 1;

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

void Inserted(int /*index*/, uint8_t /*mainType*/) {}

void ValueChanged(int /*index*/, uint8_t /*mainType*/) {}

void StepChanged(int /*index*/, uint8_t /*mainType*/) {}

void Completed(int /*index*/, uint8_t mainType) {
    MarkNews(mainType == kMainAchievement ? UI_TYPE::ACHIEVEMENT : UI_TYPE::QUEST);
}

void Rewarded(int /*index*/, uint8_t /*mainType*/) {}

void Reset(int /*index*/, uint8_t /*mainType*/) {}

}  // namespace halcyra::AchievementAnnouncements
