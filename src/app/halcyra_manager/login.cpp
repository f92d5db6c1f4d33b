#include "app/account_events.h"
#include "app/character_select/ui_char_select_scene.h"
#include "app/class_tree/ui_character_select.h"
#include "app/halcyra_manager.h"
#include "app/resources/asset_bundle_manager.h"
#include "app/server_select/ui_server_select.h"
#include "app/server_select/ui_server_select_mobile.h"
#include "app/sign_in_manager.h"
#include "base/log.h"
#include "data/records/account_manager.h"
#include "data/util/battle_points.h"
#include "engine/platform/platform.h"
#include "modes/achievements/client_achievement_manager.h"
#include "modes/char_light_mgr.h"
#include "modes/quests/quest_manager.h"
#include "net/connector.h"
#include "net/network_manager.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "presentation/effects/effect_pool.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_ingame_party.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// As long as the pings are given before a connection counts as lost.
constexpr float kLoginSeconds = 10;

void ReportCharacter(std::string_view event, const PlayerData& player) {
    SendAccountEvent(event, {{"PID", std::to_string(player.nPID)}, {"NICKNAME", player.szName}});
}

void DestroyNodeOf(const Ref<Component>& component) {
    if (component) component->GetNode().Destroy();
}

}  // namespace

void HalcyraManager::SendLobbyConnect() {
    NetworkManager::instance->Connect(NetworkManager::E_CONNECT_LOBBY, &callback_ConnectLobby);
}

void HalcyraManager::callback_ConnectLobby() {
    SendLobbyLogin();
    DebugMsg("Connect Lobby Server!!");
}

void HalcyraManager::SendLobbyLogin() {
    Network_Send::instance->C2L_EnterLobby_Packet();
}

void HalcyraManager::callback_LoginLobby() {
    DebugMsg("Login Lobby Server!!");
    if (UIServerSelect::instance) UIServerSelect::instance->SuccessConnect();
}

void HalcyraManager::SendGameLogin() {
    NetworkManager::instance->Connect(NetworkManager::E_CONNECT_GAMESERVER, [this] { callback_ConnectGame(); });
}

void HalcyraManager::callback_ConnectGame() {
    NetworkManager::instance->SendProtocol(C2G_LOGIN_EX, false, [this] { callback_G2C_CharacterList(); }, G2C_MYPCINFO);
    DebugMsg("Connect Game Server!!");
    answerWaitRoutine_.Stop();
    answerWaitRoutine_ = StartRoutine(AwaitCharacterList());
}

// The client pings only once the list has come, so a server that never answers the login, or sends a list that
// cannot be read, would leave the title standing with no way on.
Routine HalcyraManager::AwaitCharacterList() {
    co_await RealSeconds(kLoginSeconds);
    const Ref<UIServerSelect_mobile> screen = UIServerSelect_mobile::instance;
    // A refusal has given the connect button back.
    if (currentState_ != E_STATE_SERVERSELECT || !screen || screen->connectPage->ActiveSelf()) co_return;
    LogWarning("The game server did not answer the login");
    OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CHARSELECTDISCONNECT);
}

void HalcyraManager::callback_G2C_CharacterList() {
    answerWaitRoutine_.Stop();
    SetCurrentState(E_STATE_CHARSELECT);
    StartRoutine(LoadCharSelect());
}

Routine HalcyraManager::LoadCharSelect() {
    const auto bundle = AssetBundleManager::instance->OpenAsssetBundle("tb_scene_charselect.scenes");
    if (bundle) co_await While([&] { return bundle->IsLoading(); });
    if (Platform::instance->config.classTreeScreen) {
        Scenes::Load("ClassTree");
    } else {
        Scenes::Load(bundle ? "Assets/Scenes/CharSelect_New2" : "CharSelect_New2");
    }
    DebugMsg("Recv Char List");
}

void HalcyraManager::SendNewChar() {
    NetworkManager::instance->SendProtocol(C2G_NEWPC, false, [this] { callback_G2C_NewCharacter(); }, G2C_MYPCINFO);
}

