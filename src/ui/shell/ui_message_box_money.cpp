/*
 * Fills a question box with a price and a currency icon, and leaves the answer to UIQuestionBox.
 * The price is shown as the caller wrote it: nothing here compares it with what the player owns or
 * takes it away, which is left to the receiver of the message.
 */
#include "ui/shell/ui_message_box_money.h"

#include "base/log.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr std::string_view kMoneyIcons[] = {"Etc_RedDiamond", "Etc_BlueDiamond", "Etc_Gold"};

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_Money);

void UIMessageBox_Money::Describe(Type<UIMessageBox_Money>& type) {
    type.Base<UIQuestionBox>();
    type.Field("label_Cost", &UIMessageBox_Money::label_Cost);
    type.Field("spr_icon_money", &UIMessageBox_Money::spr_icon_money);
}

void UIMessageBox_Money::Open(int money_type, const std::string& strText, const std::string& strCost,
                              const std::string& FunctionName, Ref<Node> goReceiver) {
    const auto box = Create<UIMessageBox_Money>(UI_TYPE::MSGBOX_MONEY, strText);
    if (!box) return;
    box->label_Cost->SetText(strCost);
    // An index past the table, such as 3, takes the fallback icon instead of reading beyond the
    // three entries.
    box->spr_icon_money->SetSprite(InRange(kMoneyIcons, money_type) ? kMoneyIcons[money_type] : "icon_resource_03");
    box->Ask(FunctionName, goReceiver);
}

void UIMessageBox_Money::MessageSend(Ref<Node> goReciever, const std::string& functionName) {
    // Sends at once and leaves the box open, unlike Answer.
    if (const Ref<Node> receiver = goReciever ? goReciever : goUIPopWnd) receiver->Send(functionName);
    LogDebug("FUNC === {}", functionName);
}

void UIMessageBox_Money::AnswerYes() {
    PlayUISound("UI_Button_Click_01");
    UIQuestionBox::AnswerYes();
}

void UIMessageBox_Money::AnswerNo() {
    PlayUISound("UI_Button_Click_01");
    UIQuestionBox::AnswerNo();
}

}  // namespace halcyra
