// The lines of every chat channel.
#pragma once

#include <string>

#include "base/log.h"
#include "data/mono_singleton.h"
#include "net/protocol/session_codes.h"

namespace halcyra {

class ChatManager : public MonoSingleton<ChatManager> {
public:
    void RecvChat(CHAT_TYPE /*type*/, const std::string& /*name*/, const std::string& /*message*/, bool /*isClientMsg*/,
                  bool /*isServerMsg*/) {
        NotBuilt();
    }
    void SendSystemMsg(int /*index*/) { NotBuilt(); }
    void SendChat(CHAT_TYPE /*type*/, const std::string& /*message*/) { NotBuilt(); }
    void WarnningSystemMsg(const std::string& /*message*/, bool /*isClientMsg*/, bool /*isServerMsg*/) { NotBuilt(); }
    void Clear() { NotBuilt(); }
    void WarnningSystemMsg(int /*index*/) { NotBuilt(); }
};

}  // namespace halcyra
