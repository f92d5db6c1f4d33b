#include "app/boxes/ui_emegency_message_box.h"

#include "base/text.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIEmegencyMessageBox);

void UIEmegencyMessageBox::Describe(Type<UIEmegencyMessageBox>& type) {
    type.Field("MsgLabel", &UIEmegencyMessageBox::MsgLabel);
    type.Field("OkBtn", &UIEmegencyMessageBox::OkBtn);
    type.Method("ClickOkBtn", &UIEmegencyMessageBox::ClickOkBtn);
}

void UIEmegencyMessageBox::OnCreate() {
    UIGameMenu::PushPopup(GetNode());
}

void UIEmegencyMessageBox::SetMsg(const std::string& msg) {
    MsgLabel->SetText(ReplaceAll(ReplaceAll(msg, "[긴급]", ""), "[임시점검]", ""));
}

}  // namespace halcyra
