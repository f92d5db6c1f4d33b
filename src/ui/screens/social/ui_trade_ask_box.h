// The box in which a player asked to trade accepts or declines. It answers when it goes away, however it goes.
#pragma once

#include <string>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UITradeAskBox : public TouchEffects<> {
public:
    static inline Ref<UITradeAskBox> instance;
    static void Describe(Type<UITradeAskBox>& type);

    void SetAskUserData(int askKey, int askOid, int askPid, const std::string& askName);
    void OnClickOk();
    void OnClickCancel();

    int key = 0;
    int OID = 0;
    int PID = 0;
    std::string AskName;
    // 0 declines, 1 accepts.
    int Answer = 0;

    Ref<Label> label_Text;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;

    bool isAnswered_ = false;
};

}  // namespace halcyra
