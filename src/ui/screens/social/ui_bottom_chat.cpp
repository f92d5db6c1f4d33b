#include "ui/screens/social/ui_bottom_chat.h"

#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "world/social/chat_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBottomChat);

void UIBottomChat::Describe(Type<UIBottomChat>& type) {
    type.Field("textList", &UIBottomChat::textList);
    type.Field("lineRoot", &UIBottomChat::lineRoot);
    type.Field("SystemTextList", &UIBottomChat::SystemTextList).Optional();
    type.Field("chatBtnSprite", &UIBottomChat::chatBtnSprite);
    type.Field("btnTweenAlpha", &UIBottomChat::btnTweenAlpha);
    type.Method("ClickLabel", &UIBottomChat::ClickLabel);
    type.Method("OpenChat", &UIBottomChat::OpenChat);
    type.Method("RestBottomChat", &UIBottomChat::RestBottomChat);
}

// Lines that came before the HUD did.
void UIBottomChat::OnStart() {
    if (isInstance.Get() == this) ChatManager::instance->RebuildBottomChat();
}

void UIBottomChat::OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible) {
    if (!textList) return;
    if (isReverse) return textList->ReverseAdd(msg, updateVisible);
    textList->Add(msg);
}

void UIBottomChat::OnRecvSystemMsg(const std::string& msg) {
    if (SystemTextList) SystemTextList->Add(msg);
}

void UIBottomChat::NewMsg() {
    if (btnTweenAlpha) btnTweenAlpha->Restart();
}

void UIBottomChat::NewMsgCheck() {
    if (!btnTweenAlpha) return;
    btnTweenAlpha->SetEnabled(false);
    if (const Ref<Widget> widget = btnTweenAlpha->GetNode().Get<Widget>()) widget->SetAlpha(1);
}

void UIBottomChat::ClickLabel() {
    if (textList) ChatManager::instance->ClickLabel(textList);
}

void UIBottomChat::OpenChat() {
    lineRoot->SetActive(true);
    if (UIGame::instance) UIGame::instance->ClickOpenChat();
}

void UIBottomChat::RestBottomChat() {
    lineRoot->SetActive(false);
}

}  // namespace halcyra
