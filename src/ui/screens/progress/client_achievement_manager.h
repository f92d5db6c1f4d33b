// Counts the player's deeds towards achievements.
#pragma once

#include "base/log.h"
#include "data/mono_singleton.h"
#include "data/tables/achievement_table.h"

namespace halcyra {

class ClientAchievementManager : public MonoSingleton<ClientAchievementManager> {
public:
    void DataClear() { NotBuilt(); }
    void CheckAchieveMentList(ACHIEVEMENT_TYPE /*type*/, int /*needIndex*/, int /*value*/) { NotBuilt(); }

    bool loadComplete = false;
    void TableLoad() { NotBuilt(); }
};

}  // namespace halcyra
