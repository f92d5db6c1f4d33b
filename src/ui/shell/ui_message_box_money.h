// The box that asks whether to pay a price.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

class Sprite;

class UIMessageBox_Money : public UIQuestionBox {
public:
    static inline Ref<Node> goUIPopWnd;

    static void Describe(Type<UIMessageBox_Money>& type);
    // `money_type` is 0 for red diamonds, 1 for blue ones and 2 for gold.
    static void Open(int money_type, const std::string& strText, const std::string& strCost,
                     const std::string& FunctionName, Ref<Node> goReceiver);
    // To the box that was opened last, when there is no receiver.
    static void MessageSend(Ref<Node> goReciever, const std::string& functionName);

    void AnswerYes() override;
    void AnswerNo() override;

private:
    Ref<Label> label_Cost;
    Ref<Sprite> spr_icon_money;
};

}  // namespace halcyra
