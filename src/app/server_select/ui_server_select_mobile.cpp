/*
 * Takes the player from sign-in through the lobby to a game server. OnCreate settles the lobby
 * address, and OnStart repeats a remembered sign-in or offers the choice. LoginProcess waits for
 * SignInManager, stores the account id, and then shows the terms or contacts the lobby.
 * OnRecvServerList picks a server from the account's list, and the connect button sends the game
 * login. The chosen server is kept in the account's index and in two settings, which the list rows
 * read too.
 */
#include "app/server_select/ui_server_select_mobile.h"

#include "app/back_key.h"
#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/records/account_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "net/connect_info.h"
#include "net/network_recv.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

constexpr int kSignInFailedText = 30010;

}  // namespace

HALCYRA_COMPONENT(UIServerSelect_mobile);

void UIServerSelect_mobile::Describe(Type<UIServerSelect_mobile>& type) {
    using Self = UIServerSelect_mobile;
    type.Field("connectPage", &Self::connectPage);
    type.Field("idLabel", &Self::idLabel);
    type.Field("ipLabel", &Self::ipLabel);
    type.Field("portLabel", &Self::portLabel);
    type.Field("serverStateLabel", &Self::serverStateLabel);
    type.Field("selectPage", &Self::selectPage);
    type.Field("selectServerLabel", &Self::selectServerLabel);
    type.Field("serverSelectPage", &Self::serverSelectPage);
    type.Field("mainGameServerLabel", &Self::mainGameServerLabel);
    type.Field("backgroundObj", &Self::backgroundObj);
    // The three optional references may be empty, so each use of them is guarded by a test.
    type.Field("logoObj", &Self::logoObj).Optional();
    type.Field("serverListGrid", &Self::serverListGrid);
    type.Field("accessTermsCheckObj", &Self::accessTermsCheckObj).Optional();
    type.Field("serverIPPage", &Self::serverIPPage);
    type.Field("errorMSGLabel", &Self::errorMSGLabel).Optional();
    type.Method("OnRecvServerList", &Self::OnRecvServerList);
    type.Method("OnClickGoogleLogin", &Self::OnClickGoogleLogin);
    type.Method("OnClickFaceBookLogin", &Self::OnClickFaceBookLogin);
    type.Method("OnClickLoginAnonymous", &Self::OnClickLoginAnonymous);
    type.Method("OnClickServerSelect", &Self::OnClickServerSelect);
    type.Method("OnClickServerSelectClose", &Self::OnClickServerSelectClose);
    type.Method("ClickConnect", &Self::ClickConnect);
    type.Method("ClickDisconnect", &Self::ClickDisconnect);
    type.Method("ChangeLobbyip", &Self::ChangeLobbyip);
    type.Method("ChangeUserID", &Self::ChangeUserID);
    type.Method("ChangePort", &Self::ChangePort);
}

void UIServerSelect_mobile::OnCreate() {
    instance = this;
    // Comes first, because the labels below show the address and port that it finds.
    ReadLobbyAddress();
    idLabel->SetText(userID);
    ipLabel->SetText(userIP);
    portLabel->SetText(std::to_string(userPort));
    selectPage->SetActive(false);
    connectPage->SetActive(false);
    serverSelectPage->SetActive(false);
}

void UIServerSelect_mobile::OnStart() {
    serverIPPage->SetActive(false);
    // A device that has chosen a server has been through the terms.
    if (accessTermsCheckObj && Settings::instance->Has(kServerNameKey)) accessTermsCheckObj->DestroyNow();

    // Without a stored type the value is "NULL", which matches none of the names below, so the
    // player gets the choice.
    const std::string remembered = Settings::instance->GetString(SignInManager::kLoginTypeKey, "NULL");
    if (remembered == "GOOGLE") {
        OnClickGoogleLogin();
    } else if (remembered == "FACEBOOK") {
        OnClickFaceBookLogin();
    } else if (remembered == "ANONYMOUS") {
        OnClickLoginAnonymous();
    } else {
        ShowSignInChoice();
    }
}

void UIServerSelect_mobile::Update() {
    if (BackKey::WasPressed()) GoBack();
}

void UIServerSelect_mobile::OnRecvServerList() {
    selectServerLabel->SetText("");
    connectPage->SetActive(true);
    const std::vector<sServerInfo>& servers = AccountManager::instance->gameserverList;
    // The connect page is already showing, but with an empty list there is nothing to choose and
    // ClickConnect does nothing.
    if (servers.empty()) return;

    const std::string name = Settings::instance->GetString(kServerNameKey);
    // The server is looked up by name and not by its stored row, so it is found again after the
    // list changes order. With servers A, B and C and the name "B", position 1 is chosen, and
    // ChooseServer writes the row anew. An empty or unknown name leads to a random pick.
    const auto remembered = name.empty() ? servers.end() : std::ranges::find(servers, name, &sServerInfo::svrName);
    const int count = static_cast<int>(servers.size());
    ChooseServer(remembered != servers.end() ? static_cast<int>(remembered - servers.begin()) : Random().Int(0, count));
}

void UIServerSelect_mobile::OnClickServerSelect() {
    if (AccountManager::instance->gameserverList.empty()) return;
    serverSelectPage->SetActive(true);
    serverListGrid->RepositionAndRewind();
}

void UIServerSelect_mobile::ClickConnect() {
    // The reference to the terms turns empty once their panel is destroyed, and that unlocks the
    // button.
    if (accessTermsCheckObj || AccountManager::instance->gameserverList.empty()) return;
    // Hiding the page takes the button away while the login is under way, so it cannot be pressed
    // twice. ShowServerState brings it back.
    connectPage->SetActive(false);
    HalcyraManager::instance->SendGameLogin();
}

