/*
 * Opens a question whose two buttons each have a message, both sent to the one receiver that Ask
 * stores. Answer takes the message as an argument, so NO shares its path with YES.
 */
#include "ui/shell/ui_message_small_box_two_button.h"

#include "ui/shell/ui_message_box_two_button.h"

namespace halcyra {
namespace {

using Kind = UIMessageBox_TwoButton::TwoButtonType;

}  // namespace

HALCYRA_COMPONENT(UIMessageSmallBox_TwoButton);

void UIMessageSmallBox_TwoButton::Open(const std::string& strText, const std::string& OkFunctionName,
                                       const std::string& CancelFunctionName, Ref<Node> goReceiver,
                                       TwoButtonType type) {
    const auto box = Create<UIMessageSmallBox_TwoButton>(UI_TYPE::MSGBOX_SMALLTWOBTN, strText);
    if (!box) return;
    box->Ask(OkFunctionName, goReceiver);
    box->strCancelFunctionName = CancelFunctionName;
    // Both kinds that can be asked for here have a row in the caption table, so the result is used
    // without a null check.
    const auto* captions = UIMessageBox_TwoButton::CaptionsOf(type == TwoButtonType::ACCEPT ? Kind::ACCEPT : Kind::OK);
    box->SetCaptions(captions->yes, captions->no);
}

}  // namespace halcyra
