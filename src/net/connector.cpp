/*
 * Carries packets from the socket's callbacks to their handlers through two queues. DoRead cuts
 * the stream into messages and queues them under thisLock_; UpdateRecvProcs takes that queue over,
 * runs the pings at once and moves the rest to qRecvExcutePacket_, which ExcuteRecvProcs works off
 * in order. The lock guards the connection state, the first queue and the waiting counts, while
 * the handler tables and the second queue go without it and belong to the main thread. A stream
 * that ends on the socket side only leaves a flag, and the next UpdateRecvProcs ends the session.
 */
#include "net/connector.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "data/records/account_manager.h"
#include "engine/platform/tcp.h"
#include "engine/scene/engine.h"
#include "net/connect_info.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/packet_ids.h"

namespace halcyra {
namespace {

struct CurrentConnector {
    Shared<Connector> connector;
};
constexpr Global<CurrentConnector> current;

class ConnectorLobby final : public Connector {
public:
    ~ConnectorLobby() override { StopSocketEvents(); }

private:
    void OnConnect() override { Network_Recv::OnConnectLobbyServer(*this); }
};

class ConnectorGame final : public Connector {
public:
    ~ConnectorGame() override { StopSocketEvents(); }

private:
    void OnConnect() override { Network_Recv::OnConnectGameServer(*this); }
};

// A server that sends faster than the client handles, or that holds back what the client sends, is cut off before
// the client holds more than this. A map that loads holds packets back for a few seconds, well within it.
constexpr size_t kMaxWaitingBytes = 8u << 20;
// Packets with small bodies meet this limit first: 65536 empty ones count as 65536 * 64 bytes = 4
// MiB, half of what the byte limit allows.
constexpr size_t kMaxWaitingFrames = 65536;
constexpr uint64_t kMaxUnsentBytes = 1u << 20;

bool IsPing(uint8_t id) {
    return id == G2C_PING || id == G2C_R_PING;
}

}  // namespace

Shared<Connector> Connector::Instance() {
    return current->connector;
}

// The handlers are assigned before the caller starts to connect, so the first packet to arrive
// already finds its own.
void Connector::MakeCurrent(const Shared<Connector>& connector) {
    Release_Instance();
    current->connector = connector;
    Network_Recv::instance->InitRecvProcs(*connector);
}

void Connector::ConnectLobby() {
    MakeCurrent(MakeShared<ConnectorLobby>());
    Instance()->ConnectAsync(ConnectInfo::instance->s_szLobbyServerIP, ConnectInfo::instance->c_LobbyServer_Port);
}

void Connector::ConnectGame() {
    MakeCurrent(MakeShared<ConnectorGame>());
    Instance()->ConnectAsync(AccountManager::instance->currentGameServer(),
                             AccountManager::instance->currentGameServerPort());
}

void Connector::Create_Instance() {
    if (!Instance()) MakeCurrent(MakeShared<Connector>());
}

void Connector::Release_Instance() {
    // The slot is emptied before Disconnect runs, so whatever that reaches finds Instance() empty,
    // while `old` keeps the connector alive until it returns.
    if (const Shared<Connector> old = std::exchange(current->connector, nullptr)) old->Disconnect();
}

std::string Connector::ToIPString(int nIP) {
    // The shift binds tighter than the mask: 0x04030201 gives the octets 1, 2, 3 and 4. The mask
    // also drops the sign bits of a negative number.
    return fmt::format("{0}.{1}.{2}.{3}", nIP & 255, nIP >> 8 & 255, nIP >> 16 & 255, nIP >> 24 & 255);
}

Connector::Connector() : clock_(Engine::Current().GetClock()), tcpClient_(std::make_unique<TcpConnection>()) {}

Connector::~Connector() {
    StopSocketEvents();
}

// Runs twice for a subclass, once from each destructor. The second time isClosed_ is already set,
// so CloseSocket does not touch the client that was reset.
void Connector::StopSocketEvents() {
    // Events that are still to come find the connector closed, and leave the socket alone.
    CloseSocket();
    tcpClient_.reset();
}

int32_t Connector::TickCount() const {
    // After 2,147,483,647 ms, about 24.9 days, the count goes on at -2,147,483,648, so ticks are
    // compared by their difference, not by size.
    return static_cast<int32_t>(Truncate<int64_t>(clock_.Seconds() * 1000));
}

std::string Connector::DebugMsg() const {
    const std::scoped_lock lock(thisLock_);
    return debugMsg_;
}

void Connector::ConnectAsync(const std::string& ip, int portNum) {
    // The callbacks hold a bare `this`, which is why the destructors have to stop them.
    tcpClient_->Connect(ip, portNum,
                        {.connected = [this] { FinishConnect(); },
                         .received = [this](ByteView bytes) { DoRead(bytes); },
                         .closed = [this](const std::string& error) { OnStreamEnd(error); }});
}

void Connector::FinishConnect() {
    const std::scoped_lock lock(thisLock_);
    // Disconnect may have come while the connect was under way. A closed connector never opens
    // again, as nothing clears isClosed_.
    if (isClosed_) return;
    // Set before OnConnect, because DoSend drops frames without it. The lock held here makes other
    // threads' frames wait until OnConnect is through.
    isConnected_ = true;
    OnConnect();
}

void Connector::DoSend(ByteView frame) {
    const std::scoped_lock lock(thisLock_);
    if (!isConnected_) return;
    // Tested before the frame is added, so the backlog can pass the limit by one frame.
    if (tcpClient_->UnsentBytes() > kMaxUnsentBytes) return CutOff("the server takes in nothing of what is sent");
    tcpClient_->Send(frame);
}

void Connector::DoRead(ByteView bytes) {
    const std::scoped_lock lock(thisLock_);
    if (!isConnected_) return;
    readBuffer_.Append(bytes);
    while (auto message = readBuffer_.Next()) {
        const Waiting waiting = socketSideWaiting_ + mainSideWaiting_;
        // The new message is not in the sum yet: the bytes can pass their limit by one message,
        // while the 65537th waiting frame is refused.
        if (waiting.bytes > kMaxWaitingBytes || waiting.frames >= kMaxWaitingFrames)
            return CutOff("the server sends faster than the client can handle");
        socketSideWaiting_.Add(*message);
        qRecvPacket_.push_back(std::move(*message));
    }
    if (readBuffer_.IsBroken()) OnStreamEnd("a frame is shorter than its header");
}

void Connector::OnStreamEnd(const std::string& error) {
    const std::scoped_lock lock(thisLock_);
    if (isConnected_ && !error.empty()) {
        debugMsg_ = fmt::format("## DoRead [{0}] : {1}", 1, error);
        LogWarning("{}", debugMsg_);
    }
    // Read before CloseSocket clears isConnected_, so a connect that failed marks no loss.
    isLossPending_ = isConnected_;
    CloseSocket();
}

void Connector::CutOff(const std::string& why) {
    // DoRead and DoSend come here with the lock held, and OnStreamEnd and CloseSocket take it
    // again, so the mutex has to be recursive.
    const std::scoped_lock lock(thisLock_);
    if (isConnected_) tcpClient_->Abort();
    OnStreamEnd(why);
}

void Connector::CloseSocket() {
    const std::scoped_lock lock(thisLock_);
    isConnected_ = false;
    if (!std::exchange(isClosed_, true)) tcpClient_->Close();
}

void Connector::Disconnect() {
    // Comes before CloseSocket, since DoSend would drop a frame sent after it.
    Network_Send::instance->EndSession();
    CloseSocket();
}

void Connector::ClearPacketQueue() {
    const std::scoped_lock lock(thisLock_);
    qRecvPacket_.clear();
    // Cleared with the queue, or DoRead would go on counting the forgotten packets against the
    // limits.
    socketSideWaiting_ = {};
}

void Connector::AssignRecvProc(uint8_t id, ProcessCommand handler) {
    recvProcs_[id] = std::move(handler);
}

void Connector::SetRecvCallback(uint8_t id, ProcessCommandEnd completion) {
    recvCallback_[id] = std::move(completion);
}

void Connector::UpdateRecvProcs() {
    std::unique_lock lock(thisLock_);
    std::deque<NetMessage> arrived = std::exchange(qRecvPacket_, {});
    // Until it is published below, the socket side counts what it handed over as still its own.
    mainSideWaiting_ = mainSideWaiting_ + std::exchange(socketSideWaiting_, {});
    const bool isLost = std::exchange(isLossPending_, false);
    // From here on Disconnect and the ping handlers run without the lock, and the socket thread
    // can go on queueing.
    lock.unlock();

    // What arrived before the loss is in `arrived` and still goes through the loop below.
    if (isLost) Disconnect();
    if (arrived.empty()) return;
    queueCount = static_cast<int>(arrived.size());
    max_RecvCount = std::max(max_RecvCount, queueCount);
    for (NetMessage& message : arrived) {
        if (!recvProcs_[message.packetType]) {
            LogWarning("Packet {} has no handler and was dropped", message.packetType);
        } else if (IsPing(message.packetType)) {
            // Pings skip the second queue, so they are answered even while a loading map holds the
            // others back. A completion set for a ping's id would never run.
            RunHandler(message);
        } else {
            qRecvExcutePacket_.push_back(std::move(message));
        }
    }
    PublishWaiting();
}

void Connector::ExcuteRecvProcs() {
    queueCount = static_cast<int>(qRecvExcutePacket_.size());
    // A handler may connect anew, which drops whatever is still queued here.
    while (!qRecvExcutePacket_.empty() && Instance().Get() == this) {
        const NetMessage message = std::move(qRecvExcutePacket_.front());
        // Removed before its handler runs, so a packet that fails is not tried again.
        qRecvExcutePacket_.pop_front();
        Engine::Current().RunPendingStarts();
        if (!RunHandler(message)) continue;
        // The slot is emptied before the completion runs, so the completion can set a new one for
        // the same id.
        if (const ProcessCommandEnd completion = std::exchange(recvCallback_[message.packetType], nullptr))
            completion();
    }
    PublishWaiting();
}

void Connector::PublishWaiting() {
    Waiting waiting;
    // Counted without the lock, as only the main thread touches this queue; the lock is needed
    // just for the store below.
    for (const NetMessage& message : qRecvExcutePacket_) waiting.Add(message);
    max_WaitingBytes = std::max(max_WaitingBytes, waiting.bytes);
    const std::scoped_lock lock(thisLock_);
    mainSideWaiting_ = waiting;
}

// Returns false for a failed handler instead of letting the exception end the caller's loop. What
// the handler changed before it threw stays changed.
bool Connector::RunHandler(const NetMessage& message) {
    try {
        PacketReader packet(message.packetData);
        recvProcs_[message.packetType](packet);
        return true;
    } catch (const BadPacket& failure) {
        LogWarning("Packet {} was dropped: {}", message.packetType, failure.what());
    } catch (const std::exception& failure) {
        LogError("The handler of packet {} failed: {}", message.packetType, failure.what());
    }
    return false;
}

}  // namespace halcyra
