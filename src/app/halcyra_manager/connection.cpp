/*
 * Notices when the game server has stopped answering, and brings the player back in or out to the
 * server list. A routine sends numbered pings; when too many go unanswered, it opens a box that
 * fits the open scene. Both ways back ask the status service first, then sign in to the lobby
 * again, and a reconnect goes on to the game server, the character and the map. Each network step
 * waits on one shared flag that the callbacks raise, so only one such sequence may run at a time.
 */
#include "app/boxes/ui_reconnect_box.h"
#include "app/boxes/ui_server_check.h"
#include "app/character_select/ui_char_select_scene.h"
#include "app/class_tree/ui_character_select.h"
#include "app/halcyra_manager.h"
#include "app/server_select/ui_server_select_mobile.h"
#include "app/startup/server_check.h"
#include "base/log.h"
#include "data/records/account_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/connector.h"
#include "net/network_manager.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kPingsUntilLost = 10;
constexpr float kPingSeconds = 1;
constexpr float kPauseBeforeConnecting = 1;

// Does nothing when there is no connector, so callers need not know whether a connection was ever
// made.
void Disconnect() {
    if (const Shared<Connector> connector = Connector::Instance()) connector->Disconnect();
}

// Where a box belongs in the scene that is open; empty when nothing could show one.
Ref<Node> BoxParent() {
    if (UIServerSelect_mobile::instance) return UIServerSelect_mobile::instance->GetNode();
    if (UI_CharSelectScene::instance) return UI_CharSelectScene::instance->boxRoot;
    if (UICharacterSelect::instance) return UICharacterSelect::instance->UIRootCamera;
    return UIGameMenu::instance ? UIGameMenu::instance->goMenuRoot : nullptr;
}

Ref<Node> OpenBox(UI_TYPE type) {
    const Ref<Node> parent = BoxParent();
    return parent ? UIObjectPool::instance->OpenUI(type, parent) : nullptr;
}

// Says why the player may not go on.
void OpenGateBox(const ServerStatus& status) {
    // With the window manager present the box opens as one of its windows; otherwise it hangs
    // under the root of the scene that is open. Either way it is then found through its own
    // instance, which may be empty.
    if (UIGameMenu::instance) {
        UIGameMenu::instance->Open(UI_TYPE::SERVERCHECKBOX);
    } else {
        OpenBox(UI_TYPE::SERVERCHECK);
    }
    const Ref<UIServerCheck> box = UIServerCheck::instance;
    if (!box) return;
    // Both verdicts that lead here start from the version text; maintenance then puts the server's
    // own words in its place.
    box->SetCurrType(UIServerCheck::CHECK_TYPE::VERSION);
    if (status.verdict == ServerVerdict::Maintenance) box->ShowDescription(status.record.MaintenanceText());
}

// A status service that cannot be reached holds nobody back.
bool PassGate(const ServerStatus& status) {
    if (status.verdict == ServerVerdict::Unreachable) LogWarning("[Error]Version Check Protocol:{}", status.errorText);
    if (status.verdict == ServerVerdict::Maintenance || status.verdict == ServerVerdict::TooOld) {
        OpenGateBox(status);
        return false;
    }
    // A record that cannot be read stops the player too, but without a box.
    return status.verdict != ServerVerdict::Unreadable;
}

bool MayJoinChosenServer() {
    const AccountManager& account = *AccountManager::instance;
    return Network_Recv::instance->lobbyResult() == ANS_OK &&
           InRange(account.gameserverList, account.currentGameServerIndex);
}

}  // namespace

// The old routine is stopped before a new one starts, since two of them would raise the same
// counter and reach the limit in half the time.
void HalcyraManager::StartClientPingCheck() {
    clientPingCount = 0;
    StopClientPingCheck();
    ClientPingCheckRoutine_ = StartRoutine(ClientPingCheck());
}

void HalcyraManager::SetServerPingCount(uint8_t count) {
    Network_Send::instance->C2G_R_Ping(count);
}

// The count goes up before each ping. With no answer at all, pings 1 to 9 go out a second apart,
// and the tenth step sends nothing but reports the loss, about nine seconds after the first. While
// the network is paused the count stands still, because the wait sits inside the loop.
Routine HalcyraManager::ClientPingCheck() {
    while (++clientPingCount < kPingsUntilLost) {
        co_await While([] { return NetworkManager::instance->isPause; });
        Network_Send::instance->C2G_Ping(clientPingCount);
        co_await RealSeconds(kPingSeconds);
    }
    OnConnectionLost();
}

// In the character scenes the session ends with a forced warning. Elsewhere the player is offered
// a reconnect, unless that box is already up.
void HalcyraManager::OnConnectionLost() {
    if (UI_CharSelectScene::instance || UICharacterSelect::instance) {
        OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CHARSELECTDISCONNECT);
    } else if (!UIReconnectBox::instance) {
        DebugMsg("Reboot!");
        StopSleepMode();
        OpenBox(UI_TYPE::RECONNECTBOX);
    }
}

void HalcyraManager::OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE type) {
    Disconnect();
    // The pings would go unanswered, and put a second box over this one.
    StopClientPingCheck();
    StopSleepMode();
    // Closes that come together are one end of the game: the first reason is the one told.
    if (UIForcedWarnning::instance) return;
    if (const Ref<Node> box = OpenBox(UI_TYPE::FORCEDWARNNING)) {
        box->Get<UIForcedWarnning>()->SetForcedType(type);
    } else {
        // With no box to tell the reason, the game closes at once.
        Engine::Current().Quit();
    }
}

