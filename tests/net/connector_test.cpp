/*
 * Drives the Connector over real loopback sockets and checks how a byte stream becomes handled
 * packets, when a connection is cut and what a reconnect discards. A frame is a two-byte
 * little-endian length that counts itself, a one-byte packet id and the body, so 0500 c8 0100
 * brings the number 1 to the probe handler. Typically the peer sends, the client steps, and the
 * numbers collected in handled show what arrived and in which order. A reconnect replaces the
 * shared instance, so a pointer taken earlier stays with the old connection.
 */
#include "net/connector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

    // A fresh connection to the peer, with the probe's handler.
    void Redial() {
        // The new instance gets the probe handler again before it connects, so no frame can arrive
        // ahead of its handler.
        Connector::Release_Instance();
        Connector::Create_Instance();
        connector = Connector::Instance();
        connector->AssignRecvProc(kProbe, [this](PacketReader& packet) { handled.push_back(packet.ReadShort()); });
        connector->ConnectAsync("127.0.0.1", peer.Port());
        WaitForTraffic();
    }
    // Probe frames of that many bytes each, numbered from 1.
    static Bytes ProbeFrames(int count, size_t frameBytes) {
        Bytes frames;
        for (int number = 1; number <= count; ++number) {
            // The length must fit 16 bits and cover the five bytes written here, so frameBytes
            // runs from 5 to 65535. The number keeps only its low 16 bits, which is enough where a
            // test just counts the frames.
            const auto frame = static_cast<uint16_t>(frameBytes);
            frames.insert(frames.end(), {static_cast<uint8_t>(frame & 255), static_cast<uint8_t>(frame >> 8), kProbe,
                                         static_cast<uint8_t>(number & 255), static_cast<uint8_t>(number >> 8 & 255)});
            // The rest of the body is zeros; the probe handler reads one short and leaves them
            // alone.
            frames.resize(frames.size() + frameBytes - 5);
        }
        return frames;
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
    // The c9 frame has no handler and must be stepped over by its length, and the third frame
    // carries a spare byte that its handler leaves unread. Neither may shift the start of the next
    // frame.
    const Bytes stream = Hex("0500 c8 0100  0400 c9 ff  0600 c8 0200 00  0500 c8 0300");
    // The stream has 20 bytes, so the cut runs through 21 places, including both ends, where one
    // of the two sends is empty.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        peer.Send(ByteView(stream).first(cut));
        peer.Send(ByteView(stream).subspan(cut));
        Step();
        // The exchange empties handled for the next cut.
        EXPECT_THAT(std::exchange(handled, {}), ElementsAre(1, 2, 3)) << cut;
    }
    // The largest length there is: 5 bytes plus 65530 zero bytes make 65535, or ffff.
    ReceiveBytes("ffff c8 0400" + std::string(2 * 65530, '0') + "0500 c8 0500");
    EXPECT_THAT(handled, ElementsAre(4, 5));
}

TEST_F(ConnectorTest, ALengthBelowThreeDisconnectsAfterTheFramesBeforeIt) {
    // A length of 0 cannot even cover the three header bytes, so no next frame can be found from
    // it. The 2 behind it is therefore never handled.
    ReceiveBytes("0500 c8 0100  0000 c8  0500 c8 0200");
    EXPECT_THAT(handled, ElementsAre(1));
    EXPECT_FALSE(connector->IsConnected());
    EXPECT_FALSE(peer.IsConnected());
}

TEST_F(ConnectorTest, AFailingHandlerCostsOnlyItsPacket) {
    // The callback runs once, after the first packet whose handler succeeds. The first probe has a
    // one-byte body, so ReadShort fails before anything is stored and the callback stays armed;
    // the probe with 2 then spends it, and 3 comes without another -1.
    connector->SetRecvCallback(kProbe, [this] { handled.push_back(-1); });
    connector->AssignRecvProc(kProbe + 1, [](PacketReader&) { throw std::logic_error("a defect"); });
    LoggedErrors errors;
    ReceiveBytes("0400 c8 01  0500 c8 0200  0300 c9  0500 c8 0300");
    EXPECT_THAT(handled, ElementsAre(2, -1, 3)) << "the packets behind a bad one are handled in the same frame";
    EXPECT_EQ(errors.Take().size(), 1u) << "a short body is the peer's fault, and only a warning";
}

