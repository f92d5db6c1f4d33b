/*
 * Refreshes the sleep screen in every update from the local player, the server's clock and the
 * device's network state. While the knob is pressed it follows the drag, and reaching the end
 * destroys the screen. OnDestroy then ends the sleep mode and opens the revival box if the player
 * has died meanwhile.
 */
#include "app/boxes/ui_sleep_mode.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UISleepMode);

void UISleepMode::Describe(Type<UISleepMode>& type) {
    type.Field("deadObj", &UISleepMode::deadObj);
    type.Field("timeLabel", &UISleepMode::timeLabel);
    type.Field("expLabel", &UISleepMode::expLabel);
    type.Field("lockBtn", &UISleepMode::lockBtn);
    type.Field("StartTr", &UISleepMode::StartTr);
    type.Field("EndTr", &UISleepMode::EndTr);
    type.Field("networkCheck", &UISleepMode::networkCheck);
    type.Field("speed", &UISleepMode::speed);
    type.Method("PressBtn", &UISleepMode::PressBtn);
    type.Method("ReleaseBtn", &UISleepMode::ReleaseBtn);
}

void UISleepMode::Update() {
    if (const Shared<ObjectData> object = LocalObject()) {
        deadObj->SetActive(object->isDead());
        ShowExperience(object->status.level, object->status.exp);
    }
    if (isPress_) SlideKnob();
    ShowNetwork();
    if (HalcyraManager::instance) timeLabel->SetText(HalcyraManager::instance->GetServerDateTime().ToString("HH:mm"));
}

void UISleepMode::OnDestroy() {
    // First, since the revival box stays away while there is a sleep screen.
    instance = nullptr;
    if (HalcyraManager::instance) HalcyraManager::instance->StopSleepMode();
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (LocalObject() && LocalObject()->isDead() && menu && !menu->GetNode().Dying()) menu->openRevival();
}

// The knob goes back to its start, so waking up takes one unbroken slide.
void UISleepMode::ReleaseBtn() {
    isPress_ = false;
    drag_.Reset();
    lockBtn->SetLocalPosition(StartTr->LocalPosition());
}

void UISleepMode::SlideKnob() {
    Vec3 place = lockBtn->LocalPosition();
    // With a speed of 0.5, a drag step of 40 moves the knob by 20. It is held at the start on the
    // left; the right needs no limit, since reaching EndTr closes the screen.
    place.x = std::max(place.x + drag_.Step() * speed, StartTr->LocalPosition().x);
    lockBtn->SetLocalPosition(place);
    if (place.x >= EndTr->LocalPosition().x) GetNode().Destroy();
}

void UISleepMode::ShowExperience(int level, int exp) {
    // Stores the new pair and compares the old one, so the text is rebuilt only on a change. The
    // first call always gets through, as nothing is stored yet.
    if (std::exchange(shownExperience_, std::pair(level, exp)) == std::pair(level, exp)) return;
    const auto row = GetTable<XML_GameData_Table>()->FindLevel(level);
    // 250 of 1000 gives "25.00%". A missing row or a value below 1 shows 0 instead of dividing by
    // it.
    const double share = row && row->value >= 1 ? static_cast<double>(exp) / row->value : 0;
    expLabel->SetText(Format("{0:F2}%", share * 100));
}

void UISleepMode::ShowNetwork() {
    const Reachability network = Platform::instance->device->GetReachability();
    networkCheck->SetActive(network != Reachability::None);
    networkCheck->SetSprite(network == Reachability::MobileData ? "icon_Lte" : "icon_wifi");
}

}  // namespace halcyra
