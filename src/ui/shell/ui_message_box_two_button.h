// The box that asks a question with two buttons.
#pragma once

#include <string_view>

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

    // The words of the two buttons for a kind; the kinds without them keep the template's.
    struct Captions {
        TwoButtonType kind;
        std::string_view yes;
        std::string_view no;
    };

    static inline Ref<Node> goUIPopWnd;

    static void Open(const std::string& strText, const std::string& FunctionName, Ref<Node> goReceiver,
                     TwoButtonType type = TwoButtonType::OK, const std::string& title = {});
    // Null for a kind that keeps the template's captions.
    static const Captions* CaptionsOf(TwoButtonType type);
};

}  // namespace halcyra
