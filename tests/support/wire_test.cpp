/*
 * Points the client's connector at a peer on the local machine, so that a test can feed it literal
 * bytes and compare what it sends back.
 */
#include "support/wire_test.h"

#include "engine/ui/label.h"
#include "net/connector.h"
#include "net/network_manager.h"

namespace halcyra::test {

WireTest::WireTest() {
    NetworkManager::instance->isPause = false;
    Connector::Create_Instance();
    Connector::Instance()->ConnectAsync("127.0.0.1", peer.Port());
    WaitForTraffic();
}

void WireTest::ReceiveBytes(std::string_view hex) {
    peer.Send(Hex(hex));
    Step();
}

// The length counts its own two bytes and the id, hence the 3, and goes out low byte first: id
// 0x14 with body "0100" becomes 05 00 14 0100.
void WireTest::Receive(uint8_t id, std::string_view bodyHex) {
    const size_t length = Hex(bodyHex).size() + 3;
    ReceiveBytes(fmt::format("{:02x} {:02x} {:02x} {}", length & 255, length >> 8, id, bodyHex));
}

testing::AssertionResult WireTest::Sent(std::string_view hex) {
    const Bytes sent = peer.TakeReceived();
    if (sent == Hex(hex)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the client sent [{:02x}]", fmt::join(sent, " "));
}

std::string WireTest::ShownLabels(Node& root) {
    std::string text;
    for (const Ref<Label>& label : root.GetAllInTree<Label>()) {
        if (label->GetNode().Active()) text += label->Text() + "|";
    }
    return text;
}

}  // namespace halcyra::test
