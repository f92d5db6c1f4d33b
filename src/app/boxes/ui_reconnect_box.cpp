#include "app/boxes/ui_reconnect_box.h"

#include "app/boxes/ui_server_check.h"
#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_time.h"
#include "net/connector.h"
#include "net/network_send.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/guardians/ui_guardian_slot.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

void StopAutomaticPlay() {
    if (UIGame::instance) UIGame::instance->ReleaseAutoBtn();
    if (const Shared<ObjectData> object = LocalObject(); object && object->animator) {
        object->animator->StopQuest();
        object->animator->SetActiveAuto(false);
    }
}

// Leaves the bare HUD, whatever was going on.
void ResetScreens() {
    if (UIGame::instance) UIGame::instance->SetActive(true);
    if (UIGamePad::instance) {
        for (const Ref<UIGuardianSlot>& slot : UIGamePad::instance->uiguardianSlot) slot->DelayInit();
    }
    if (UITutorialBase::instance) UITutorialBase::instance->GetNode().Destroy();
    if (UIDirectionPageBase::instance) UIDirectionPageBase::instance->GetNode().Destroy();
    if (!UIGameMenu::instance) return;
    // Close_Window forgets the popups, and one still shown would be out of reach of the back action.
    for (const Ref<Node>& popup : UIGameMenu::instance->uiPopupObjList) {
        if (popup && !popup->Dying() && !popup->Get<UIReconnectBox>()) popup->SetActive(false);
    }
    UIGameMenu::instance->Close_Window();
}

}  // namespace

HALCYRA_COMPONENT(UIReconnectBox);

void UIReconnectBox::Describe(Type<UIReconnectBox>& type) {
    type.Field("BoxWindow", &UIReconnectBox::BoxWindow);
    type.Field("WaitWindow", &UIReconnectBox::WaitWindow);
    type.Field("waitObj", &UIReconnectBox::waitObj);
    type.Field("checkWaitMaxTime", &UIReconnectBox::checkWaitMaxTime);
    type.Method("ClickReconnect", &UIReconnectBox::ClickReconnect);
    type.Method("ClickExit", &UIReconnectBox::ClickExit);
}

void UIReconnectBox::OnStart() {
    ShowWaiting(false);
    if (HalcyraManager::instance) HalcyraManager::instance->StopClientPingCheck();
    StopAutomaticPlay();
    if (const Shared<Connector> connector = Connector::Instance()) connector->Disconnect();
    Network_Send::instance->SetSingleMode(false);
    ResetScreens();
}

void UIReconnectBox::ClickExit() {
    Engine::Current().Quit();
}

Routine UIReconnectBox::CoWait() {
    ShowWaiting(true);
    HalcyraManager::instance->StartReconnect();
    for (int second = 0; second < checkWaitMaxTime; ++second) {
        if (!waitObj.empty()) LightMarks(second % waitObj.size() + 1);
        // Real time: a tutorial may have stopped the clock when the connection went.
        const double next = Time::Real() + 1;
        co_await Until([next] { return Time::Real() >= next || UIServerCheck::instance; });
        // The servers' maintenance or a newer version has ended the attempt with its box, and the waiting page would
        // stand out from behind it: nothing is coming to wait for.
        if (UIServerCheck::instance) break;
    }
    ShowWaiting(false);
}

void UIReconnectBox::ShowWaiting(bool isWaiting) {
    BoxWindow->SetActive(!isWaiting);
    WaitWindow->SetActive(isWaiting);
    LightMarks(0);
}

void UIReconnectBox::LightMarks(size_t count) {
    for (size_t mark = 0; mark < waitObj.size(); ++mark) waitObj[mark]->SetActive(mark < count);
}

}  // namespace halcyra
