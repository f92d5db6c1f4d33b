#include "net/connector.h"

#include <thread>

#include "data/records/account_manager.h"
#include "net/connect_info.h"
#include "net/network_manager.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/packet_ids.h"
#include "support/core/logged_errors.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConnectorTest : public WireTest {
protected:
    static constexpr uint8_t kProbe = 0xC8;

    ConnectorTest() {
        connector->AssignRecvProc(kProbe, [this](PacketReader& packet) { handled.push_back(packet.ReadShort()); });
    }

    void ChooseGameServer(int port) { AccountManager::instance->gameserverList = {{.addr = 0x0100007F, .port = port}}; }
    void RunWithTraffic(double seconds) {
        WaitForTraffic();
        RunFor(seconds);
    }

    Shared<Connector> connector = Connector::Instance();
    NetworkManager& network = *NetworkManager::instance;
    std::vector<int> handled;
};

TEST_F(ConnectorTest, FramesSplitAtAnyByteArriveWholeAndInOrder) {
    const Bytes stream = Hex("0500 c8 0100  0400 c9 ff  0600 c8 0200 00  0500 c8 0300");
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        peer.Send(ByteView(stream).first(cut));
        peer.Send(ByteView(stream).subspan(cut));
        Step();
        EXPECT_THAT(std::exchange(handled, {}), ElementsAre(1, 2, 3)) << cut;
    }
    ReceiveBytes("ffff c8 0400" + std::string(2 * 65530, '0') + "0500 c8 0500");
    EXPECT_THAT(handled, ElementsAre(4, 5));
}

TEST_F(ConnectorTest, ALengthBelowThreeDisconnectsAfterTheFramesBeforeIt) {
    ReceiveBytes("0500 c8 0100  0000 c8  0500 c8 0200");
    EXPECT_THAT(handled, ElementsAre(1));
    EXPECT_FALSE(connector->IsConnected());
    EXPECT_FALSE(peer.IsConnected());
}

TEST_F(ConnectorTest, AFailingHandlerCostsOnlyItsPacket) {
    connector->SetRecvCallback(kProbe, [this] { handled.push_back(-1); });
    connector->AssignRecvProc(kProbe + 1, [](PacketReader&) { throw std::logic_error("a defect"); });
    LoggedErrors errors;
    ReceiveBytes("0400 c8 01  0300 c9  0500 c8 0200  0500 c8 0300");
    EXPECT_THAT(errors.Take(), IsEmpty()) << "a short body is the peer's fault, and only a warning";
    Step(2);
    EXPECT_THAT(handled, ElementsAre(2, -1, 3));
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(ConnectorTest, PingsAreAnsweredWhileOtherPacketsWait) {
    network.isPause = true;
    ReceiveBytes("0500 c8 0100  0400 1a 07  0500 c8 0200");
    EXPECT_TRUE(Sent("0400 09 07"));
    EXPECT_THAT(handled, IsEmpty());
    network.isPause = false;
    Step();
    EXPECT_THAT(handled, ElementsAre(1, 2));
}

TEST_F(ConnectorTest, APeerThatClosesEndsTheSessionAfterItsLastPackets) {
    Network_Send::instance->C2G_Start_Packet();
    Network_Send::instance->C2G_Target_Packet(1, 42);
    peer.Send(Hex("0500 c8 0100"));
    peer.Close();
    Step();
    EXPECT_THAT(handled, ElementsAre(1));
    EXPECT_FALSE(connector->IsConnected());
    EXPECT_FALSE(Network_Send::instance->isStartPacket);
    EXPECT_EQ(Network_Send::instance->preTargetOID, 0);
}

TEST_F(ConnectorTest, ConnectingAnewDropsWhatTheOldConnectionHadQueued) {
    TcpPeer lobby;
    *ConnectInfo::instance = {"127.0.0.1", lobby.Port()};
    int connects = 0;
    connector->SetRecvCallback(kProbe, [&] {
        network.Connect(NetworkManager::E_CONNECT_LOBBY, [&] { connects += 10; });
        WaitForTraffic();
        network.Connect(NetworkManager::E_CONNECT_LOBBY, [&] { ++connects; });
    });
    ReceiveBytes("0500 c8 0100  0500 c8 0200");
    RunWithTraffic(0.1);
    EXPECT_THAT(handled, ElementsAre(1));
    EXPECT_FALSE(peer.IsConnected());
    EXPECT_EQ(connects, 1);
}

TEST_F(ConnectorTest, EachWaitForAGameServerHasItsOwnTenSeconds) {
    ChooseGameServer(TcpPeer().Port());
    int connects = 0;
    network.connectWaitTime = 9;
    network.Connect(NetworkManager::E_CONNECT_GAMESERVER, [&] { ++connects; });
    RunWithTraffic(9.5);
    EXPECT_NEAR(network.connectWaitTime, 9.5, 0.1);
    RunFor(1);

    ChooseGameServer(peer.Port());
    Connector::ConnectGame();
    RunWithTraffic(0.1);
    EXPECT_EQ(connects, 0) << "the wait has given up";
}

TEST_F(ConnectorTest, BothThreadsMayBeBusyAtOnce) {
    constexpr int kRounds = 2000;
    std::jthread flood([&] {
        for (int round = 0; round < kRounds; ++round) peer.Send(Hex("0500 c8 0100  0400 1a 07"));
    });
    while (handled.size() < kRounds) Step();
    flood.join();
    Step();
    EXPECT_EQ(peer.TakeReceived().size(), 4u * kRounds);

    // No waiting here, so that connectors die in mid-connect.
    *ConnectInfo::instance = {"127.0.0.1", peer.Port()};
    for (int round = 0; round < 50; ++round) Connector::ConnectLobby();
    WaitForTraffic();
    EXPECT_TRUE(Connector::Instance()->IsConnected());
}

}  // namespace
}  // namespace halcyra::test
