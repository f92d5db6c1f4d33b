/*
 * Sends typed lines as whispers to the current trade partner and adds received lines to the
 * window's text list. Sending adds nothing to the list itself.
 */
#include "ui/screens/social/ui_trade_chat.h"

#include "engine/ui/input.h"
#include "net/protocol/session_codes.h"
#include "ui/screens/social/bwf_manager.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "world/social/chat_manager.h"
#include "world/social/trade_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UITradeChat);

void UITradeChat::Describe(Type<UITradeChat>& type) {
    type.Field("textList", &UITradeChat::textList);
    type.Field("inputBox", &UITradeChat::inputBox);
    type.Method("SendChat", &UITradeChat::SendChat);
    type.Method("selectInputBox", &UITradeChat::selectInputBox);
}

// The whisper's line comes back through the chat model, which shows it in the trade window.
void UITradeChat::SendChat() {
    const std::string typed = inputBox->Text();
    const auto& partner = TradeManager::instance->tradeTarget;
    // With nothing typed or no partner, the input keeps its text.
    if (typed.empty() || !partner) return;
    // The partner's name goes in front, so "hi" to Abc becomes "Abc hi" before the word conversion
    // runs over the whole line.
    const std::string text = BWFManager::instance->convertWord(partner->Name + " " + typed);
    ChatManager::instance->SendChat(CT_WISPER, text, partner->PID);
    inputBox->SetText("");
}

// Selecting the field drops any unsent text.
void UITradeChat::selectInputBox() {
    inputBox->SetText("");
}

void UITradeChat::OnRecvChat(const std::string& message, bool isReverse, bool updateVisible) {
    if (isReverse) {
        textList->ReverseAdd(message, updateVisible);
    } else {
        textList->Add(message);
    }
    textList->LabelSizeRebuild();
}

}  // namespace halcyra