void HalcyraManager::callback_G2C_NewCharacter() {
    DebugMsg("callback_G2C_NewCharacter");
    ObjectManager& registry = *ObjectManager::instance;
    for (const Shared<PlayerData>& player : registry.GetAllMyPlayer()) {
        if (player->szName != AccountManager::instance->createNickName) continue;
        registry.playerData = player;
        registry.playerUID = player->nPID;
        isFirstConnectGame = true;
        isFirstConnect = true;
        ReportCharacter("CharCreate", *player);
        // The list came back with the character chosen before; the one that enters is the new one.
        if (UI_CharSelectScene::instance) UI_CharSelectScene::instance->ShowChosenCharacter();
        // The class-tree screen starts a new character as its start button does, so that it plays the intro.
        if (UICharacterSelect::instance) return UICharacterSelect::instance->ClickStart();
        SendGameEnter();
        return;
    }
    AccountManager::instance->createNickName.clear();
}

void HalcyraManager::SendDeleteChar(int pID) {
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(pID);
    if (!player) return;
    ReportCharacter("CharDelete", *player);
    const auto callback_G2C_DeleteCharacter = [] {
        DebugMsg("Recv Delete Char");
        if (UICharacterSelect::instance) UICharacterSelect::instance->SetCharacterList();
    };
    NetworkManager::instance->CharDelete(pID, callback_G2C_DeleteCharacter, G2C_MYPCINFO);
}

void HalcyraManager::SendGameEnter() {
    Network_Send::instance->C2G_LoadPc_Packet();
    // The start button stays off until the character enters, so a request lost in an outage would leave no way on.
    instance->answerWaitRoutine_.Stop();
    instance->answerWaitRoutine_ = instance->StartRoutine(instance->AwaitEntry());
}

Routine HalcyraManager::AwaitEntry() {
    co_await RealSeconds(kLoginSeconds);
    if (currentState_ != E_STATE_CHARSELECT) co_return;
    LogWarning("The game server did not answer the character's entry");
    OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CHARSELECTDISCONNECT);
}

void HalcyraManager::callback_EnterGame() {
    answerWaitRoutine_.Stop();
    DebugMsg("Recv Enter GameMap");
    SetCurrentState(E_STATE_MAINGAME);
}

void HalcyraManager::SendReStart() {
    restartCharName = LocalPlayer()->szName;
    restartCombatPoint = CommonUtil::GetPlayerBattlePoint();
    NetworkManager::instance->SendProtocol(
        C2G_RESTART, false, [this] { callback_G2C_ReCharacterList(); }, G2C_MYPCINFO);
}

void HalcyraManager::callback_G2C_ReCharacterList() {
    if (QuestManager::isInstance) QuestManager::isInstance->RemoveAll();
    LeaveWorld();
    ObjectManager::instance->SystemGuideList.clear();
    ShopManager::instance->Clear();
    if (ChatManager::isInstance) ChatManager::isInstance->Clear();
    callback_G2C_CharacterList();
}

void HalcyraManager::LogOut() {
    answerWaitRoutine_.Stop();
    if (const Shared<Connector> connector = Connector::Instance()) connector->Disconnect();
    StopClientPingCheck();
    if (SignInManager::instance) SignInManager::instance->LogOut();
    if (ChatManager::isInstance) ChatManager::isInstance->Clear();
    ClearPlayState();
    LeaveWorld();
    SetCurrentState(E_STATE_SERVERSELECT);
}

// What the server sends anew after a login.
void HalcyraManager::ClearPlayState() {
    if (ClientAchievementManager::isInstance) ClientAchievementManager::isInstance->DataClear();
    if (GuildManager::isInstance) GuildManager::isInstance->Clear();
    if (QuestManager::isInstance) QuestManager::isInstance->RemoveAll();
    ObjectManager::instance->SystemGuideList.clear();
    if (UIGame::instance) UIGame::instance->SingleDungeonEnd();
    ShopManager::instance->Clear();
    if (GameTalkUI::instance && GameTalkUI::instance->cinemaRoot) GameTalkUI::instance->cinemaRoot->SetActive(false);
    if (EffectPool::isInstance) EffectPool::isInstance->ClearAll();
    if (UIIngameParty::instance) UIIngameParty::instance->ClearUI();
}

// Takes the world's screens down, so that the next entry is a first one again.
void HalcyraManager::LeaveWorld() {
    Network_Send::instance->isStartPacket = false;
    firstConnect = true;
    firstLoadingRes = true;
    // Outside the world there is no map to be sent away from.
    curWorldBossState = 0;
    DestroyNodeOf(UIGame::instance);
    DestroyNodeOf(UIGameMenu::instance);
    DestroyNodeOf(CharLightMgr::instance);
}

void HalcyraManager::DebugMsg(std::string_view msg) {
    LogDebug("{}", msg);
}

}  // namespace halcyra
