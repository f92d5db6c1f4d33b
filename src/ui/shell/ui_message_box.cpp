/*
 * Shows a message box that switches the character page's input off while it is up, and can accept
 * a party invitation or remove its window after a delay.
 */
#include "ui/shell/ui_message_box.h"

#include "app/character_select/ui_char_page.h"
#include "data/records/player_data.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox);

void UIMessageBox::Describe(Type<UIMessageBox>& type) {
    type.Base<UIMessageBoxBase>();
    type.Method("AnswerOk", &UIMessageBox::AnswerOk);
    type.Method("C_GoToDead", &UIMessageBox::C_GoToDead);
}

void UIMessageBox::Open(const std::string& strText, Ref<Node> goRoot) {
    const auto box = Create<UIMessageBox>(UI_TYPE::MSGBOX, strText, goRoot);
    // Only a box opened without a root of its own joins the menu's popups.
    if (box && !goRoot) UIGameMenu::PushPopup(box->GetNode());
}

void UIMessageBox::OnShow() {
    UI_CharPage::SetActiveInput(false);
}

void UIMessageBox::OnHide() {
    UI_CharPage::SetActiveInput(true);
    UIMessageBoxBase::OnHide();
}

void UIMessageBox::AnswerOk() {
    // Without a local player no answer is sent, but the box still closes.
    if (LocalPlayer()) Network_Send::instance->C2G_Party_InviteAnswer(LocalPlayer()->szName, true);
    ClickClose();
}

Routine UIMessageBox::C_GoToDead() {
    co_await Seconds(DEF_LIVE_TIME);
    // The window may have been closed during the wait.
    if (goUIPopWnd) goUIPopWnd->Destroy();
}

}  // namespace halcyra
