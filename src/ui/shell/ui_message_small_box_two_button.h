// The small box that asks a question with two buttons.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

// Has a message for NO too. The back action sends neither.
class UIMessageSmallBox_TwoButton : public UIQuestionBox {
public:
    enum class TwoButtonType { OK, ACCEPT };

    static inline Ref<Node> goUIPopWnd;

    static void Open(const std::string& strText, const std::string& OkFunctionName,
                     const std::string& CancelFunctionName, Ref<Node> goReceiver,
                     TwoButtonType type = TwoButtonType::OK);

    void AnswerNo() override { Answer(strCancelFunctionName); }

private:
    std::string strCancelFunctionName;
};

}  // namespace halcyra
