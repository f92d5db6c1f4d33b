// The toast: a text that hides itself after a time. Further texts wait their turn.
#pragma once

#include <deque>

#include "engine/scene/global.h"
#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

class UIMessageBox_NonBtn : public UIMessageBoxBase {
public:
    static inline Ref<Node> goUIPopWnd;
    static constexpr Global<std::deque<std::string>, UIMessageBox_NonBtn> StanbyMsgList{};

    static void Describe(Type<UIMessageBox_NonBtn>& type);
    // A text that has to wait loses its time, its sound and its message.
    static void Open(const std::string& strText, float time, bool isWariningSound = false);
    // Sends the message when the toast closes.
    static void Open(const std::string& strText, const std::string& functionName, Ref<Node> reciever, float time,
                     bool isWariningSound = false);

    // Also starts its time anew.
    void SetMaxTime(float seconds);
    // Does nothing during the first second.
    void Close();

private:
    void OnStart() override;
    void Update() override;
    void OnHide() override;
    void KeepClear();

    float maxTime = 0;
    float currTime = 0;
    bool isClose = false;
    std::string fuctionName;
    Ref<Node> reciever;
};

}  // namespace halcyra
