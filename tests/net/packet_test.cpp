/*
 * Checks both directions of the packet layer: how PacketReader takes values from a body, and which
 * frames the writer and Network_Send produce. A frame starts with its own total length in two
 * bytes, then the packet id. Sent compares only what went out since the previous check, so the
 * order of requests and checks matters.
 */
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/write_packet_helper.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using PacketTest = WireTest;

TEST(PacketReader, ReadsTextsAndPositionsAndNeverPassesTheEnd) {
    const Bytes body = Hex("6100 0000  05  7b000000 b2ffffff 96000000  5cd5 3dd8 00de 62");
    PacketReader packet(body);
    EXPECT_EQ(packet.ReadString(), "a");
    EXPECT_EQ(packet.ReadByte(), 5);
    // The wire order is x, z, y, with x and z in tenths and y in hundredths: 123, -78 and 150 give
    // (12.3, 1.5, -7.8).
    EXPECT_EQ(packet.ReadPosition(), Vec3(12.3f, 1.5f, -7.8f));
    // Seven bytes are left, one short of a long. The failed read must not move the position, since
    // the next text begins there.
    EXPECT_THROW(packet.ReadLong(), BadPacket);
    EXPECT_EQ(packet.ReadString(), "한😀") << "a text without its zero takes the whole units that are left";
    EXPECT_TRUE(packet.IsEOF());
    EXPECT_THROW(packet.ReadByte(), BadPacket);
}

TEST_F(PacketTest, APacketThatDoesNotFitIsNotSentAtAll) {
    WritePacketHelper(1).String(std::string(256, 'a')).Send();
    WritePacketHelper(1).String(std::string_view("a\0b", 3)).Send();
    WritePacketHelper(1).Raw(Bytes(1022)).Byte(1).Send();
    WritePacketHelper(1).Add("x", {1}).Send();
    WritePacketHelper(1).Add("b", {1}).Send();
    EXPECT_TRUE(Sent(""));

    // 255 units and the closing zero make 512 bytes, plus 3 of header: 515.
    EXPECT_EQ(WritePacketHelper(1).String(std::string(255, 'a')).SendBuffer().size(), 515u);
    // 1021 + 3 = 1024 bytes, the largest frame that is sent; one byte more and nothing goes out.
    WritePacketHelper(1).Raw(Bytes(1021)).Send();
    EXPECT_TRUE(Sent("0004 01" + std::string(2 * 1021, '0')));
}

TEST_F(PacketTest, TheTestExchangeReadsAndWritesByFormat) {
    const std::string body = "0a 6400 e8030000 1027000000000000 4cd1 a4c2 b8d2 2000 28d3 b7d0 0000";
    const Bytes bytes = Hex(body);
    PacketReader packet(bytes);
    Network_Recv::instance->Test_Recv_Packet(packet);
    EXPECT_TRUE(packet.IsEOF());
    // The 29 bytes of the body come back behind a 3-byte header, hence the length 0x20 = 32.
    EXPECT_TRUE(Sent("2000 00 " + body));
}

TEST_F(PacketTest, WorldRequestsHaveTheirLayoutsAndSingleModeMutesSome) {
    Network_Send& send = *Network_Send::instance;
    struct Case {
        std::function<void()> request;
        const char* frame;
        bool isMuted;
    };
    const std::vector<Case> cases{
        {[&] { send.C2G_PcMove_Walk_Packet(12.34f, 1.5f, -7.89f, -90); },
         "1300 14 0100 7b000000 b2ffffff 96000000 0e01", true},
        {[&] { send.C2G_PcMove_Run_Packet(0, 0, 0, -0.5f); }, "1300 14 0000 00000000 00000000 00000000 6701", true},
        {[&] { send.C2G_PcMove_Dash_Packet(0, 0, 0, 360); }, "1300 14 0200 00000000 00000000 00000000 6801", true},
        {[&] { send.C2G_PcMove_Stop_Packet(0, 0, 0, 359.9f, 1024); }, "1300 14 0004 00000000 00000000 00000000 6701",
         true},
        {[&] { send.C2G_Sp_Execute_Ready_Packet(258); }, "0900 15 02 02010000 01", true},
        {[&] { send.C2G_Sp_Execute_Packet(258); }, "0900 15 03 02010000 01", true},
        {[&] { send.C2G_Target_Packet(1, 42); }, "0800 16 01 2a000000", true},
        {[&] { send.C2G_Start_Packet(); }, "0300 11", true},
        {[&] { send.C2G_SKILL_LEARN(258, 3); }, "0a00 15 0a 02010000 0300", false},
        {[&] { send.C2G_SKILL_INIT(258); }, "0800 15 0b 02010000", false},
        {[&] { send.C2G_Teleport_Packet(1, 150, 2); }, "0900 1a 01 96000000 02", false},
        {[&] { send.C2G_Request_Attribute_Packet(); }, "0400 19 09", false},
    };
    // Single mode comes first on purpose: target 42 is muted there and must still go out in the
    // second round, so a muted request may not count as already sent.
    for (const bool isSingle : {true, false}) {
        send.SetSingleMode(isSingle);
        for (const Case& each : cases) {
            each.request();
            EXPECT_TRUE(Sent(isSingle && each.isMuted ? "" : each.frame)) << each.frame;
        }
    }
}

TEST_F(PacketTest, ATargetIsSentOnceForEachChange) {
    // The second 42 is a repeat, and -5 counts as no target, just like the 0 before it. That
    // leaves two frames.
    for (const int target : {42, 42, 0, -5, 0}) Network_Send::instance->C2G_Target_Packet(1, target);
    EXPECT_TRUE(Sent("0800 16 01 2a000000  0800 16 00 00000000"));
}

}  // namespace
}  // namespace halcyra::test
