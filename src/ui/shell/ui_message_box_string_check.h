// The box that takes YES only after a given word has been typed.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

class Input;

class UIMessageBox_StringCheck : public UIQuestionBox {
public:
    static inline Ref<Node> goUIPopWnd;

    static void Describe(Type<UIMessageBox_StringCheck>& type);
    static void Open(const std::string& title, const std::string& strText, const std::string& FunctionName,
                     Ref<Node> goReceiver, const std::string& limitstr);

    void AnswerYes() override;

private:
    Ref<Input> uiinput;
    std::string limitString;
};

}  // namespace halcyra
