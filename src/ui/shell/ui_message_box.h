// The box with one button, which only tells.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

class UIMessageBox : public UIMessageBoxBase {
public:
    static constexpr float DEF_LIVE_TIME = 5;
    static inline Ref<Node> goUIPopWnd;

    static void Describe(Type<UIMessageBox>& type);
    // Without a root it is a popup under the menu root.
    static void Open(const std::string& strText, Ref<Node> goRoot = {});

    // Accepts a party invitation, and closes.
    void AnswerOk();
    Routine C_GoToDead();

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