void UIServerSelect_mobile::ClickDisconnect() {
    Engine::Current().Quit();
}

void UIServerSelect_mobile::ChangePort(const std::string& text) {
    // Text that is not a number leaves the port as it was.
    userPort = ParseNumber<int>(text).value_or(userPort);
}

void UIServerSelect_mobile::ConnectLobby() {
    // With no address there is nothing to contact, and the status line keeps its text.
    if (userIP.empty()) return;
    selectServerLabel->SetText("접속중입니다.");
    HalcyraManager::instance->SendLobbyConnect();
}

void UIServerSelect_mobile::ChooseServer(int position) {
    AccountManager& account = *AccountManager::instance;
    // This also catches the -1 that comes from a row whose name is not a number.
    if (!InRange(account.gameserverList, position)) return;
    const sServerInfo& server = account.gameserverList[position];
    account.currentGameServerIndex = position;
    // Stored from 1, because UIServerSelectItem takes 0 to mean that nothing is stored.
    Settings::instance->SetInt(kServerRowKey, position + 1);
    // OnStart removes the terms panel when this key exists. Choosing a server before the terms are
    // agreed would therefore skip them at the next start.
    Settings::instance->SetString(kServerNameKey, server.svrName);
    mainGameServerLabel->SetText(server.svrName);
    CommonUtil::ServerState(server.busyState, *serverStateLabel);
}

void UIServerSelect_mobile::AddServerListObj(Ref<Node> row) {
    // Rows call this from their own OnCreate, and only when a server matches their number, so the
    // grid receives no unmatched rows.
    row->SetParent(serverListGrid->GetNode());
}

void UIServerSelect_mobile::ShowServerState(std::string_view text) {
    serverStateLabel->SetText(text);
    // The label is on that page, and the player needs its button to try again.
    connectPage->SetActive(true);
}

void UIServerSelect_mobile::GoBack() {
    if (serverSelectPage->ActiveSelf()) return OnClickServerSelectClose();
    UIObjectPool::instance->OpenUI(UI_TYPE::UIQUITBOX, GetNode());
}

// Later sources win: the first row of the server table, then the override from the configuration.
// The default address is used only when both leave the address empty, and it does not touch the
// port.
void UIServerSelect_mobile::ReadLobbyAddress() {
    if (const auto lobby = FirstRow(GetTable<XML_GameData_Table>()->Servers())) {
        userIP = lobby->lobbyServer_IP;
        userPort = lobby->lobbyServer_PORT;
    }
    const ClientConfig& config = Platform::instance->config;
    if (!config.lobbyOverride.empty()) {
        // The last colon splits host from port, so "lobby:7000" gives "lobby" and 7000. Without a
        // colon, substr takes the whole text and the port stays as the table or the default set
        // it.
        const size_t colon = config.lobbyOverride.rfind(':');
        userIP = config.lobbyOverride.substr(0, colon);
        if (colon != std::string::npos) ChangePort(config.lobbyOverride.substr(colon + 1));
    }
    if (userIP.empty()) userIP = config.defaultLobbyAddress;
    // Connecting takes no address as an argument, so the result is published here, before any
    // sign-in can lead to ConnectLobby.
    ConnectInfo::instance->s_szLobbyServerIP = userIP;
    ConnectInfo::instance->c_LobbyServer_Port = userPort;
}

void UIServerSelect_mobile::ShowSignInChoice() {
    selectPage->SetActive(true);
    selectServerLabel->SetText("");
}

void UIServerSelect_mobile::StartLogin(SignInManager::E_LOGIN_TYPE loginType) {
    // The sign-in buttons go away for as long as the attempt runs, so a second one cannot be
    // started beside it.
    selectPage->SetActive(false);
    StartRoutine(LoginProcess(loginType));
}

Routine UIServerSelect_mobile::LoginProcess(SignInManager::E_LOGIN_TYPE loginType) {
    // Read before the sign-in starts, so an error code shown here does not come from this attempt.
    const uint8_t lastResult = Network_Recv::instance->loginLog();
    selectServerLabel->SetText(lastResult == ANS_OK ? "로그인처리중" : Format("로그인에러CODE: {0}", lastResult));
    SignInManager& signIn = *SignInManager::instance;
    signIn.SignIn(loginType);
    // The wait ends only when SignInManager clears the flag, so each way out of its sign-in has to
    // clear it, failures included.
    co_await While([&] { return signIn.isRunningLogin; });

    if (signIn.userID().empty()) {
        // The providers give no reason, so the player is at least told that this way did not work.
        const std::string reason = signIn.authErrorMessage;
        if (errorMSGLabel)
            errorMSGLabel->SetText(reason.empty() ? CommonUtil::GetSystemStr(kSignInFailedText) : reason);
        // StartLogin hid the choice, so without this the player would have no button left to try
        // another way.
        ShowSignInChoice();
        co_return;
    }
    // Stored ahead of the branch, because after the terms it is UIAccessTerms that calls
    // ConnectLobby, long after this routine has ended.
    AccountManager::instance->userID = signIn.userID();
    if (accessTermsCheckObj) {
        // Signing in is over; the terms wait for the player, and the lobby's own status comes once they are agreed.
        selectServerLabel->SetText("");
        // The panel is taller than the room under the logo, which would show cut off above it.
        if (logoObj) logoObj->SetActive(false);
        accessTermsCheckObj->SetActive(true);
    } else {
        ConnectLobby();
    }
}

}  // namespace halcyra
