// Handles every packet from the lobby and the game server, on the main thread.
#pragma once

#include <cstdint>

#include "engine/scene/global.h"

namespace halcyra {

class Connector;
class PacketReader;

// A handler reads its whole packet before it changes anything, so that a short one leaves no trace. It throws
// BadPacket for content that it cannot use.
class Network_Recv {
public:
    static constexpr Global<Network_Recv> instance{};

    // Gives each packet id its handler.
    void InitRecvProcs(Connector& connector);

    // --- Session (network_recv/session.cpp, characters.cpp) ---

    // Both run on the socket thread.
    static void OnConnectLobbyServer(Connector& connector);
    static void OnConnectGameServer(Connector& connector);
    // The result of the last game login; 0 is success.
    uint8_t loginLog() const { return loginLog_; }
    // The same for the last lobby login.
    uint8_t lobbyResult() const { return lobbyResult_; }

    void L2C_Code_Packet(PacketReader& packet);
    void L2C_R_EnterLobby_Packet(PacketReader& packet);
    void G2C_Code_Packet(PacketReader& packet);
    void G2C_R_Ping(PacketReader& packet);
    void G2C_Close(PacketReader& packet);
    void G2C_R_Login_Packet(PacketReader& packet);
    void G2C_MyPcInfo_Packet(PacketReader& packet);
    void G2C_R_Load_Packet(PacketReader& packet);
    void G2C_Ping(PacketReader& packet);
    // No packet id leads here in normal play.
    void Test_Recv_Packet(PacketReader& packet);

    // --- World ---

    void G2C_R_CreatePc_Packet(PacketReader& packet);
    void G2C_R_RemovePc_Packet(PacketReader& packet);
    void G2C_R_PcMove_Packet(PacketReader& packet);
    void G2C_R_Sp_Execute_Packet(PacketReader& packet);
    void G2C_R_Target_Packet(PacketReader& packet);
    void G2C_R_Gstate_Packet(PacketReader& packet);
    void G2C_R_Attribute_Packet(PacketReader& packet);
    void G2C_R_CreateNpc_Packet(PacketReader& packet);
    void G2C_R_RemoveNpc_Packet(PacketReader& packet);
    void G2C_R_NpcMove_Packet(PacketReader& packet);
    void G2C_R_UpdateAttr_Packet(PacketReader& packet);
    void G2C_R_Teleport_Packet(PacketReader& packet);
    void G2C_R_Buff_Packet(PacketReader& packet);

    // --- Features (features/) ---

    void G2C_R_Etc_Packet(PacketReader& packet);
    void G2C_R_Chat_Packet(PacketReader& packet);
    void G2C_R_Item_Packet(PacketReader& packet);
    void G2C_R_Quest_Packet(PacketReader& packet);
    void G2C_R_Party_Packet(PacketReader& packet);
    void G2C_R_SystemMessage_Packet(PacketReader& packet);
    void G2C_R_Friend_Packet(PacketReader& packet);
    void G2C_R_Mail_Packet(PacketReader& packet);
    void G2C_R_Guardian_Packet(PacketReader& packet);
    void G2C_R_Item_Craft(PacketReader& packet);
    void G2C_R_System_Guide(PacketReader& packet);
    void G2C_R_Achievement(PacketReader& packet);
    void G2C_Notice(PacketReader& packet);
    void G2C_Pk(PacketReader& packet);
    void G2C_ATTENDANCE_Packet(PacketReader& packet);
    void G2C_Guild(PacketReader& packet);
    void G2C_R_PK_Revenge_Packet(PacketReader& packet);
    void G2C_R_Castle_Packet(PacketReader& packet);
    void G2C_R_Rune_Packet(PacketReader& packet);
    void G2C_R_Etc_Count_Packet(PacketReader& packet);

private:
    uint8_t loginLog_ = 0;
    uint8_t lobbyResult_ = 0;
};

}  // namespace halcyra
