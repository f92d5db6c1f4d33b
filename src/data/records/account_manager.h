// The account session: who the player is to the servers, the game servers on offer and the character being created.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "data/records/char_type.h"
#include "engine/scene/global.h"

namespace halcyra {

enum ACCOUNT_LOGIN_TYPE : uint8_t { ALT_LOCAL, ALT_GOOGLE, ALT_APPLE, ALT_ONE, ALT_FACEBOOK, ALT_GUEST };
enum ACCOUNT_AGE_TYPE : uint8_t { AAT_NONE, AAT_19 };

struct sServerInfo {
    int serverIdx = 0;
    std::string svrName;
    int addr = 0;  // IPv4, with the first octet in the lowest byte
    int port = 0;
    uint8_t bit = 0;
    uint8_t busyState = 0;
};

class AccountManager {
public:
    static constexpr Global<AccountManager> instance{};

    // The chosen game server. Until one is chosen the texts are empty and the numbers 0.
    std::string currentGameServer() const;
    int currentGameServerPort() const;
    int currentGameServerIdx() const;
    std::string CurrentGameServerName() const;

    std::string userID;
    std::string userPassWord;  // never to be logged or shown
    int authKey = 0;
    int userUID = 0;
    ACCOUNT_LOGIN_TYPE loginType = ALT_LOCAL;
    ACCOUNT_AGE_TYPE ageType = AAT_NONE;
    DateTime CreationTime;
    DateTime LastSignInTime;

    std::vector<sServerInfo> gameserverList;
    int currentGameServerIndex = 0;  // position in the list

    std::string createNickName;
    CharType createCharType;

private:
    const sServerInfo* Chosen() const;
};

}  // namespace halcyra
