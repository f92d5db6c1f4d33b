// A loopback port whose connections carry frames. What arrives waits until the owner polls, on its own thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/tcp.h"
#include "sandbox/net/packet.h"

namespace halcyra::sandbox {

class FrameServer {
public:
    struct Event {
        int link = 0;
        // Nothing when the link has closed.
        std::optional<NetMessage> message;
    };

    // Port 0 takes a free one, which then stays this server's.
    explicit FrameServer(int port);
    ~FrameServer();

    int Port() const { return port_; }
    // Stop closes every link and refuses new ones until Start.
    void Start();
    void Stop();

    std::vector<Event> Poll();
    // These ignore a link that is gone.
    void Send(int link, ByteView bytes);
    void Close(int link);
    void CloseAll();

private:
    void Accept(std::unique_ptr<TcpConnection> connection);
    void Receive(int link, FrameCutter& cutter, ByteView bytes);
    std::unique_ptr<TcpConnection> Detach(int link);

    int port_;
    std::unique_ptr<TcpListener> listener_;
    std::unique_ptr<TcpPortHold> hold_;

    // Guards what follows, which the socket thread fills.
    std::mutex mutex_;
    int lastLink_ = 0;
    std::map<int, std::unique_ptr<TcpConnection>> links_;
    std::vector<Event> events_;
};

}  // namespace halcyra::sandbox
