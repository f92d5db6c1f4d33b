// Counts the player's deeds towards achievements.
#pragma once

#include "base/log.h"
#include "base/ordered_map.h"
#include "data/mono_singleton.h"
#include "data/records/achievement_data.h"
#include "data/tables/achievement_table.h"

namespace halcyra {

class ClientAchievementManager : public MonoSingleton<ClientAchievementManager> {
public:
    void DataClear() { NotBuilt(); }
    void CheckAchieveMentList(ACHIEVEMENT_TYPE /*type*/, int /*needIndex*/, int /*value*/) { NotBuilt(); }

    bool loadComplete = false;
    void TableLoad() { NotBuilt(); }
    // The reached step of the trade-fee achievement; 0 while it is not tracked.
    int GetTaxSaleStep() const {
        NotBuilt();
        return 0;
    }
    OrderedMap<int, Shared<AchievementData>> AchievementList;
};

}  // namespace halcyra
