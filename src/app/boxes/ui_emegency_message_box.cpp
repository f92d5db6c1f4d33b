#include "app/boxes/ui_emegency_message_box.h"

#include "base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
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

// The box is laid out for the notice it shows: a long one wraps and pushes the button down rather than running over
// it.
void UIEmegencyMessageBox::SetMsg(const std::string& msg) {
    MsgLabel->SetText(ReplaceAll(ReplaceAll(msg, "[긴급]", ""), "[임시점검]", ""));
    if (const Ref<Node> dialog = GetNode().Find("Popup")) dialog->Get<Widget>()->Reflow();
}

}  // namespace halcyra
