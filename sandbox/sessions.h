// The game server's connections: signing in, the character list, entering and leaving the world, pings.
#pragma once

#include <deque>
#include <map>

#include "net/protocol/session_codes.h"
#include "sandbox/net/frame_server.h"

namespace halcyra {
class PacketReader;
}

namespace halcyra::sandbox {

class GameServer;
struct Player;

class Sessions {
public:
    Sessions(int port, GameServer& server) : network(port), server_(server) {}

    void Receive(const FrameServer::Event& event);
    void PingWhenDue();
    void FloodWhenDue();

    // The player of the newest client that is in the world; null when there is none.
    Player* ClientPlayer() const;
    // To every client, whatever step it has reached.
    void SendToAll(const Packet& packet);
    // Tells every client why, then closes.
    void Kick(CLOSE_CONNECT reason);

    FrameServer network;
    // Anything but ANS_OK refuses every sign-in with that code.
    ANSWER signInAnswer = ANS_OK;
    // Keeps the connections open, but takes nothing in and sends nothing out.
    bool isSilent = false;
    // A hostile server: at each update, that many copies of the frame go to every client.
    struct Flood {
        Bytes frame;
        int framesEachUpdate = 0;
    };
    Flood flood;
    // The latest requests of all clients, oldest first. Pings and sign-ins are left out.
    std::deque<NetMessage> requests;
    int pingsAnswered = 0;

private:
    struct Session {
        int link = 0;
        // 0 until it has signed in.
        int userNumber = 0;
        Player* player = nullptr;
    };

    void Dispatch(Session& session, const NetMessage& message);
    void DispatchSignedIn(Session& session, const NetMessage& message);
    void SignIn(Session& session, PacketReader& request);
    void SendCharacterList(const Session& session);
    void NewCharacter(const Session& session, PacketReader& request);
    void DeleteCharacter(const Session& session, PacketReader& request);
    void LoadCharacter(Session& session, PacketReader& request);
    void ReleasePlayer(Session& session);
    void Close(Session& session, CLOSE_CONNECT reason);
    void Send(int link, const Packet& packet);

    GameServer& server_;
    std::map<int, Session> sessions_;
    double nextPingAt_ = 0;
    uint8_t pingCount_ = 0;
};

}  // namespace halcyra::sandbox
