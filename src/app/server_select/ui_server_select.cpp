/*
 * Connects to a lobby with a typed account id and address, and then starts the game login. The
 * input handlers keep userID and userIP current, and ClickConnect saves them and hands them to the
 * shared account and connection objects. Update looks at the account's server list every frame, so
 * the start button appears by itself once the list has entries.
 */
#include "app/server_select/ui_server_select.h"

#include "app/button_sound.h"
#include "app/halcyra_manager.h"
#include "data/records/account_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "net/connect_info.h"

namespace halcyra {

HALCYRA_COMPONENT(UIServerSelect);

void UIServerSelect::Describe(Type<UIServerSelect>& type) {
    type.Field("connectPage", &UIServerSelect::connectPage);
    type.Field("connectBtn", &UIServerSelect::connectBtn);
    type.Field("idLabel", &UIServerSelect::idLabel);
    type.Field("ipLabel", &UIServerSelect::ipLabel);
    type.Field("selectPage", &UIServerSelect::selectPage);
    type.Field("startBtn", &UIServerSelect::startBtn);
    type.Field("reconnectServer", &UIServerSelect::reconnectServer);
    type.Method("ClickConnect", &UIServerSelect::ClickConnect);
    type.Method("ClickStart", &UIServerSelect::ClickStart);
    type.Method("ClickDisconnect", &UIServerSelect::ClickDisconnect);
    type.Method("OnChangeID", &UIServerSelect::OnChangeID);
    type.Method("OnChangeIP", &UIServerSelect::OnChangeIP);
}

void UIServerSelect::OnCreate() {
    instance = this;
    userID = Settings::instance->GetString("USERID");
    userIP = Settings::instance->GetString("USERIP");
    // An empty stored address gives way to the configured one before the input is filled, so the
    // player sees the address that will be used.
    if (userIP.empty()) userIP = Platform::instance->config.defaultLobbyAddress;
    idLabel->SetText(userID);
    ipLabel->SetText(userIP);
    connectBtn->SetActive(false);
}

void UIServerSelect::OnStart() {
    connectPage->SetActive(true);
    selectPage->SetActive(false);
}

void UIServerSelect::Update() {
    constexpr float kSecondsWithoutButton = 3;
    waitTime += Time::Delta();
    // The time adds up from 0, so the button is hidden at 2.9 seconds and shown at 3.1.
    connectBtn->SetActive(waitTime > kSecondsWithoutButton);
    connectBtn->SetUsable(!userID.empty());
    // `check` hides the button from ClickStart until ConnectFail clears it, which lets the player
    // try again.
    startBtn->SetActive(!AccountManager::instance->gameserverList.empty() && !check);
}

void UIServerSelect::ClickConnect() {
    PlayButtonSound();
    Settings::instance->SetString("USERID", userID);
    Settings::instance->SetString("USERIP", userIP);
    // SendLobbyConnect takes no arguments, so the id and the address are put in the shared objects
    // before the call.
    AccountManager::instance->userID = userID;
    ConnectInfo::instance->s_szLobbyServerIP = userIP;
    HalcyraManager::SaveUsedSkill();
    HalcyraManager::instance->SendLobbyConnect();
    connectPage->SetActive(false);
}

void UIServerSelect::ClickStart() {
    if (AccountManager::instance->gameserverList.empty()) return;
    // Set before the login is sent, so that a ConnectFail during the call is not overwritten.
    check = true;
    PlayButtonSound();
    HalcyraManager::instance->SendGameLogin();
    reconnectServer->SetActive(false);
}

void UIServerSelect::ClickDisconnect() {
    Engine::Current().Quit();
}

}  // namespace halcyra
