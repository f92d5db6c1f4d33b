/*
 * Holds the working parts of a number popup, a delayed particle effect and a panel that switches
 * to its quest list, and registers these with the plain menu buttons.
 */
#include "ui/shell/small_components.h"

#include "engine/render/particle_emitter.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

constexpr float kRestartDelay = 0.5f;

}  // namespace

HALCYRA_COMPONENT(UIEffectButton);
HALCYRA_COMPONENT(UICollect);
HALCYRA_COMPONENT(UISocket);
HALCYRA_COMPONENT(UIActivity);
HALCYRA_COMPONENT(UIReward);
HALCYRA_COMPONENT(UIWorkshop);
HALCYRA_COMPONENT(UIPopup);
HALCYRA_COMPONENT(UIOtherPlayerInfo);
HALCYRA_COMPONENT(UIMainBtnEffect);
HALCYRA_COMPONENT(UIMissionManager);

void UIPopup::Describe(Type<UIPopup>& type) {
    type.Field("valueLabel", &UIPopup::valueLabel);
    type.Field("storyLabel", &UIPopup::storyLabel);
    type.Method("ClickClose", &UIPopup::ClickClose);
}

// Close_Window closes every screen and clears the back history, not just this popup.
void UIPopup::ClickClose() {
    UIGameMenu::instance->Close_Window();
}

void UIPopup::SetValue(int value) {
    valueLabel->SetText(std::to_string(value));
}

void UIMainBtnEffect::OnShow() {
    // Fetched before the delayed call is set up, because Restart uses it without a test.
    particle = Get<ParticleEmitter>();
    CallAfter(kRestartDelay, [this] { Restart(); });
}

void UIMainBtnEffect::Restart() {
    // Ends a run that is still going before the new one starts.
    particle->Stop();
    particle->Play();
}

void UIMissionManager::Describe(Type<UIMissionManager>& type) {
    type.Field("go_quest", &UIMissionManager::go_quest);
    type.Field("go_party", &UIMissionManager::go_party);
    type.Field("Btn_Quest", &UIMissionManager::Btn_Quest).Optional();
    type.Field("Btn_Party", &UIMissionManager::Btn_Party).Optional();
    type.Field("spr_check_quest", &UIMissionManager::spr_check_quest).Optional();
    type.Field("spr_check_party", &UIMissionManager::spr_check_party).Optional();
    type.Method("ClickQuest", &UIMissionManager::ClickQuest);
}

// OnShow calls this too, so the panel comes back on the quest list each time. Both nodes are
// required fields and are used untested.
void UIMissionManager::ClickQuest() {
    go_party->SetActive(false);
    go_quest->SetActive(true);
}

}  // namespace halcyra
