// A server on loopback that a test drives by hand. Each call returns once the bytes in flight have arrived.
#pragma once

#include <memory>
#include <mutex>

#include "base/files.h"
#include "engine/platform/tcp.h"
#include "support/core/traffic.h"

namespace halcyra::test {

// It talks to its latest caller.
class TcpPeer {
public:
    explicit TcpPeer(int port = 0);
    ~TcpPeer();

    int Port() const { return listener_->Port(); }
    bool IsConnected();
    void Send(ByteView bytes);
    // What has arrived since the last call.
    Bytes TakeReceived();
    void Close();

private:
    void Accept(std::unique_ptr<TcpConnection> connection);

    std::mutex mutex_;
    Bytes received_;
    bool isConnected_ = false;
    std::unique_ptr<TcpConnection> connection_;
    std::unique_ptr<TcpListener> listener_;
};

// Hex("03 00 11")
Bytes Hex(std::string_view digits);

}  // namespace halcyra::test