// What waits between two frames stays within a small bound, whether the client falls behind a flood or holds the
// packets back while a map loads: past it the server is cut off as a broken stream is. A flood that the client keeps
// up with costs nothing.
TEST_F(ConnectorTest, AServerThatOutrunsTheClientIsCutOff) {
    struct Case {
        const char* what;
        int steps;
        int framesEachStep;
        size_t frameBytes;
        bool isPaused;
        bool isCutOff;
    };
    // The second flood is only 500000 bytes, less than the megabyte that the last one passes in
    // each step. Counting the stream's bytes alone could not cut the one and spare the other.
    for (const Case& flood : {
             Case{"large frames at once", 1, 256, 65535, false, true},
             Case{"empty frames at once", 1, 100000, 5, false, true},
             Case{"a megabyte each frame during a load", 40, 16, 65535, true, true},
             Case{"a megabyte each frame, handled as it comes", 40, 16, 65535, false, false},
         }) {
        SCOPED_TRACE(flood.what);
        Redial();
        handled.clear();
        network.isPause = flood.isPaused;
        const Bytes frames = ProbeFrames(flood.framesEachStep, flood.frameBytes);
        for (int step = 0; step < flood.steps && connector->IsConnected(); ++step) {
            // The ping goes ahead of the flood. It does not count towards sent, since the probe
            // handler never sees it.
            peer.Send(Hex("0400 1a 07"));
            peer.Send(frames);
            Step();
        }
        // Lifting the pause before the last step lets whatever was held back reach the handler, so
        // that handled can be compared with sent.
        network.isPause = false;
        Step();
        EXPECT_EQ(!connector->IsConnected(), flood.isCutOff);
        EXPECT_EQ(connector->OnUpdate_DoRead_Fail(), flood.isCutOff) << connector->DebugMsg();
        EXPECT_EQ(peer.IsConnected(), !flood.isCutOff);
        const size_t sent = static_cast<size_t>(flood.steps) * flood.framesEachStep;
        if (flood.isCutOff) {
            EXPECT_LT(handled.size(), sent) << "what came after the cut is never handled";
        } else {
            EXPECT_EQ(handled.size(), sent);
        }
        // A ping in the same burst as the cut is answered too late, on a closed connection.
        if (flood.steps > 1) EXPECT_FALSE(peer.TakeReceived().empty()) << "the pings of the frames before are answered";
    }
}

// A server that takes nothing in while the client answers its pings would make the client hold all the answers.
TEST_F(ConnectorTest, AServerThatTakesNothingInIsCutOff) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    // Port 0 lets the system choose a free port, and getsockname below reads back which one it
    // took.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listening, 1), 0);
    ASSERT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length), 0);

    // Nothing ever accepts the connection, so nothing reads it; the system only holds what fits its buffers.
    *ConnectInfo::instance = {"127.0.0.1", ntohs(address.sin_port)};
    Connector::ConnectLobby();
    WaitForTraffic();
    // ConnectLobby has put a new connector in place, so the fixture's own pointer would show the
    // old one.
    const Shared<Connector> client = Connector::Instance();
    ASSERT_TRUE(client->IsConnected());
    // Only ends the loop if the client never cuts the connection; the expectation below asks for a
    // cut within 64 MiB.
    constexpr size_t kLimit = 512u << 20;
    // The length 0004 is 0x0400, or 1024, which the resize below fills up with zeros.
    Bytes frame = Hex("0004 09 07");
    frame.resize(1024);
    size_t sent = 0;
    for (; client->IsConnected() && sent < kLimit; sent += frame.size()) client->DoSend(frame);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(client->OnUpdate_DoRead_Fail()) << "it is a broken stream, not a close";
    EXPECT_LT(sent, 64u << 20);
    Step();
    close(listening);
}

TEST_F(ConnectorTest, PingsAreAnsweredWhileOtherPacketsWait) {
    // The pause holds back the probes on either side of the ping but not the ping's own answer.
    // Once it is lifted they come in the order of their arrival.
    network.isPause = true;
    ReceiveBytes("0500 c8 0100  0400 1a 07  0500 c8 0200");
    EXPECT_TRUE(Sent("0400 09 07"));
    EXPECT_THAT(handled, IsEmpty());
    network.isPause = false;
    Step();
    EXPECT_THAT(handled, ElementsAre(1, 2));
}

TEST_F(ConnectorTest, APeerThatClosesEndsTheSessionAfterItsLastPackets) {
    // Both requests leave session state behind, the start flag and the last target 42, so that the
    // checks below can tell a reset from values that were never set.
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
        // Reconnects from inside a packet's handling, while the probe with 2 still waits in the
        // old queue. The second Connect supersedes the first even though that one had time to get
        // through, so its callback must not run: connects would then show 10 or 11 instead of 1.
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
    // The temporary peer is gone at the end of this statement, which leaves a port where nothing
    // listens.
    ChooseGameServer(TcpPeer().Port());
    int connects = 0;
    // A leftover from an earlier wait. Unless Connect starts again from zero, the new wait would
    // end after one second instead of ten.
    network.connectWaitTime = 9;
    network.Connect(NetworkManager::E_CONNECT_GAMESERVER, [&] { ++connects; });
    RunWithTraffic(9.5);
    EXPECT_NEAR(network.connectWaitTime, 9.5, 0.1);
    // Takes the wait to about 10.5 seconds, past its limit. A connection that succeeds afterwards
    // must not run the abandoned callback.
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
    // The last ping follows the last probe, so the loop above can end before that ping is
    // answered.
    Step();
    // Each of the 2000 pings has a four-byte answer, 8000 bytes in all.
    EXPECT_EQ(peer.TakeReceived().size(), 4u * kRounds);

    // No waiting here, so that connectors die in mid-connect.
    *ConnectInfo::instance = {"127.0.0.1", peer.Port()};
    for (int round = 0; round < 50; ++round) Connector::ConnectLobby();
    WaitForTraffic();
    EXPECT_TRUE(Connector::Instance()->IsConnected());
}

}  // namespace
}  // namespace halcyra::test
