// Asynchronous TCP connections and a loopback listener, all served by one socket thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace halcyra {

// What a connection reports. Each runs on the socket thread, one at a time, and may be left empty.
struct TcpEvents {
    std::function<void()> connected;
    std::function<void(std::span<const std::uint8_t> bytes)> received;
    // The last event: the connect failed, the peer closed (an empty error) or the stream broke.
    std::function<void(const std::string& error)> closed;
};

class TcpConnection {
public:
    struct State;

    TcpConnection();
    explicit TcpConnection(std::shared_ptr<State> accepted);
    // Closes, and waits for an event that is running; so hold no lock here that the events take.
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Either of these, once: connects to a host name or address, or starts reading an accepted connection.
    void Connect(const std::string& host, int port, TcpEvents events);
    void Start(TcpEvents events);

    // Send and Close never wait and may be called from any thread. Bytes leave in the order of the calls.
    void Send(std::span<const std::uint8_t> bytes);
    // What was sent before is still delivered. The `closed` event is not raised.
    void Close();
    // Closes at once, and drops what has not left yet. The `closed` event is not raised.
    void Abort();
    // Bytes given to Send that the system has not taken yet.
    std::uint64_t UnsentBytes() const;

private:
    std::shared_ptr<State> state_;
};

class TcpListener {
public:
    using Accepted = std::function<void(std::unique_ptr<TcpConnection>)>;

    // Listens on 127.0.0.1; port 0 takes a free one. Throws an Error when the port cannot be had.
    // `accepted` runs on the socket thread, and is expected to call Start on the connection.
    TcpListener(int port, Accepted accepted);
    // The port is free again on return. Not to be called on the socket thread.
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int Port() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Keeps a port of 127.0.0.1 taken while nothing listens on it, so that a server which stops for a while can have it
// back: the system hands it to no other socket, and a connect to it is refused as to any closed port.
class TcpPortHold {
public:
    // Throws an Error when the port cannot be had.
    explicit TcpPortHold(int port);
    ~TcpPortHold();
    TcpPortHold(const TcpPortHold&) = delete;
    TcpPortHold& operator=(const TcpPortHold&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Waits until every connect has been answered and, between two ends that are both in this process, every byte and
// every close has been reported to the other end. False when the time ran out.
bool WaitForTcpTraffic(std::chrono::milliseconds limit);

}  // namespace halcyra
