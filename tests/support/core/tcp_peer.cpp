/*
 * Listens on a port and keeps the latest connection, whose callbacks fill `received_` and
 * `isConnected_` under the mutex. The public calls that look at this state wait for the traffic
 * first and lock afterwards, because a callback needs the mutex to deliver its bytes.
 */
#include "support/core/tcp_peer.h"

#include <functional>

#include "base/text.h"

namespace halcyra::test {

TcpPeer::TcpPeer(int port) : listener_(std::make_unique<TcpListener>(port, std::bind_front(&TcpPeer::Accept, this))) {}

TcpPeer::~TcpPeer() {
    // With the listener gone first, no new caller can fill `connection_` again after its reset.
    listener_.reset();
    connection_.reset();
    WaitForTraffic();
}

void TcpPeer::Accept(std::unique_ptr<TcpConnection> connection) {
    const std::scoped_lock lock(mutex_);
    isConnected_ = true;
    connection_.swap(connection);  // The earlier one is destroyed after the lock is released.
    const auto received = [this](ByteView bytes) {
        const std::scoped_lock lock(mutex_);
        received_.insert(received_.end(), bytes.begin(), bytes.end());
    };
    const auto closed = [this](const std::string&) {
        const std::scoped_lock lock(mutex_);
        isConnected_ = false;
    };
    connection_->Start({.received = received, .closed = closed});
}

bool TcpPeer::IsConnected() {
    WaitForTraffic();
    const std::scoped_lock lock(mutex_);
    return isConnected_;
}

void TcpPeer::Send(ByteView bytes) {
    if (IsConnected()) connection_->Send(bytes);
    // Lets the bytes just sent arrive before the test goes on.
    WaitForTraffic();
}

Bytes TcpPeer::TakeReceived() {
    WaitForTraffic();
    const std::scoped_lock lock(mutex_);
    // Leaves the buffer empty, so each byte is handed out once.
    return std::exchange(received_, {});
}

void TcpPeer::Close() {
    if (IsConnected()) connection_->Close();
    WaitForTraffic();
    const std::scoped_lock lock(mutex_);
    // Clears the flag whether or not the closed callback has run.
    isConnected_ = false;
}

Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (const std::string& word : SplitWords(digits)) {
        // Each word is read in pairs: "0300" gives the same bytes as "03 00", and "11" gives 17.
        // An odd digit at the end becomes a byte by itself.
        for (size_t i = 0; i < word.size(); i += 2) {
            bytes.push_back(static_cast<uint8_t>(std::stoi(word.substr(i, 2), nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace halcyra::test
