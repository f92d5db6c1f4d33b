// The ranking window: level, battle-point and arena rankings.
#pragma once

#include <vector>

#include "base/log.h"
#include "data/records/members.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRank : public Component {
public:
    using RankInfoLevel = halcyra::RankInfoLevel;

    static inline Ref<UIRank> instance;

    void SetLevelRankList() { NotBuilt(); }
    void SetPowerRankList() { NotBuilt(); }
    void SetPvpRankList() { NotBuilt(); }
    void SetGuildRankList() { NotBuilt(); }

    std::vector<RankInfoLevel> levelRankList;
    std::vector<RankInfoLevel> powerRankList;
};

}  // namespace halcyra
