// The game flow: from sign-in through the character list to the loading of each map.
#pragma once

#include "app/game_data_info.h"
#include "base/date_time.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class HalcyraManager : public Component {
public:
    static inline Ref<HalcyraManager> instance;

    static void SaveUsedSkill() { NotBuilt(); }
    static void LoadUsedSkill() { NotBuilt(); }
    DateTime GetServerDateTime() const { return Time::LocalNow().AddSeconds(TimeGap); }
    void SetTeleport(bool /*isTeleport*/) { NotBuilt(); }

    GameDataInfo gameData;
    DateTime systemTime;
    double TimeGap = 0;
    int currMapID = 0;
    bool isEventServer = false;
    bool isStartPacketRecv = false;
    bool isCombatArea = true;
};

}  // namespace halcyra
