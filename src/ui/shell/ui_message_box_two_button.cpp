/*
 * Opens a question with an optional title and with captions chosen by its kind. Open sets these up
 * and stores the message; closing and sending are inherited from UIQuestionBox.
 */
#include "ui/shell/ui_message_box_two_button.h"

#include <algorithm>

namespace halcyra {
namespace {

using Kind = UIMessageBox_TwoButton::TwoButtonType;
using Captions = UIMessageBox_TwoButton::Captions;

// The other kinds keep the template's.
constexpr Captions kCaptions[] = {
    {Kind::OK, "확인", "취소"},           {Kind::ACCEPT, "수락", "거절"},
    {Kind::GUILD_LEAVE, "탈퇴", "취소"},  {Kind::GUILD_DISMISS, "해산", "취소"},
    {Kind::GUILD_INVITE, "초대", "취소"}, {Kind::ITEM_VESTED, "예(아이템귀속)", "취소"},
};

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_TwoButton);

void UIMessageBox_TwoButton::Open(const std::string& strText, const std::string& FunctionName, Ref<Node> goReceiver,
                                  TwoButtonType type, const std::string& title) {
    const auto box = Create<UIMessageBox_TwoButton>(UI_TYPE::MSGBOX_TWOBTN, strText);
    if (!box) return;
    box->SetTitle(title);
    box->Ask(FunctionName, goReceiver);
    // A kind outside the table, such as GUILD_BAN, gives null here, and the buttons keep the words
    // they already have.
    if (const Captions* captions = CaptionsOf(type)) box->SetCaptions(captions->yes, captions->no);
}

const Captions* UIMessageBox_TwoButton::CaptionsOf(TwoButtonType type) {
    // The result points into the constant table, so a caller may keep it and must not free it.
    const auto* captions = std::ranges::find(kCaptions, type, &Captions::kind);
    return captions != std::end(kCaptions) ? captions : nullptr;
}

}  // namespace halcyra
