// One TCP connection to the lobby or a game server: it cuts what arrives into packets on the socket thread, and
// runs their handlers on the main thread. Every connect makes a new one.
#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/checked.h"
#include "net/frame.h"

namespace halcyra {

class Clock;
class PacketReader;
class TcpConnection;

// Only DoSend, IsConnected and TickCount may be called off the main thread.
class Connector {
public:
    using ProcessCommand = std::function<void(PacketReader&)>;
    using ProcessCommandEnd = std::function<void()>;

    // The current connector; empty before the first connect. It stays current after it has disconnected.
    static Shared<Connector> Instance();
    static void ConnectLobby();
    static void ConnectGame();
    // Makes a plain connector current without connecting it, unless there is a current one.
    static void Create_Instance();
    static void Release_Instance();
    // The first octet is the lowest byte.
    static std::string ToIPString(int nIP);

    Connector();
    virtual ~Connector();

    void ConnectAsync(const std::string& ip, int portNum);
    void Disconnect();
    bool IsConnected() const { return isConnected_; }
    // Drops the frame while there is no connection.
    void DoSend(ByteView frame);
    // Milliseconds since the device started, wrapping.
    int32_t TickCount() const;

    void AssignRecvProc(uint8_t id, ProcessCommand handler);
    bool HasRecvProc(uint8_t id) const { return static_cast<bool>(recvProcs_[id]); }
    // Runs once, right after the next handler of that id that succeeds. It replaces one that is waiting.
    void SetRecvCallback(uint8_t id, ProcessCommandEnd completion);
    // Takes over what the socket side has queued, and answers the pings among it.
    void UpdateRecvProcs();
    // Handles the other packets in order. A handler that fails costs its own packet only; a completion waits on for
    // the next handler of its id that succeeds.
    void ExcuteRecvProcs();
    // Forgets the packets that have not been taken over yet.
    void ClearPacketQueue();

    const char* ConnectMsg() const { return IsConnected() ? "Connected" : "Disconnected"; }
    // Whether the stream broke, as against being closed, and why.
    bool OnUpdate_DoRead_Fail() const { return !DebugMsg().empty(); }
    std::string DebugMsg() const;

    // The size of the latest pass over a queue, and the most that ever arrived between two frames.
    int queueCount = 0;
    int max_RecvCount = 0;
    // The most that the waiting packets ever held, in bytes.
    size_t max_WaitingBytes = 0;

protected:
    // On the socket thread, before anything else can be sent.
    virtual void OnConnect() {}
    // A subclass calls this in its destructor, so that OnConnect cannot run on half an object.
    void StopSocketEvents();

private:
    static constexpr size_t c_RecvProcs = 256;

    // What the packets waiting in both queues hold. Each costs its body and about this much besides.
    struct Waiting {
        static constexpr size_t kBytesEach = 64;
        size_t bytes = 0;
        size_t frames = 0;

        void Add(const NetMessage& message) {
            bytes += message.packetData.size() + kBytesEach;
            ++frames;
        }
        Waiting operator+(const Waiting& other) const { return {bytes + other.bytes, frames + other.frames}; }
    };

    static void MakeCurrent(const Shared<Connector>& connector);
    void FinishConnect();
    void DoRead(ByteView bytes);
    void OnStreamEnd(const std::string& error);
    // Ends the connection as a broken stream, without waiting for what is still to be sent.
    void CutOff(const std::string& why);
    void CloseSocket();
    // Tells the socket side what the main thread's queue holds.
    void PublishWaiting();
    bool RunHandler(const NetMessage& message);

    const Clock& clock_;

    mutable std::recursive_mutex thisLock_;
    std::unique_ptr<TcpConnection> tcpClient_;
    std::atomic<bool> isConnected_ = false;
    bool isClosed_ = false;
    // The socket side has closed, and the main thread has yet to end the session.
    bool isLossPending_ = false;
    std::string debugMsg_;
    FrameCutter readBuffer_;
    std::deque<NetMessage> qRecvPacket_;
    Waiting socketSideWaiting_;
    // As the main thread last published it.
    Waiting mainSideWaiting_;

    // Main thread only.
    std::deque<NetMessage> qRecvExcutePacket_;
    std::array<ProcessCommand, c_RecvProcs> recvProcs_;
    std::array<ProcessCommandEnd, c_RecvProcs> recvCallback_;
};

}  // namespace halcyra
