// Runs the packet handlers once in each frame, opens connections, and sends the session requests that await an answer.
#pragma once

#include <cstdint>
#include <functional>

#include "data/mono_singleton.h"

namespace halcyra {

class NetworkManager : public MonoSingleton<NetworkManager> {
public:
    enum E_CONNECT : uint8_t { E_CONNECT_LOBBY, E_CONNECT_GAMESERVER };
    using WaitConnectCallback = std::function<void()>;

    // Drops the open connection, and calls back once the new one is up. The lobby is awaited without a limit,
    // a game server for ten seconds. A wait that is still running from an earlier call ends.
    bool Connect(E_CONNECT eConnect, WaitConnectCallback callback);

    // Sends a session request. The callback runs after the next packet `recvProtocol` has been handled or, with
    // `isAsync`, at once. False, with nothing sent, for an id that is no such request.
    bool SendProtocol(uint8_t protocol, bool isAsync, std::function<void()> callback, uint8_t recvProtocol);
    void CharDelete(int pID, std::function<void()> callback, uint8_t recvProtocol);

    // While it is set only pings are handled; the other packets keep their order and wait.
    bool isPause = false;
    float connectWaitTime = 0;

private:
    void Init() override;
    void Update() override;
    void OnQuit() override;

    static Routine CoroutineWaitConnect(WaitConnectCallback callback);
    Routine CoroutineWaitConnectGame(WaitConnectCallback callback);

    RoutineHandle runWaiting_;
};

}  // namespace halcyra
