// The ranking window: level, battle-point and arena rankings.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRank : public Component {
public:
    // One row of the level and battle-point rankings, as the server sends it.
    struct RankInfoLevel {
        int R_Rank = 0;
        int R_PID = 0;
        std::string R_Name;
        uint8_t R_Class = 0;
        uint8_t R_Level = 0;
        int R_Exp = 0;
        int R_CombatPoint = 0;
        int R_GID = 0;
        int R_GRank = 0;
        std::string R_GuildName;
        int R_GuildMark = 0;
    };

    static inline Ref<UIRank> instance;

    void SetLevelRankList() { NotBuilt(); }
    void SetPowerRankList() { NotBuilt(); }
    void SetPvpRankList() { NotBuilt(); }

    std::vector<RankInfoLevel> levelRankList;
    std::vector<RankInfoLevel> powerRankList;
};

}  // namespace halcyra
