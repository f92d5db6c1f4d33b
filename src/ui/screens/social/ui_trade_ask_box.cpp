#include "ui/screens/social/ui_trade_ask_box.h"

#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr int kQuestionText = 20018;
constexpr int kDeclinedText = 20034;

}  // namespace

HALCYRA_COMPONENT(UITradeAskBox);

void UITradeAskBox::Describe(Type<UITradeAskBox>& type) {
    type.Base<TouchEffects<>>();
    type.Field("label_Text", &UITradeAskBox::label_Text);
    type.Method("OnClickOk", &UITradeAskBox::OnClickOk);
    type.Method("OnClickCancel", &UITradeAskBox::OnClickCancel);
}

void UITradeAskBox::OnCreate() {
    instance = this;
}

void UITradeAskBox::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
}

void UITradeAskBox::SetAskUserData(int askKey, int askOid, int askPid, const std::string& askName) {
    key = askKey;
    OID = askOid;
    PID = askPid;
    AskName = askName;
    Answer = 0;
    if (const std::string text = CommonUtil::GetSystemStr(kQuestionText, askName); !text.empty()) {
        label_Text->SetText(text);
        // The box grows with its question, which takes two lines, rather than letting it run onto the buttons.
        if (const Ref<Node> dialog = GetNode().Find("Popup")) dialog->Get<Widget>()->Reflow();
    }
}

void UITradeAskBox::OnClickOk() {
    Answer = 1;
    SetActive(false);
}

void UITradeAskBox::OnClickCancel() {
    SetActive(false);
}

// Hidden by its buttons or by the back action; a box that only goes with its scene answers nothing.
void UITradeAskBox::OnHide() {
    if (!GetNode().ActiveSelf() && !isAnswered_) {
        isAnswered_ = true;
        if (Answer == 0) CommonUtil::OpenWarningMsg(kDeclinedText);
        Network_Send::instance->C2G_Trade_Answer(AskName, key, Answer);
        GetNode().Destroy();
    }
}

}  // namespace halcyra
