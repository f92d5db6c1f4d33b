// The game flow: from sign-in through the character list to the loading of each map.
#pragma once

#include "app/boxes/ui_forced_warnning.h"
#include "app/game_data_info.h"
#include "base/date_time.h"
#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "net/network_send.h"

namespace halcyra {

class HalcyraManager : public Component {
public:
    static inline Ref<HalcyraManager> instance;

    static void SaveUsedSkill() { NotBuilt(); }
    static void LoadUsedSkill() { NotBuilt(); }
    DateTime GetServerDateTime() const { return Time::LocalNow().AddSeconds(TimeGap); }
    // The server's time as a day of the month's first week, which starts with Sunday.
    DateTime GetServerCastleDateTime() const {
        const DateTime now = GetServerDateTime();
        return now.AddDays(static_cast<int>(now.DayOfWeek()) + 1 - now.Day());
    }
    void SetTeleport(bool /*isTeleport*/) { NotBuilt(); }
    void OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE /*type*/) { NotBuilt(); }
    void callback_LoginLobby() { NotBuilt(); }
    void callback_EnterGame() { NotBuilt(); }
    void StartClientPingCheck() { NotBuilt(); }
    void SetServerPingCount(uint8_t count) { Network_Send::instance->C2G_R_Ping(count); }
    void LoadCounterAttack() { NotBuilt(); }
    void LoadUsedPotion() { NotBuilt(); }
    void LoadShowTargetUI() { NotBuilt(); }

    Shared<SceneLoad> loadingProgress;
    std::string restartCharName;
    uint64_t restartCombatPoint = 0;
    uint8_t clientPingCount = 0;
    bool isReLoading = false;
    GameDataInfo gameData;
    DateTime systemTime;
    double TimeGap = 0;
    int currMapID = 0;
    bool isEventServer = false;
    bool isStartPacketRecv = false;
    bool isCombatArea = true;
};

}  // namespace halcyra
