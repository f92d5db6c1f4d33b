/*
 * Handles the connection itself, from the first packet after connecting to its end. The lobby's
 * answer fills the account with the user, the key and the server list; the game server's greeting
 * then sets the clock. The login result, the pings and the forced close mostly end in
 * HalcyraManager or a warning on the screen.
 */
#include "app/account_events.h"
#include "app/halcyra_manager.h"
#include "app/server_select/ui_server_select_mobile.h"
#include "base/log.h"
#include "data/records/account_manager.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "net/connector.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/session_codes.h"
#include "net/read_packet_helper.h"

namespace halcyra {
namespace {

sServerInfo ReadServer(PacketReader& packet) {
    sServerInfo server;
    server.serverIdx = packet.ReadInt32();
    server.svrName = packet.ReadString();
    server.addr = packet.ReadInt32();
    server.port = packet.ReadInt32();
    server.bit = packet.ReadByte();
    server.busyState = packet.ReadByte();
    return server;
}

}  // namespace

void Network_Recv::OnConnectLobbyServer(Connector& connector) {
    Network_Send::C2L_Connect_Packet(connector);
}

void Network_Recv::OnConnectGameServer(Connector& connector) {
    Network_Send::C2G_Connect_Packet(connector);
}

// The lobby's greeting holds nothing that the client uses.
void Network_Recv::L2C_Code_Packet(PacketReader& /*packet*/) {}

void Network_Recv::L2C_R_EnterLobby_Packet(PacketReader& packet) {
    // Stored before any test, so a refusal is kept as well. The fields after it are read only for
    // ANS_OK.
    lobbyResult_ = packet.ReadByte();
    if (lobbyResult_ == ANS_ERR_BLOCKEDUSER_AUTH) {
        HalcyraManager::instance->OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::ANS_ERR_BLOCKEDUSER_AUTH);
    }
    if (lobbyResult_ != ANS_OK) return;

    const int userUID = packet.ReadInt32();
    const int authKey = packet.ReadInt32();
    std::vector<sServerInfo> servers(packet.ReadByte());
    for (sServerInfo& server : servers) server = ReadServer(packet);

    AccountManager& account = *AccountManager::instance;
    // The account is changed only after the whole list has been read.
    account.userUID = userUID;
    account.authKey = authKey;
    account.gameserverList = std::move(servers);
    Platform::instance->analytics->SetUserId(std::to_string(userUID));
    SendAccountEvent("Login");
    // Sent once the account is filled, so whoever reacts to it finds the new servers.
    CommonUtil::SendMSG(Messages::OnRecvServerList);
    HalcyraManager::instance->callback_LoginLobby();
}

void Network_Recv::G2C_Code_Packet(PacketReader& packet) {
    packet.Skip(2 * sizeof(uint8_t));
    const DateTime serverTime = CommonUtil::convertServerLongTypeTime(packet.ReadLong());
    // Nine bytes, 2 * 4 + 1, follow the time and are passed over.
    packet.Skip(2 * sizeof(int32_t) + sizeof(uint8_t));

    HalcyraManager& manager = *HalcyraManager::instance;
    manager.systemTime = serverTime;
    manager.isEventServer = true;
    // Positive when the server is ahead: 12:00:05 there against 12:00:00 here gives 5.
    manager.TimeGap = (serverTime - Time::LocalNow()).TotalSeconds();
}

void Network_Recv::G2C_R_Login_Packet(PacketReader& packet) {
    loginLog_ = packet.ReadByte();
    // The result is kept in any case; the text appears only for a failure, and only while the
    // server selection exists.
    if (loginLog_ != ANS_OK && UIServerSelect_mobile::instance) {
        UIServerSelect_mobile::instance->ShowServerState(Format("로그인에러CODE: {0}", loginLog_));
    }
}

void Network_Recv::G2C_Ping(PacketReader& packet) {
    HalcyraManager::instance->SetServerPingCount(packet.ReadByte());
}

void Network_Recv::G2C_R_Ping(PacketReader& /*packet*/) {
    // The arrival alone counts, so nothing is read.
    HalcyraManager::instance->clientPingCount = 0;
}

void Network_Recv::G2C_Close(PacketReader& packet) {
    const auto reason = packet.ReadCode<CLOSE_CONNECT>();
    // These two reasons open a warning and do not disconnect here; any other reason disconnects at
    // once.
    if (reason == CC_KICK) {
        HalcyraManager::instance->OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CC_KICK);
    } else if (reason == CC_OVERPOPULATION) {
        HalcyraManager::instance->OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CC_OVERPOPULATION);
    } else {
        Connector::Instance()->Disconnect();
    }
}

void Network_Recv::Test_Recv_Packet(PacketReader& packet) {
    // The letters stand in the order of the getters below: byte, word, 32-bit, 64-bit, string.
    ReadPacketHelper values(packet, "bwdIs");
    const uint8_t byte = values.Data_b();
    const uint16_t word = values.Data_w();
    const int32_t whole = values.Data_d();
    const int64_t wide = values.Data_I();
    // The numbers were read into locals first because C++ does not fix the order in which
    // arguments are evaluated. Only one read, the string, may stand in this list.
    LogInfo("G2C_TEST_PACKET byTestByte({0}), wTestWord({1}), nTestInt({2}), iTestInt64({3}), strTest({4})", byte, word,
            whole, wide, values.Data_s());
    Network_Send::instance->Test_Send_Packet();
}

}  // namespace halcyra
