// A member of the player's party, with the buffs that the party panel shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace halcyra {

class Node;

class BuffInfo {
public:
    int buffIndex() const { return buffIndex_; }
    // Also takes the special effect from the buff's row.
    void SetBuffIndex(int index);

    int buffTime = 0;
    uint8_t buffLevel = 0;
    bool isUpdate = false;  // reported by the party update that is being read
    bool isRefresh = false;
    bool isDebuff = false;
    int special_effect = 0;

private:
    int buffIndex_ = 0;
};

class PartyMember {
public:
    uint8_t Member_Level() const { return level_; }
    // A changed level refreshes the open party window.
    void SetMemberLevel(uint8_t level);

    // Drops the buffs that the last party update did not report, and unmarks the others for the next one.
    void ArrangeBuff();

    int Member_OID = 0;
    int Member_PID = 0;
    std::string Member_Name;
    int Member_Class = 0;
    uint8_t Member_Gender = 0;
    uint8_t Member_Race = 0;
    uint8_t Member_MapID = 0;
    int Member_PosX = 0;
    int Member_PosY = 0;
    int Member_PosZ = 0;
    int Member_CurHp = 0;
    int Member_MaxHp = 0;
    int Member_CurMp = 0;
    int Member_MaxMp = 0;
    uint8_t Member_ParallelId = 0;  // channel
    uint8_t Member_PKGrade = 0;
    int64_t Member_GState = 0;
    bool IsLeader = false;
    Ref<Node> uiObject;  // the member's row on the party panel
    int G_Rank = 0;
    int G_Mark = 0;
    std::string G_Name;
    std::vector<BuffInfo> buffList;

private:
    uint8_t level_ = 0;
};

}  // namespace halcyra
