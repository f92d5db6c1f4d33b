// The count-downs that the HUD's root shows or keeps.
#include <algorithm>
#include <optional>
#include <utility>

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

// Time that has run out shows as "00 : 00", never as a negative. Minutes are not carried into
// hours: 125 gives "02 : 05", and 5400 gives "90 : 00".
std::string MinutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return Format("{0:D2} : {1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// From 0 to 3599: 14:05:30 gives 330.
int SecondsIntoHour(DateTime time) {
    return time.Minute() * kSecondsPerMinute + time.Second();
}

// The hours of a world boss's map, 1 to 3; none for any other map.
std::optional<std::pair<int, int>> WorldBossHours(int state) {
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    switch (state) {
        case 1: return std::pair{rules.world_boss1_start, rules.world_boss1_end};
        case 2: return std::pair{rules.world_boss2_start, rules.world_boss2_end};
        case 3: return std::pair{rules.world_boss3_start, rules.world_boss3_end};
        default: return std::nullopt;
    }
}

// The end hour is outside: hours of 20 to 22 hold for 20 and 21. No hours hold for none.
bool IsWithin(const std::optional<std::pair<int, int>>& hours, int hour) {
    return hours && hours->first <= hour && hour < hours->second;
}

bool IsWorldBossHour(int hour) {
    for (const int state : {1, 2, 3}) {
        if (IsWithin(WorldBossHours(state), hour)) return true;
    }
    return false;
}

}  // namespace

// Counts down the first five minutes of each hour. Two minutes past, 300 - 120 leaves "[03 : 00]";
// from five past on, the clock stays at zero. A hidden button costs no work.
void UIGame::RunShadowStoreClock(DateTime now) {
    if (!shadowStoreBtn->ActiveSelf()) return;
    shadowStore_timeLabel->SetText("[" + MinutesAndSeconds(kShadowStoreSeconds - SecondsIntoHour(now)) + "]");
}

void UIGame::RunEventClock() {
    const Shared<ObjectData> player = LocalObject();
    if (!player) return;
    eventLabel->SetActive(player->HasBuffState(BSF_EVENT));
    if (!eventLabel->ActiveSelf()) return;

    // The label's visibility comes from the state flag, its time from the first buff that carries
    // the event's effect.
    for (const Shared<ObjectBuff>& buff : player->getBuffList()) {
        if (buff->special_effect != kEventState) continue;
        eventLabel->SetText(MinutesAndSeconds(Truncate(buff->buff_time)));
        return;
    }
}

void UIGame::RunWorldBossClock(DateTime now) {
    const bool isOpen = IsWorldBossHour(now.Hour());
    worldBossIcon->SetActive(isOpen);
    // This count runs to the end of the current hour: at a quarter to, 3600 - 2700 leaves "[ 15 :
    // 00 ]". The mark below counts to the end of the boss's hours instead.
    worldBossTimeLabel->SetText(isOpen ? "[ " + MinutesAndSeconds(kSecondsPerHour - SecondsIntoHour(now)) + " ]" : " ");
    if (!worldBossMarkTime_) return;

    // On the boss's map, what is left of its hours: the player is sent back to the town as they end.
    const auto hours =
        worldBossUI->ActiveSelf() ? WorldBossHours(HalcyraManager::instance->curWorldBossState) : std::nullopt;
    const bool isCounting = IsWithin(hours, now.Hour());
    // An empty optional differs from both true and false, so the first pass always lays the plate
    // out; later ones do so only when the count appears or goes, which spares a reflow on every
    // call.
    if (worldBossMarkTimeShown_ != isCounting) {
        worldBossMarkTimeShown_ = isCounting;
        worldBossMarkTime_->SetActive(isCounting);
        // The name stands in the middle of the plate by itself, and above the count with it.
        const Ref<Node> lines = worldBossMarkTime_->GetNode().Parent();
        const Ref<Node> plate = lines ? lines->Parent() : nullptr;
        if (plate && plate->Get<Widget>()) plate->Get<Widget>()->Reflow();
    }
    if (!isCounting) return;
    // The hours are known to be set here, since isCounting is false without them. With an end of
    // 22, 20:30:00 gives 2 * 3600 - 1800 = 5400 seconds.
    const int left = (hours->second - now.Hour()) * kSecondsPerHour - SecondsIntoHour(now);
    worldBossMarkTime_->SetText("[ " + MinutesAndSeconds(left) + " ]");
}

void UIGame::RunPvpRefreshLock() {
    if (!isPvpRefreshClick) return;
    pvpRefreshDelay += Time::Delta();
    // The lock opens on the first frame that takes the sum past 60 seconds, and the sum starts
    // from 0 for the next one.
    if (pvpRefreshDelay <= kPvpRefreshSeconds) return;
    pvpRefreshDelay = 0;
    isPvpRefreshClick = false;
}

}  // namespace halcyra
