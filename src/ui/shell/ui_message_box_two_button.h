// The boxes that ask a question with two buttons.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

// Sends its message on YES, and nothing otherwise.
class UIMessageBox_TwoButton : public UIQuestionBox {
public:
    // Chooses the captions of the buttons.
    enum class TwoButtonType {
        OK,
        ACCEPT,
        GUILD_LEAVE,
        GUILD_DISMISS,
        GUILD_INVITE,
        GUILD_ACCEPT,
        GUILD_REFUSE,
        GUILD_BAN,
        ITEM_VESTED,
    };

    static inline Ref<Node> goUIPopWnd;

    static void Open(const std::string& strText, const std::string& FunctionName, Ref<Node> goReceiver,
                     TwoButtonType type = TwoButtonType::OK, const std::string& title = {});
};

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
