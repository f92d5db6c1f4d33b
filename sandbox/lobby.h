// The lobby server: signs an account in and lists the game servers.
#pragma once

#include <string>
#include <vector>

#include "net/protocol/session_codes.h"
#include "sandbox/net/frame_server.h"

namespace halcyra {
class PacketReader;
}

namespace halcyra::sandbox {

class Roster;

class Lobby {
public:
    struct ListedServer {
        std::string name;
        int port = 0;
        int busyState = 0;
    };

    Lobby(int port, Roster& roster, int gamePort);

    // True when anything had arrived.
    bool Update();

    FrameServer network;
    // Numbered from 1 in this order.
    std::vector<ListedServer> servers;
    // Anything but ANS_OK refuses every sign-in with that code.
    ANSWER signInAnswer = ANS_OK;

private:
    Packet EnterLobby(PacketReader request);

    Roster& roster_;
    int lastAuthKey_ = 1000;
};

}  // namespace halcyra::sandbox
