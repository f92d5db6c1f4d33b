// The ranking of one guild raid.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuildRaidRanking : public Component {
public:
    static inline Ref<UIGuildRaidRanking> instance;

    void SetRaidRankingInfo(int /*raidIndex*/) { NotBuilt(); }
};

}  // namespace halcyra
