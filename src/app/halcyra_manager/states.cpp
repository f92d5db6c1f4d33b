/*
 * Runs the main flow of the game as a state machine with one routine at a time. OnStart enters
 * server selection, whose routine waits for the bundles and tables, hands the table data on and
 * loads the server scene. State changes go through SetCurrentState, which stops the former state's
 * routine before the next one starts. The remaining methods send dungeon entry requests for
 * currentDundeonLevel and reshape the server's time.
 */
#include "app/halcyra_manager.h"
#include "app/resources/asset_bundle_manager.h"
#include "base/log.h"
#include "data/loading/table_manager.h"
#include "data/records/connect_reward_data.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(HalcyraManager);

void HalcyraManager::Describe(Type<HalcyraManager>& type) {
    type.Field("isTestConfig", &HalcyraManager::isTestConfig);
}

void HalcyraManager::OnCreate() {
    instance = this;
    // The device's clock stamps what happens before the game server has told its time, such as the lobby's login.
    systemTime = Time::LocalNow();
}

void HalcyraManager::OnStart() {
    GetNode().KeepAcrossScenes();
    SetCurrentState(E_STATE_SERVERSELECT);
}

void HalcyraManager::OnQuit() {
    OptionManager::instance->SaveOption();
}

// Asking for the state that is already current does nothing and leaves its routine running. The
// handle is emptied as the old routine stops, so a state that starts no routine keeps no stale
// one.
void HalcyraManager::SetCurrentState(E_MAINLOGIC_STATE state) {
    if (state == currentState_) return;
    std::exchange(curCoroutine_, nullptr).Stop();
    currentState_ = state;
    switch (state) {
        case E_STATE_SERVERSELECT: curCoroutine_ = StartRoutine("RunServerSelect", RunServerSelect()); break;
        case E_STATE_MAINGAME:
        case E_STATE_SINGLEMODE:
        case E_STATE_TUTORIALMODE: curCoroutine_ = StartRoutine("RunMainGame", RunMainGame()); break;
        // Their scenes' own screens drive these.
        case E_STATE_NONE:
        case E_STATE_LOGO:
        case E_STATE_CHARSELECT: break;
    }
}

void HalcyraManager::SetTeleport(bool isTeleport) {
    isTeleport_ = isTeleport;
    if (isTeleport) ReloadMap();
}

void HalcyraManager::ReloadMap() {
    // The step through E_STATE_NONE is needed: from E_STATE_MAINGAME straight to itself,
    // SetCurrentState would return at once and RunMainGame would not start anew.
    SetCurrentState(E_STATE_NONE);
    SetCurrentState(E_STATE_MAINGAME);
}

Routine HalcyraManager::RunServerSelect() {
    co_await Until([] { return AssetBundleManager::instance->isLoaingComplete; });
    // A later visit to server selection that finds the instance skips the load.
    if (!TableManager::isInstance) {
        TableManager::CreateInstance()->StartLoad();
        co_await Until([] { return TableManager::instance->isComplete; });
    }

    // The tables are dereferenced from here on, so this must stay behind their load.
    ObjectManager::instance->SetStringData(GetTable<XML_String_Table>()->str);
    ClientAchievementManager::instance->TableLoad();
    if (ConnectRewardData::instance) ConnectRewardData::instance->SetRewardData();
    gameData.Fill(*GetTable<XML_GameData_Table>(), *GetTable<XML_ClassDataTable>());
    Scenes::Load("Assets/Scenes/ServerSelect_mobile");
}

void HalcyraManager::StartGolddeon() const {
    if (!Network_Send::instance->singleMode())
        Network_Send::instance->C2G_Enter_GoldDungeon_Packet(currentDundeonLevel);
}

void HalcyraManager::StartExpdeon() const {
    if (!Network_Send::instance->singleMode()) Network_Send::instance->C2G_Enter_ExpDungeon_Packet(currentDundeonLevel);
}

void HalcyraManager::StartDaydeon() const {
    Network_Send::instance->C2G_Enter_DayDungeon_Packet(currentDundeonLevel);
}

void HalcyraManager::CloseSingleMode() {
    Network_Send::instance->SetSingleMode(false);
}

DateTime HalcyraManager::GetServerCastleDateTime() const {
    const DateTime now = GetServerDateTime();
    // The weekday number plus one replaces the day of the month: a weekday value of 3 gives day 4.
    const int day = static_cast<int>(now.DayOfWeek()) + 1;
    return {now.Year(), now.Month(), day, now.Hour(), now.Minute(), now.Second()};
}

}  // namespace halcyra
