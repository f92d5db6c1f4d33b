/*
 * Checks TcpConnection and TcpListener over the loopback address, with TcpPeer as the server side.
 * Client connects in its constructor, waits for the traffic to settle, and records what its
 * callbacks report, so the tests can compare plain fields afterwards.
 */
#include "engine/platform/tcp.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/core/tcp_peer.h"

namespace halcyra::test {
namespace {

// The callbacks capture this, so a Client has to stay where it was built.
struct Client {
    explicit Client(int port) {
        connection->Connect("127.0.0.1", port,
                            {.connected = [this] { isConnected = true; },
                             .received = [this](ByteView bytes) { received += AsText(bytes); },
                             .closed = [this](const std::string& error) { end = error; }});
        WaitForTraffic();
    }

    bool isConnected = false;
    std::string received;
    // Empty while no close was reported, "" after an orderly close, and the reason after a
    // failure.
    std::optional<std::string> end;
    // Declared last, so it is destroyed before the fields that its callbacks write to.
    std::unique_ptr<TcpConnection> connection = std::make_unique<TcpConnection>();
};

TEST(Tcp, WaitingCoversMoreBytesThanTheSocketBuffersHold) {
    TcpPeer server;
    Client client(server.Port());
    ASSERT_TRUE(client.isConnected);

    std::string sent;
    // 200 pieces of 50,000 bytes make 10,000,000, each filled with its own number so that lost or
    // swapped pieces show.
    for (int piece = 0; piece < 200; ++piece) {
        const std::string bytes(50'000, static_cast<char>(piece));
        client.connection->Send(AsBytes(bytes));
        sent += bytes;
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print millions of bytes.
    EXPECT_TRUE(AsText(server.TakeReceived()) == sent);
}

TEST(Tcp, BytesSentBeforeACloseArriveBeforeIt) {
    TcpPeer server;
    Client client(server.Port());
    server.Send(AsBytes("last words"));
    server.Close();
    EXPECT_EQ(client.received, "last words");
    EXPECT_EQ(client.end, "");
}

TEST(Tcp, DestroyingAConnectionClosesItAndSilencesItsEvents) {
    TcpPeer server;
    Client client(server.Port());
    client.connection.reset();
    server.Send(AsBytes("too late"));
    EXPECT_FALSE(server.IsConnected());
    EXPECT_EQ(client.received, "");
    EXPECT_FALSE(client.end);
}

TEST(Tcp, AFailedConnectEndsWithItsReason) {
    // The temporary peer is gone at the end of this statement, which leaves a port that nothing
    // listens on.
    const int deadPort = TcpPeer().Port();
    // 70000 is beyond the highest port, 65535, and must be reported like any failed connect.
    for (const int port : {deadPort, 0, 70000}) {
        const Client client(port);
        EXPECT_FALSE(client.isConnected) << port;
        EXPECT_NE(client.end.value_or(""), "") << port;
    }
}

TEST(Tcp, ATakenPortIsAnErrorUntilItsListenerIsGone) {
    auto first = std::make_unique<TcpPeer>();
    const int port = first->Port();
    // A connection is made first, so the port must become free again even after it has been in
    // use.
    const Client client(port);
    EXPECT_THROW(TcpPeer{port}, Error);
    first.reset();
    EXPECT_NO_THROW(TcpPeer{port});
}

}  // namespace
}  // namespace halcyra::test
