// The chat window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIChatTextList;

class UIChat : public Component {
public:
    static inline Ref<UIChat> instance;

    void OnRecvRemovePlayer(int /*pid*/) { NotBuilt(); }

    void shareTextAdd(const std::string& /*text*/) { NotBuilt(); }

    void OnRecvChat(const std::string& /*msg*/, bool /*isReverse*/, bool /*updateVisible*/) { NotBuilt(); }
    // Switches to the channel's tab; 1 is the whisper, which shows the whisper target.
    void ChangChatType(int /*chatType*/) { NotBuilt(); }
    // The view filter of the tab of that channel.
    std::vector<uint8_t> TabOptions(uint8_t /*chatType*/) const {
        NotBuilt();
        return {};
    }

    Ref<UIChatTextList> textList;
};

}  // namespace halcyra
