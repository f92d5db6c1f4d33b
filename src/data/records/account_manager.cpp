/*
 * Answers questions about the selected game server from its position in the list, looked up anew
 * on each call.
 */
#include "data/records/account_manager.h"

#include "base/format.h"

namespace halcyra {

// The pointer goes into `gameserverList`, so it must not be kept across a change to that list.
const sServerInfo* AccountManager::Chosen() const {
    if (currentGameServerIndex < 0 || currentGameServerIndex >= std::ssize(gameserverList)) return nullptr;
    return &gameserverList[currentGameServerIndex];
}

std::string AccountManager::currentGameServer() const {
    if (!Chosen()) return "";
    const int address = Chosen()->addr;
    // The mask drops the sign bits that shifting a negative address brings in. 0x0100007F gives
    // 127.0.0.1.
    const auto octet = [address](int number) { return (address >> (8 * number)) & 0xFF; };
    return Format("{0}.{1}.{2}.{3}", octet(0), octet(1), octet(2), octet(3));
}

int AccountManager::currentGameServerPort() const {
    return Chosen() ? Chosen()->port : 0;
}

int AccountManager::currentGameServerIdx() const {
    return Chosen() ? Chosen()->serverIdx : 0;
}

std::string AccountManager::CurrentGameServerName() const {
    return Chosen() ? Chosen()->svrName : "";
}

}  // namespace halcyra
