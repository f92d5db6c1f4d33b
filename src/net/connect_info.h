// Where the lobby server is.
#pragma once

#include <string>

#include "engine/scene/global.h"
#include "net/protocol/session_codes.h"

namespace halcyra {

struct ConnectInfo {
    static constexpr Global<ConnectInfo> instance{};

    std::string s_szLobbyServerIP;
    int c_LobbyServer_Port = LOBBYSVR_PORT;
};

}  // namespace halcyra
