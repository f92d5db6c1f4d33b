// Builds every request to the lobby and the game server, and sends it at once through the current connector.
#pragma once

#include "base/log.h"
#include "engine/scene/global.h"

namespace halcyra {

class Network_Send {
public:
    static constexpr Global<Network_Send> instance{};

    bool singleMode() const { return singleMode_; }
    void SetSingleMode(bool /*isOn*/) { NotBuilt(); }

    float singleCheckTime = 0;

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

private:
    bool singleMode_ = false;
};

}  // namespace halcyra
