/*
 * Does the manager's steady work on each update: it refreshes the potion slots and the shop, asks
 * for a teleport once the player may no longer stay in the map, counts idle time and moves
 * systemTime forward. Long idleness leads into sleep mode, which lowers the frame cap and the
 * brightness until StopSleepMode raises them again. curWorldBossState picks the rule for staying,
 * and isSleepMode_ keeps each start paired with one stop.
 */
#include "app/boxes/ui_reconnect_box.h"
#include "app/boxes/ui_sleep_mode.h"
#include "app/halcyra_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_potion_slot.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

constexpr int kTownTeleport = 1;
constexpr int kSleepFrameRate = 20;
constexpr float kSleepBrightness = 0.01f;

bool LacksBuff(int index) {
    // Without a local object this is false, so the player is not sent away while that object is
    // absent.
    return LocalObject() && !LocalObject()->isHaveBuff(index);
}

bool IsPlayerActive() {
    const UserInput& input = *UserInput::instance;
    return !input.Touches().empty() || input.SteeringAxes() != Vec2(0) || input.LookDrag() != Vec2(0);
}

}  // namespace

void HalcyraManager::Update() {
    if (UIGamePad::instance) {
        for (const Ref<UIPotionSlot>& slot : UIGamePad::instance->potionSlot) slot->UpdatePotion();
    }
    if (ShopManager* shop = ShopManager::instance.Existing()) shop->Update();
    if (MustLeaveMap()) {
        Network_Send::instance->C2G_Teleport(kTownTeleport, true);
        // Clearing the state makes this a single request; otherwise the following updates would
        // repeat it until the map changed.
        curWorldBossState = 0;
    }
    CountIdleTime();

    // Dates count whole milliseconds, so the rest is carried over, or the clock would drift.
    unspentSeconds_ += Time::Delta();
    const TimeSpan step = TimeSpan::FromSeconds(unspentSeconds_);
    systemTime = systemTime + step;
    unspentSeconds_ -= step.TotalSeconds();
}

bool HalcyraManager::MustLeaveMap() const {
    // The end hour is excluded: with 12 and 14, the hours 12 and 13 are inside and 14:00 is
    // already outside.
    const auto isOutside = [this](int start, int end) {
        const int hour = GetServerDateTime().Hour();
        return hour < start || hour >= end;
    };
    switch (curWorldBossState) {
        case 1: return isOutside(gameData.world_boss1_start, gameData.world_boss1_end);
        case 2: return isOutside(gameData.world_boss2_start, gameData.world_boss2_end);
        case 3: return isOutside(gameData.world_boss3_start, gameData.world_boss3_end);
        case 10: return LacksBuff(11601);
        case 11: return LacksBuff(11602);
        case 12: return LacksBuff(11603);
        case 13: return LacksBuff(11604);
        default: return false;
    }
}

void HalcyraManager::CountIdleTime() {
    const float timeout = OptionManager::instance->sleepTimeout;
    if (IsPlayerActive() || isSleepMode_) {
        sleepTime_ = 0;
    } else if (timeout > 0) {
        sleepTime_ += Time::RealDelta();
        if (sleepTime_ <= timeout) return;
        StartSleepMode();
        // Also cleared when StartSleepMode declined, so the next try comes only after another full
        // timeout.
        sleepTime_ = 0;
    }
}

void HalcyraManager::StartSleepMode() {
    if (isSleepMode_ || UIReconnectBox::instance || !UIGameMenu::instance) return;
    UIGameMenu::instance->OpenSleepModeUI();
    // Only that screen can wake the game, and its end does, whatever the cause.
    if (!UISleepMode::instance) return;

    isSleepMode_ = true;
    saveframeRate_ = Window::instance->FrameCap();
    Window::instance->SetFrameCap(kSleepFrameRate);
    Platform::instance->device->SetBrightness(kSleepBrightness);
}

void HalcyraManager::StopSleepMode() {
    // The flag falls before the screen is destroyed, so a second call from that screen's end does
    // nothing.
    if (!std::exchange(isSleepMode_, false)) return;
    Window::instance->SetFrameCap(saveframeRate_);
    Platform::instance->device->SetBrightness(1);
    if (UISleepMode::instance) UISleepMode::instance->GetNode().Destroy();
}

}  // namespace halcyra