// An attempt still waiting is dropped first; otherwise both would wait on the same flag and take
// each other's answers.
void HalcyraManager::StartReconnect() {
    currReconnectRoutine_.Stop();
    currReconnectRoutine_ = StartRoutine(ServerCheck());
}

Routine HalcyraManager::ServerCheck() {
    ServerStatus status;
    co_await CheckServer(&status);
    if (PassGate(status)) co_await ReConnectRoutine();
}

// An attempt that fails just ends or waits: the reconnect box offers its buttons again after a while.
Routine HalcyraManager::ReConnectRoutine() {
    ObjectManager& registry = *ObjectManager::instance;
    // After an attempt that got as far as the character list, `playerUID` is only the list's proposal.
    if (registry.playerData) registry.reconnectPlayerUID = registry.playerUID;
    co_await RealSeconds(kPauseBeforeConnecting);
    ClearPlayState();
    Network_Send::instance->isStartPacket = false;
    if (const Shared<Connector> connector = Connector::Instance()) connector->ClearPacketQueue();

    co_await SignInToLobby();
    // Leaving here or below skips FinishReconnect, so the reconnect box stays open for another
    // try.
    if (!MayJoinChosenServer()) co_return Disconnect();
    NetworkManager::instance->Connect(NetworkManager::E_CONNECT_GAMESERVER, [this] { callback_ReconnectWait(); });
    co_await AwaitStep();
    co_await RequestAndWait(C2G_LOGIN_EX, G2C_MYPCINFO);

    // Without it, the list's proposal would be loaded: another character, in place of the one that was played.
    const Shared<PlayerData> player = registry.GetPlayer(registry.reconnectPlayerUID);
    if (!player) co_return Disconnect();
    registry.playerData = player;
    registry.playerUID = player->nPID;
    // Cleared before the request, so that the test below sees only what this load has reported.
    isReLoading = false;
    co_await RequestAndWait(C2G_LOADPC, G2C_R_LOAD);

    // A load that the lost connection has cut short is done again too.
    if (isReLoading || !checkStart_) {
        isReLoading = true;
        ReloadMap();
    } else {
        co_await ResumeOnSameMap();
    }
    FinishReconnect();
}

Routine HalcyraManager::SignInToLobby() {
    // An attempt stopped halfway may have left the flag raised, and the first wait would then pass
    // before the lobby had connected.
    isReConnectWait_ = false;
    NetworkManager::instance->Connect(NetworkManager::E_CONNECT_LOBBY, [this] { callback_ReconnectWait(); });
    co_await AwaitStep();
    co_await RequestAndWait(C2L_ENTERLOBBY, L2C_R_ENTERLOBBY);
}

Routine HalcyraManager::RequestAndWait(uint8_t request, uint8_t answer) {
    NetworkManager::instance->SendProtocol(request, false, [this] { callback_ReconnectWait(); }, answer);
    co_await AwaitStep();
}

// The flag is lowered only after it has been seen, so an answer that arrives before the wait
// begins still counts, and the next step starts clean. There is no time limit: without an answer
// the routine waits until it is stopped.
Routine HalcyraManager::AwaitStep() {
    co_await Until([this] { return isReConnectWait_; });
    isReConnectWait_ = false;
}

Routine HalcyraManager::ResumeOnSameMap() {
    co_await BuildOwnBody();
    AimCamera();
    // The old objects go before the start packet is sent, so that none which arrive in reply are
    // removed with them.
    ObjectManager::instance->RemoveObjectAll();
    Network_Send::instance->C2G_Start_Packet();
    NetworkManager::instance->isPause = false;
    StartClientPingCheck();
}

void HalcyraManager::FinishReconnect() {
    if (UIReconnectBox::instance) UIReconnectBox::instance->Close();
    if (UIGame::instance) {
        UIGame::instance->SetActive(true);
        if (UIGamePad::instance) UIGamePad::instance->setAttackBtnSpr();
    }
    ShowWorldBossPanel();
}

void HalcyraManager::StartReServerSelet() {
    // This must come before the new routine starts, or it would stop that one as well.
    StopAllRoutines();
    currReconnectRoutine_ = StartRoutine(ReServerSelect());
}

Routine HalcyraManager::ReServerSelect() {
    Disconnect();
    ServerStatus status;
    co_await CheckServer(&status);
    // Outside the world, maintenance does not keep the player from the server list.
    if (status.verdict == ServerVerdict::Maintenance && !UIGameMenu::instance) {
        status.record.inspectInfo.status = 0;
        // Judging the record again, rather than simply letting the player through, keeps the other
        // checks: a version that is too old is still turned away.
        status.verdict = JudgeRecord(status.record, Platform::instance->applicationVersion);
    }
    if (!PassGate(status)) co_return;
    co_await RealSeconds(kPauseBeforeConnecting);

    if (ClientAchievementManager::isInstance) ClientAchievementManager::isInstance->DataClear();
    if (GuildManager::isInstance) GuildManager::isInstance->Clear();
    ObjectManager::instance->SystemGuideList.clear();
    if (UIGame::instance) UIGame::instance->SingleDungeonEnd();
    co_await SignInToLobby();
    // The state changes last, once the lobby has answered, so the server list opens on a live
    // connection.
    SetCurrentState(E_STATE_SERVERSELECT);
}

}  // namespace halcyra
