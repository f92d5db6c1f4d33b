#include "ui/shell/ui_message_box_non_btn.h"

#include "app/character_select/ui_char_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr float kClosableAfter = 1;
constexpr float kQueuedSeconds = 1.5f;

// Doubled braces stand for single ones. Anything else may be a player's name, and stays.
std::string Unescaped(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "{{", "{"), "}}", "}");
}

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_NonBtn);

void UIMessageBox_NonBtn::Describe(Type<UIMessageBox_NonBtn>& type) {
    type.Base<UIMessageBoxBase>();
    type.Method("Close", &UIMessageBox_NonBtn::Close);
    type.Method("Off", &UIMessageBox_NonBtn::Close);
}

void UIMessageBox_NonBtn::Open(const std::string& strText, float time, bool isWariningSound) {
    Open(strText, "", nullptr, time, isWariningSound);
}

void UIMessageBox_NonBtn::Open(const std::string& strText, const std::string& functionName, Ref<Node> reciever,
                               float time, bool isWariningSound) {
    if (!UIGameMenu::instance) return;
    if (goUIPopWnd) {
        StanbyMsgList->push_back(strText);
        return;
    }
    const auto toast = Create<UIMessageBox_NonBtn>(UI_TYPE::MSGBOX_NONBTN, Unescaped(strText));
    if (!toast) return;
    toast->SetMaxTime(time);
    toast->fuctionName = functionName;
    toast->reciever = reciever;
    if (isWariningSound) PlayUISound("UI_Warring");
}

void UIMessageBox_NonBtn::OnStart() {
    UI_CharPage::SetActiveInput(false);
    UIGameMenu::PushPopup(GetNode());
}

void UIMessageBox_NonBtn::Update() {
    currTime += Time::Delta();
    if (currTime >= kClosableAfter) isClose = true;
    if (currTime >= maxTime) SetActive(false);
}

void UIMessageBox_NonBtn::OnHide() {
    UI_CharPage::SetActiveInput(true);
    if (ActiveSelf()) return;
    if (reciever && !fuctionName.empty()) reciever->Send(fuctionName);
    goUIPopWnd = nullptr;
    ClickClose();
    if (StanbyMsgList->empty()) return;
    const std::string next = std::move(StanbyMsgList->front());
    StanbyMsgList->pop_front();
    Open(next, kQueuedSeconds);
}

void UIMessageBox_NonBtn::SetMaxTime(float seconds) {
    maxTime = seconds;
    currTime = 0;
    isClose = false;
}

void UIMessageBox_NonBtn::Close() {
    if (isClose) SetActive(false);
}

}  // namespace halcyra
