/*
 * Drives the connection from the scene's update and turns a request id into the matching send.
 * Connect starts one of two routines that check the connector frame by frame until it reports a
 * connection, and runWaiting_ holds the one in progress. SendProtocol and CharDelete send first
 * and then leave their callback with the connector, whose handlers run from Update.
 */
#include "net/network_manager.h"

#include "app/server_select/ui_server_select_mobile.h"
#include "base/log.h"
#include "net/connector.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"

namespace halcyra {
namespace {

constexpr float kGameConnectSeconds = 10;

// False also while there is no connector, so a wait simply goes on.
bool IsConnected() {
    const Shared<Connector> connector = Connector::Instance();
    return connector && connector->IsConnected();
}

// Without a connector the callback is dropped and does not run.
void AwaitAnswer(uint8_t recvProtocol, std::function<void()> callback) {
    if (const Shared<Connector> connector = Connector::Instance()) {
        connector->SetRecvCallback(recvProtocol, std::move(callback));
    }
}

bool SendRequest(uint8_t protocol) {
    Network_Send& send = *Network_Send::instance;
    switch (protocol) {
        case C2L_ENTERLOBBY: send.C2L_EnterLobby_Packet(); break;
        case C2G_LOGIN_EX: send.C2G_Login_Packet(); break;
        case C2G_NEWPC: send.C2G_NewPc_Packet(); break;
        case C2G_LOADPC: send.C2G_LoadPc_Packet(); break;
        case C2G_START: send.C2G_Start_Packet(); break;
        case C2G_RESTART: send.C2G_RESTART_Packet(); break;
        case C2G_ETC: send.C2G_Enter_GoldDungeon_Packet(0); break;
        default: return false;
    }
    return true;
}

}  // namespace

HALCYRA_COMPONENT(NetworkManager);

void NetworkManager::Init() {
    GetNode().KeepAcrossScenes();
}

void NetworkManager::Update() {
    const Shared<Connector> connector = Connector::Instance();
    if (!connector) return;
    // This call is made during a pause too; only the second one is held back.
    connector->UpdateRecvProcs();
    if (!isPause) connector->ExcuteRecvProcs();
}

void NetworkManager::OnQuit() {
    if (const Shared<Connector> connector = Connector::Instance()) connector->Disconnect();
}

bool NetworkManager::Connect(E_CONNECT eConnect, WaitConnectCallback callback) {
    // Left running, the earlier wait would take the new connection for its own and log in a second time.
    runWaiting_.Stop();
    runWaiting_ = StartRoutine(eConnect == E_CONNECT_LOBBY ? CoroutineWaitConnect(std::move(callback))
                                                           : CoroutineWaitConnectGame(std::move(callback)));
    return true;
}

bool NetworkManager::SendProtocol(uint8_t protocol, bool isAsync, std::function<void()> callback,
                                  uint8_t recvProtocol) {
    // A refused id leaves here, so its callback is neither run nor registered.
    if (!SendRequest(protocol)) return false;
    if (!isAsync) {
        AwaitAnswer(recvProtocol, std::move(callback));
    } else if (callback) {
        callback();
    }
    return true;
}

void NetworkManager::CharDelete(int pID, std::function<void()> callback, uint8_t recvProtocol) {
    Network_Send::instance->C2G_DELETEPC_Packet(pID);
    AwaitAnswer(recvProtocol, std::move(callback));
}

Routine NetworkManager::CoroutineWaitConnect(WaitConnectCallback callback) {
    Connector::ConnectLobby();
    // Even a connection that is up at once is reported a frame later at the earliest.
    co_await NextFrame();
    co_await Until(IsConnected);
    callback();
}

Routine NetworkManager::CoroutineWaitConnectGame(WaitConnectCallback callback) {
    Connector::ConnectGame();
    // The time is summed from the frame deltas: at 0.5 seconds a frame, twenty checks fail before
    // the loop ends and the page is shown.
    for (connectWaitTime = 0; connectWaitTime < kGameConnectSeconds; connectWaitTime += Time::Delta()) {
        co_await NextFrame();
        if (IsConnected()) {
            callback();
            co_return;
        }
    }
    if (UIServerSelect_mobile::instance) UIServerSelect_mobile::instance->connectPage->SetActive(true);
    LogWarning("Server Disconnect");
    LogDebug("Server Connect Time : {}", std::exchange(connectWaitTime, 0));
}

}  // namespace halcyra
