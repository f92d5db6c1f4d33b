// Handlers that are still to be written. Each leaves this file for the one of its topic.
#include "base/log.h"
#include "net/network_recv.h"

namespace halcyra {

void Network_Recv::G2C_R_Etc_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_CreatePc_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_RemovePc_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_PcMove_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Sp_Execute_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Target_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Gstate_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Chat_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Attribute_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_CreateNpc_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_RemoveNpc_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_NpcMove_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_UpdateAttr_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Item_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Teleport_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Quest_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Buff_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Party_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_SystemMessage_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Friend_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Mail_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Guardian_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Item_Craft(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_System_Guide(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Achievement(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_Notice(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_Pk(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_ATTENDANCE_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_Guild(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_PK_Revenge_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Castle_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Rune_Packet(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Etc_Count_Packet(PacketReader&) {
    NotBuilt();
}

}  // namespace halcyra
