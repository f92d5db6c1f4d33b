// Builds every request to the lobby and the game server, and sends it at once through the current connector.
#pragma once

#include <cstdint>

#include "base/log.h"
#include "base/math.h"
#include "engine/scene/global.h"

namespace halcyra {

class Connector;

class Network_Send {
public:
    static constexpr Global<Network_Send> instance{};

    // --- State (network_send/session.cpp) ---

    // While it is on the client simulates the world itself, and the start, movement, skill-use and target requests
    // send nothing.
    bool singleMode() const { return singleMode_; }
    void SetSingleMode(bool isOn);
    // Forgets what only held for the connection that has ended.
    void EndSession();

    // Seconds before the world registry may switch single mode off again.
    float singleCheckTime = 0;
    // C2G_START has been sent on this connection.
    bool isStartPacket = false;
    int preTargetOID = 0;

    // --- Session (network_send/session.cpp) ---

    // The two hellos run on the socket thread, so they touch nothing but their connector.
    static void C2L_Connect_Packet(Connector& connector);
    static void C2G_Connect_Packet(Connector& connector);
    void C2L_EnterLobby_Packet();
    void C2G_Login_Packet();
    void C2G_NewPc_Packet();
    void C2G_DELETEPC_Packet(int pID);
    void C2G_LoadPc_Packet();
    void C2G_Start_Packet();
    void C2G_RESTART_Packet();
    void C2G_R_Ping(uint8_t count);
    void C2G_Ping(uint8_t count);
    void Test_Send_Packet();

    // --- World (network_send/world.cpp) ---

    // `pos_y` is the height and `angle` the yaw in degrees.
    void C2G_PcMove_Walk_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Run_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Dash_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Stop_Packet(float pos_x, float pos_y, float pos_z, float angle, int moveFlag);
    void C2G_Sp_Execute_Ready_Packet(int skill_Index);
    void C2G_Sp_Execute_Packet(int skill_Index);
    // Sent once for each change of target; 0 clears it.
    void C2G_Target_Packet(uint8_t active, int oID);
    void C2G_SKILL_LEARN(int skill_Index, int skill_Level);
    void C2G_SKILL_INIT(int skillindex);
    // `height` is in hundredths.
    void C2G_Teleport_Packet(uint8_t flag, int height, uint8_t channel);
    void C2G_Request_Attribute_Packet();

    // --- Features (features/) ---

    // Still to be built.
    void C2G_PK_Mode_Type_flag(int /*flag*/) { NotBuilt(); }
    void C2G_Pk_Attack_Del(int /*pid*/) { NotBuilt(); }
    void C2g_Etcp_Cancel_Buff(int /*buffIndex*/) { NotBuilt(); }
    void C2G_Exit_Dungeon_Packet() { NotBuilt(); }
    void C2G_Request_Ranking_By_Level2() { NotBuilt(); }
    void C2G_Request_Ranking_By_Combat() { NotBuilt(); }
    void C2G_PVP_RankingList(int /*start*/) { NotBuilt(); }
    void C2G_PlayerList_InfityHoner() { NotBuilt(); }
    bool C2G_SYSTEM_GUIDE_ACCEPT(int /*guideIndex*/) {
        NotBuilt();
        return {};
    }
    void C2G_SYSTEM_GUIDE_COMPLETE(int /*guideIndex*/) { NotBuilt(); }
    void C2G_SYSTEM_GUIDE_REWARD(int /*guideIndex*/) { NotBuilt(); }
    void C2G_Guild_Request_Ranking_List() { NotBuilt(); }
    void C2G_Guild_Request_Raid_Ranking(int /*raidIndex*/) { NotBuilt(); }
    void C2G_Request_Castle_Info(int /*castleID*/) { NotBuilt(); }
    void C2G_Request_Castle_Cur_Tax(int /*castleID*/) { NotBuilt(); }
    void C2G_Enter_GoldDungeon_Packet(int /*difficulty*/) { NotBuilt(); }

private:
    void SendMove(int moveFlag, Vec3 position, float angle) const;

    bool singleMode_ = false;
};

}  // namespace halcyra
