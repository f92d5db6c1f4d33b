// The count-downs that the HUD's root shows or keeps.
#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kShadowStoreSeconds = 5 * kSecondsPerMinute;
constexpr float kPvpRefreshSeconds = 60;

std::string MinutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return Format("{0:D2} : {1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

int SecondsIntoHour(DateTime time) {
    return time.Minute() * kSecondsPerMinute + time.Second();
}

bool IsWorldBossHour(int hour) {
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    const auto isWithin = [hour](int start, int end) { return hour >= start && hour < end; };
    return isWithin(rules.world_boss1_start, rules.world_boss1_end) ||
           isWithin(rules.world_boss2_start, rules.world_boss2_end) ||
           isWithin(rules.world_boss3_start, rules.world_boss3_end);
}

}  // namespace

void UIGame::RunShadowStoreClock(DateTime now) {
    if (!shadowStoreBtn->ActiveSelf()) return;
    shadowStore_timeLabel->SetText("[" + MinutesAndSeconds(kShadowStoreSeconds - SecondsIntoHour(now)) + "]");
}

void UIGame::RunEventClock() {
    const Shared<ObjectData> player = LocalObject();
    if (!player) return;
    eventLabel->SetActive(player->HasBuffState(BSF_EVENT));
    if (!eventLabel->ActiveSelf()) return;

    for (const Shared<ObjectBuff>& buff : player->getBuffList()) {
        if (buff->special_effect != kEventState) continue;
        eventLabel->SetText(MinutesAndSeconds(Truncate(buff->buff_time)));
        return;
    }
}

void UIGame::RunWorldBossClock(DateTime now) {
    const bool isOpen = IsWorldBossHour(now.Hour());
    worldBossIcon->SetActive(isOpen);
    worldBossTimeLabel->SetText(isOpen ? "[ " + MinutesAndSeconds(kSecondsPerHour - SecondsIntoHour(now)) + " ]" : " ");
}

void UIGame::RunPvpRefreshLock() {
    if (!isPvpRefreshClick) return;
    pvpRefreshDelay += Time::Delta();
    if (pvpRefreshDelay <= kPvpRefreshSeconds) return;
    pvpRefreshDelay = 0;
    isPvpRefreshClick = false;
}

}  // namespace halcyra
