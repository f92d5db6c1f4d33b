/*
 * Follows each connection from its greeting to its player in the world. A request passes through
 * stages: some are answered for anyone, some need a signed-in account, and the rest go to the game
 * server once a character is loaded. Every way out of the world runs through ReleasePlayer, which
 * lets the player leave and saves the roster. Closing a session only resets it; its entry goes
 * when the network's closing event arrives.
 */
#include "sandbox/sessions.h"

#include "sandbox/features/attributes.h"
#include "sandbox/world/creation_packets.h"

namespace halcyra::sandbox {
namespace {

constexpr size_t kMaxCharacters = 5;
constexpr size_t kMaxRequestsKept = 4096;
constexpr double kPingSeconds = 10;
constexpr int kCreationRefusedText = 1;

void WriteListEntry(Packet& list, Character& character, const Attributes& attributes) {
    const Stats stats = attributes.StatsOf(character).Totals();
    const Standing& standing = character.standing;
    list.String(character.name).Int32(character.pid).Byte(character.admin);
    WriteCharType(list, character);
    list.Byte(character.level).Long(character.exp);
    // Each maximum goes out twice; Load, too, starts a player at its maxima.
    list.Int32(stats[A_MAX_HP]).Int32(stats[A_MAX_HP]).Int32(stats[A_MAX_MP]).Int32(stats[A_MAX_MP]);
    list.Byte(character.map).Long(character.lastLogin).Int32(attributes.BattlePoint(stats)).Byte(character.tutorial);
    WriteWornItems(list, character);
    list.Int32(standing.guildId).String(standing.guildName).Int32(standing.guildMark).Int32(standing.guildRank);
}

}  // namespace

void Sessions::Receive(const FrameServer::Event& event) {
    // The first event of a link makes its session. A closing for a session already erased makes an
    // empty one, which is erased again below.
    Session& session = sessions_[event.link];
    session.link = event.link;
    if (!event.message) {
        // Closings are handled even while the server is silent, so no player stays behind without
        // its link.
        ReleasePlayer(session);
        sessions_.erase(event.link);
    } else if (!isSilent) {
        Dispatch(session, *event.message);
    }
}

void Sessions::Dispatch(Session& session, const NetMessage& message) {
    PacketReader request(message.packetData);
    switch (message.packetType) {
        case C2G_CONNECT:
            Send(session.link, Packet(G2C_CODE).Byte(0).Byte(0).Long(server_.WireNow()).Int32(0).Int32(0).Byte(0));
            break;
        case C2G_PING: Send(session.link, Packet(G2C_R_PING).Byte(request.ReadByte())); break;
        case C2G_R_PING: ++pingsAnswered; break;
        case C2G_LOGIN_EX: SignIn(session, request); break;
        default:
            // The log keeps the latest 4096 requests, including those from links not signed in.
            // Greetings, pings and logins are not logged.
            if (requests.size() == kMaxRequestsKept) requests.pop_front();
            requests.push_back(message);
            // User number 0 means that nobody is signed in; such a request gets no answer.
            if (session.userNumber != 0) DispatchSignedIn(session, message);
    }
}

void Sessions::DispatchSignedIn(Session& session, const NetMessage& message) {
    // Reads the packet from its start again, independent of the reader in Dispatch.
    PacketReader request(message.packetData);
    switch (message.packetType) {
        case C2G_NEWPC: return NewCharacter(session, request);
        case C2G_DELETEPC: return DeleteCharacter(session, request);
        case C2G_LOADPC: return LoadCharacter(session, request);
        case C2G_START:
            // Ignored until a character has been loaded.
            if (session.player) server_.Start(*session.player);
            return;
        case C2G_RESTART: ReleasePlayer(session); return SendCharacterList(session);
        default:
            if (session.player) server_.Handle(*session.player, message);
    }
}

void Sessions::SignIn(Session& session, PacketReader& request) {
    const std::string id = request.ReadString();
    const std::string credential = request.ReadString();
    const int authKey = request.ReadInt32();

    const Account* account = server_.roster.SignIn(id, credential);
    // A key of 0 is refused even when the account's key is 0 as well.
    const bool isGenuine = account && authKey != 0 && account->authKey == authKey;
    // The scripted answer applies only to a genuine sign-in; any other gets the authentication
    // error.
    const ANSWER answer = isGenuine ? signInAnswer : ANS_ERR_AUTH;
    Send(session.link, Packet(G2C_R_LOGIN).Byte(answer));
    if (answer != ANS_OK) return;

    for (auto& [link, other] : sessions_) {
        // Ends the account's other sessions, saving their players before this one can load a
        // character. Close erases no entry, so the loop over the sessions stays valid.
        if (link != session.link && other.userNumber == account->userNumber) Close(other, CC_SAMEUSER);
    }
    // The same link may sign in again while it has a player, who must leave before the account
    // changes.
    ReleasePlayer(session);
    session.userNumber = account->userNumber;
    SendCharacterList(session);
}

void Sessions::SendCharacterList(const Session& session) {
    const std::vector<Character*> characters = server_.roster.CharactersOf(session.userNumber);
    Packet list(G2C_MYPCINFO);
    list.Byte(0).Long(0).Byte(characters.size());
    for (Character* character : characters) WriteListEntry(list, *character, server_.Get<Attributes>());
    Send(session.link, list);
}

void Sessions::NewCharacter(const Session& session, PacketReader& request) {
    const std::string name = request.ReadString();
    const int realm = request.ReadByte();
    const int race = request.ReadByte();
    const int gender = request.ReadByte();
    const int pcClass = request.ReadByte();
    const int shape = request.ReadByte();

    Roster& roster = server_.roster;
    // The length is counted in UTF-16 units, the form in which names travel.
    const bool isNameFree = !name.empty() && Utf16Length(name) <= LEN_PCNAME && !roster.Find(name);
    if (!isNameFree || pcClass >= PC_END || roster.CharactersOf(session.userNumber).size() >= kMaxCharacters) {
        return Send(session.link, Packet(G2C_MESSAGE).Int32(kCreationRefusedText));
    }

    Character& character = server_.CreateCharacter(session.userNumber, name, pcClass);
    character.realm = realm;
    character.race = race;
    character.gender = gender;
    character.shape = shape;
    // Written before the list goes out, so the client sees a new character only after the save.
    roster.Save();
    SendCharacterList(session);
}

void Sessions::DeleteCharacter(const Session& session, PacketReader& request) {
    const Character* character = server_.roster.Find(request.ReadInt32());
    // The character must belong to this account and must not be in the world, where a player is
    // still built on it. Either way the client gets the present list.
    if (character && character->userNumber == session.userNumber && !server_.world.FindPlayer(character->pid)) {
        server_.roster.RemoveCharacter(character->pid);
        server_.roster.Save();
    }
    SendCharacterList(session);
}

void Sessions::LoadCharacter(Session& session, PacketReader& request) {
    Character* character = server_.roster.Find(request.ReadInt32());
    // A character that is unknown or belongs to another account gets no answer.
    if (!character || character->userNumber != session.userNumber) return;
    // Before Load, since the request may name the very character that is playing now.
    ReleasePlayer(session);
    // The intro ends with this request: once in the world, a character has no intro ahead of it.
    character->tutorial = 1;
    // The callback keeps the link's number, not the session, and sending to a link that is gone
    // does nothing.
    session.player =
        &server_.Load(*character, [this, link = session.link](const Packet& packet) { Send(link, packet); });
}

void Sessions::ReleasePlayer(Session& session) {
    if (!session.player) return;
    // The pointer is cleared before Leave runs. Should a hook throw, the session no longer points
    // to the player, and a second release does nothing.
    server_.Leave(*std::exchange(session.player, nullptr));
    server_.roster.Save();
}

void Sessions::PingWhenDue() {
    if (server_.Seconds() < nextPingAt_) return;
    // Counted from now, so pings missed during a long pause are not sent in a burst.
    nextPingAt_ = server_.Seconds() + kPingSeconds;
    SendToAll(Packet(G2C_PING).Byte(++pingCount_));
}

// Sends the set frame many times over to every link in each update. A frame of 12 bytes with a
// count of 100 goes out as one block of 1200 bytes.
void Sessions::FloodWhenDue() {
    if (flood.framesEachUpdate <= 0) return;
    Bytes frames;
    frames.reserve(flood.frame.size() * static_cast<size_t>(flood.framesEachUpdate));
    for (int copy = 0; copy < flood.framesEachUpdate; ++copy)
        frames.insert(frames.end(), flood.frame.begin(), flood.frame.end());
    // Goes straight to the network, so the flood continues even while the server is silent.
    for (const auto& [link, session] : sessions_) network.Send(link, frames);
}

// Null when no session has a player; otherwise the last one met in the map's order.
Player* Sessions::ClientPlayer() const {
    Player* newest = nullptr;
    for (const auto& [link, session] : sessions_) {
        if (session.player) newest = session.player;
    }
    return newest;
}

void Sessions::SendToAll(const Packet& packet) {
    for (const auto& [link, session] : sessions_) Send(link, packet);
}

void Sessions::Kick(CLOSE_CONNECT reason) {
    for (auto& [link, session] : sessions_) Close(session, reason);
}

void Sessions::Close(Session& session, CLOSE_CONNECT reason) {
    // Sent first, because the network ignores a link once it is closed.
    Send(session.link, Packet(G2C_CLOSE).Byte(reason));
    ReleasePlayer(session);
    // Requests of this link that were already polled may still follow in the same update; without
    // a user number they are logged but not answered.
    session.userNumber = 0;
    network.Close(session.link);
}

void Sessions::Send(int link, const Packet& packet) {
    if (!isSilent) network.Send(link, packet.Frame());
}

}  // namespace halcyra::sandbox
