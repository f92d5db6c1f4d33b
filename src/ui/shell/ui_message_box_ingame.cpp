/*
 * Shows a short line of text and destroys it once its countdown falls below zero.
 */
#include "ui/shell/ui_message_box_ingame.h"

#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox_ingame);

void UIMessageBox_ingame::Describe(Type<UIMessageBox_ingame>& type) {
    type.Base<UIMessageBoxBase>();
    type.Field("time", &UIMessageBox_ingame::time);
}

void UIMessageBox_ingame::Open(const std::string& strText, Ref<Node> goRoot) {
    // The old line goes before Create, which points goUIPopWnd at the new one; afterwards the old
    // node could not be reached from here.
    if (goUIPopWnd) goUIPopWnd->DestroyNow();
    const auto box = Create<UIMessageBox_ingame>(UI_TYPE::INGAMEMSG, strText, goRoot);
    if (box && !goRoot) UIGameMenu::PushPopup(box->GetNode());
}

void UIMessageBox_ingame::Update() {
    time -= Time::Delta();
    if (time < 0) GetNode().DestroyNow();
}

}  // namespace halcyra
