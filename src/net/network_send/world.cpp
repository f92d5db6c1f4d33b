/*
 * Sends what the player does in the world: moves, skills, targets and the answer to a teleport.
 * Single mode silences movement, skill execution and targeting, while learning or resetting a
 * skill, teleports and the attribute request go out regardless. The four movement calls meet in
 * SendMove, which makes that check for them. Skill requests share one packet id and are told apart
 * by their first byte.
 */
#include "net/network_send.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/object_codes.h"
#include "net/protocol/packet_ids.h"
#include "net/protocol/world_protocols.h"
#include "net/write_packet_helper.h"

namespace halcyra {

void Network_Send::C2G_PcMove_Walk_Packet(float pos_x, float pos_y, float pos_z, float angle) {
    SendMove(MF_WALK, {pos_x, pos_y, pos_z}, angle);
}

void Network_Send::C2G_PcMove_Run_Packet(float pos_x, float pos_y, float pos_z, float angle) {
    SendMove(MF_RUN, {pos_x, pos_y, pos_z}, angle);
}

void Network_Send::C2G_PcMove_Dash_Packet(float pos_x, float pos_y, float pos_z, float angle) {
    SendMove(MF_DASH, {pos_x, pos_y, pos_z}, angle);
}

// The caller supplies the flag here; the other three moves fix their own.
void Network_Send::C2G_PcMove_Stop_Packet(float pos_x, float pos_y, float pos_z, float angle, int moveFlag) {
    SendMove(moveFlag, {pos_x, pos_y, pos_z}, angle);
}

void Network_Send::SendMove(int moveFlag, Vec3 position, float angle) const {
    if (!singleMode_) WritePacketHelper(C2G_PCMOVE).Short(moveFlag).Position(position).Facing(angle).Send();
}

void Network_Send::C2G_Sp_Execute_Ready_Packet(int skill_Index) {
    if (!singleMode_) WritePacketHelper(C2G_SKILL).Byte(SP_EXECUTE_READY).Int32(skill_Index).Byte(1).Send();
}

void Network_Send::C2G_Sp_Execute_Packet(int skill_Index) {
    if (!singleMode_) WritePacketHelper(C2G_SKILL).Byte(SP_EXECUTE).Int32(skill_Index).Byte(1).Send();
}

void Network_Send::C2G_Target_Packet(uint8_t active, int oID) {
    // A refused call leaves preTargetOID alone, so a target picked in single mode can still be
    // sent later. The calls 7, 7, 0 send two packets: 7 with `active`, then 0 with the byte forced
    // to 0.
    if (oID < 0 || singleMode_ || oID == preTargetOID) return;
    preTargetOID = oID;
    WritePacketHelper(C2G_TARGET).Byte(oID == 0 ? 0 : active).Int32(oID).Send();
}

void Network_Send::C2G_SKILL_LEARN(int skill_Index, int skill_Level) {
    WritePacketHelper(C2G_SKILL).Byte(SP_LEARN).Int32(skill_Index).Short(skill_Level).Send();
}

void Network_Send::C2G_SKILL_INIT(int skillindex) {
    WritePacketHelper(C2G_SKILL).Byte(SP_INIT).Int32(skillindex).Send();
}

void Network_Send::C2G_Teleport_Packet(uint8_t flag, int height, uint8_t channel) {
    WritePacketHelper(C2G_R_TELEPORT).Byte(flag).Int32(height).Byte(channel).Send();
}

void Network_Send::C2G_Request_Attribute_Packet() {
    WritePacketHelper(C2G_ETC).Byte(ETCP_REQUEST_ATTRIBUTE).Send();
}

}  // namespace halcyra
