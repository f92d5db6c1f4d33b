/*
 * Answers two kinds of packet: the greeting of a new connection and the request to sign in. A
 * sign-in that succeeds gets a fresh key, stored in the account of the shared roster, and the list
 * of game servers. The client shows that key to the game server, where Sessions::SignIn compares
 * it with the account's.
 */
#include "sandbox/lobby.h"

#include "base/log.h"
#include "net/packet_reader.h"
#include "sandbox/store/roster.h"

namespace halcyra::sandbox {
namespace {

// 127.0.0.1, with the first octet in the lowest byte.
constexpr int32_t kLoopbackAddress = 0x0100007F;

}  // namespace

Lobby::Lobby(int port, Roster& roster, int gamePort)
    : network(port), servers{{"은빛여울", gamePort}}, roster_(roster) {}

bool Lobby::Update() {
    const auto events = network.Poll();
    for (const auto& [link, message] : events) {
        // A closed link needs no work, as the lobby keeps nothing for each link.
        if (!message) continue;
        if (message->packetType == C2L_CONNECT) {
            network.Send(link, Packet(L2C_CODE).Frame());
        } else if (message->packetType == C2L_ENTERLOBBY) {
            network.Send(link, EnterLobby(PacketReader(message->packetData)).Frame());
        } else {
            LogDebug("sandbox: the lobby ignores packet {}", message->packetType);
        }
    }
    return !events.empty();
}

Packet Lobby::EnterLobby(PacketReader request) {
    const std::string id = request.ReadString();
    const std::string credential = request.ReadString();

    Packet answer(L2C_R_ENTERLOBBY);
    // The scripted refusal comes before the roster is asked, so it leaves the account's key as it
    // was.
    if (signInAnswer != ANS_OK) return answer.Byte(signInAnswer);
    if (id.empty()) return answer.Byte(ANS_ERR_WRONGID);
    Account* account = roster_.SignIn(id, credential);
    if (!account) return answer.Byte(ANS_ERR_WRONGPWD);

    // The first key is 1001. Each sign-in replaces the account's key, so the one handed out before
    // no longer matches.
    account->authKey = ++lastAuthKey_;
    answer.Byte(ANS_OK).Int32(account->userNumber).Int32(account->authKey).Byte(servers.size());
    for (int number = 1; const ListedServer& server : servers) {
        answer.Int32(number++).String(server.name).Int32(kLoopbackAddress).Int32(server.port);
        answer.Byte(0).Byte(server.busyState);
    }
    return answer;
}

}  // namespace halcyra::sandbox
