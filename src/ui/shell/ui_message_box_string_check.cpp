/*
 * Holds back YES until the typed text equals the word given to Open, then lets UIQuestionBox close
 * the box and send the message. NO is not overridden, and closes without the word.
 */
#include "ui/shell/ui_message_box_string_check.h"

#include "data/util/system_text.h"
#include "engine/ui/input.h"

namespace halcyra {
namespace {

constexpr int kWrongWordText = 20095;

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_StringCheck);

void UIMessageBox_StringCheck::Describe(Type<UIMessageBox_StringCheck>& type) {
    type.Base<UIQuestionBox>();
    type.Field("uiinput", &UIMessageBox_StringCheck::uiinput);
}

void UIMessageBox_StringCheck::Open(const std::string& title, const std::string& strText,
                                    const std::string& FunctionName, Ref<Node> goReceiver,
                                    const std::string& limitstr) {
    const auto box = Create<UIMessageBox_StringCheck>(UI_TYPE::MSGBOX_STRINGCHECK, strText);
    if (!box) return;
    box->SetTitle(title);
    box->Ask(FunctionName, goReceiver);
    box->limitString = limitstr;
}

void UIMessageBox_StringCheck::AnswerYes() {
    // The match is exact: a different case or an extra space counts as wrong.
    if (uiinput->Text() == limitString) {
        UIQuestionBox::AnswerYes();
    } else {
        // The box stays open with its input untouched, so the player can correct the word and
        // press again.
        CommonUtil::OpenWarningMsg(kWrongWordText);
    }
}

}  // namespace halcyra
