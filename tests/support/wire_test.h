// The fixture for tests of packets against literal bytes: the client's connector, and a peer at the other end.
#pragma once

#include <string>
#include <string_view>

#include "support/core/tcp_peer.h"
#include "support/world_test.h"

namespace halcyra::test {

// Bytes are written as hexadecimal pairs, in any grouping: "13 00 14 0100".
class WireTest : public WorldTest {
protected:
    WireTest();

    // Delivers raw bytes, or one packet with its header put in front, and runs a frame.
    void ReceiveBytes(std::string_view hex);
    void Receive(uint8_t id, std::string_view bodyHex);
    // Whether the client has sent exactly these bytes since the last call.
    testing::AssertionResult Sent(std::string_view hex);
    // The texts of the shown labels under `root`, in the tree's order, each followed by "|".
    static std::string ShownLabels(Node& root);

    TcpPeer peer;
};

}  // namespace halcyra::test
