/*
 * Builds the requests of a connection's life, from the hellos and log-in through character choice
 * and start to restart and pings, and keeps the single-mode switch. A request appends its fields
 * to a WritePacketHelper in wire order and ends with Send, while the two hellos hand their
 * finished buffer to the connector they were given. Account fields are read from AccountManager at
 * the moment of sending, so they must be filled in before the call. The world requests read
 * singleMode_ and preTargetOID too.
 */
#include "base/log.h"
#include "data/records/account_manager.h"
#include "net/connector.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "net/write_packet_helper.h"
#include "world/object_manager.h"

namespace halcyra {

void Network_Send::SetSingleMode(bool isOn) {
    constexpr float kSingleCheckSeconds = 1.5f;
    // Only the change from off to on starts the wait, so repeated calls with true don't prolong
    // it.
    if (isOn && !singleMode_) singleCheckTime = kSingleCheckSeconds;
    singleMode_ = isOn;
}

void Network_Send::EndSession() {
    isStartPacket = false;
    // Object id 0 stands for no target. If the old id stayed, choosing the same id on the next
    // connection would count as a repeat and not be sent.
    preTargetOID = 0;
}

void Network_Send::C2L_Connect_Packet(Connector& connector) {
    connector.DoSend(WritePacketHelper(C2L_CONNECT).Int32(connector.TickCount()).SendBuffer());
}

void Network_Send::C2G_Connect_Packet(Connector& connector) {
    connector.DoSend(WritePacketHelper(C2G_CONNECT).Int32(connector.TickCount()).SendBuffer());
    LogDebug("Send Tick = {}", connector.TickCount());
}

void Network_Send::C2L_EnterLobby_Packet() {
    const AccountManager& account = *AccountManager::instance;
    WritePacketHelper packet(C2L_ENTERLOBBY);
    packet.String(account.userID).String(account.userPassWord);
    packet.Byte(account.loginType).Byte(account.ageType).Byte(1).Send();
}

void Network_Send::C2G_Login_Packet() {
    const AccountManager& account = *AccountManager::instance;
    WritePacketHelper packet(C2G_LOGIN_EX);
    // The same fields as the lobby request, with the authKey between the password and the login
    // type.
    packet.String(account.userID).String(account.userPassWord).Int32(account.authKey);
    packet.Byte(account.loginType).Byte(account.ageType).Byte(1).Send();
}

void Network_Send::C2G_NewPc_Packet() {
    const CharType& type = AccountManager::instance->createCharType;
    WritePacketHelper packet(C2G_NEWPC);
    packet.String(AccountManager::instance->createNickName);
    packet.Byte(type.byRealm).Byte(type.byRace).Byte(type.byGander).Byte(type.byClass).Byte(type.byShape).Send();
}

void Network_Send::C2G_DELETEPC_Packet(int pID) {
    WritePacketHelper(C2G_DELETEPC).Int32(pID).Send();
}

void Network_Send::C2G_LoadPc_Packet() {
    WritePacketHelper(C2G_LOADPC).Int32(ObjectManager::instance->playerUID).Send();
    LogDebug("C2G_Loadpc");
}

void Network_Send::C2G_Start_Packet() {
    // Returning here also leaves isStartPacket false, so the flag isn't raised by a start that
    // single mode held back.
    if (singleMode_) return;
    WritePacketHelper(C2G_START).Send();
    LogDebug("Start!");
    isStartPacket = true;
}

void Network_Send::C2G_RESTART_Packet() {
    WritePacketHelper(C2G_RESTART).Byte(1).Send();
}

void Network_Send::C2G_R_Ping(uint8_t count) {
    WritePacketHelper(C2G_R_PING).Byte(count).Send();
}

void Network_Send::C2G_Ping(uint8_t count) {
    WritePacketHelper(C2G_PING).Byte(count).Send();
}

void Network_Send::Test_Send_Packet() {
    WritePacketHelper(C2G_TEST_PACKET)
        .Add("bwdIs", {uint8_t{10}, uint16_t{100}, 1000, int64_t{10000}, "테스트 패킷"})
        .Send();
}

}  // namespace halcyra
