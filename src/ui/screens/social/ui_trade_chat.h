// The chat input of the trade window, which whispers to the trade partner.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class Input;
class UIChatTextList;

class UITradeChat : public Component {
public:
    static void Describe(Type<UITradeChat>& type);

    // Nothing for an empty input.
    void SendChat();
    void selectInputBox();
    void OnRecvChat(const std::string& message, bool isReverse, bool updateVisible);

    Ref<UIChatTextList> textList;
    Ref<Input> inputBox;
};

}  // namespace halcyra
