// The server-select screen: sign-in, the lobby's server list and the connect button.
#pragma once

#include <string>
#include <string_view>

#include "app/sign_in_manager.h"
#include "engine/scene/component.h"
#include "net/protocol/session_codes.h"

namespace halcyra {

class Grid;
class Label;

class UIServerSelect_mobile : public Component {
public:
    // The settings that remember the chosen server: its name, and its row from 1.
    static constexpr std::string_view kServerNameKey = "strMainServerShow";
    static constexpr std::string_view kServerRowKey = "currentGameServerIndex";

    static inline Ref<UIServerSelect_mobile> instance;
    static void Describe(Type<UIServerSelect_mobile>& type);

    void ConnectLobby();
    // By its place in the account's list. Does nothing for a place outside it.
    void ChooseServer(int position);
    void AddServerListObj(Ref<Node> row);
    void ShowServerState(std::string_view text);

    Ref<Node> connectPage;
    Ref<Node> backgroundObj;
    Ref<Node> logoObj;  // the emblem and the name, hidden while the terms are shown

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnRecvServerList();

    void OnClickGoogleLogin() { StartLogin(SignInManager::E_LOGIN_TYPE::E_GOOGLE); }
    void OnClickFaceBookLogin() { StartLogin(SignInManager::E_LOGIN_TYPE::E_FACEBOOK); }
    void OnClickLoginAnonymous() { StartLogin(SignInManager::E_LOGIN_TYPE::E_ANONYMOUS); }
    void OnClickServerSelect();
    void OnClickServerSelectClose() { serverSelectPage->SetActive(false); }
    void ClickConnect();
    void ClickDisconnect();
    void ChangeLobbyip(const std::string& text) { userIP = text; }
    void ChangeUserID(const std::string& text) { userID = text; }
    void ChangePort(const std::string& text);

    // The back key: the server list closes; with nothing to close, the player is asked whether to quit.
    void GoBack();
    void ReadLobbyAddress();
    void ShowSignInChoice();
    void StartLogin(SignInManager::E_LOGIN_TYPE loginType);
    Routine LoginProcess(SignInManager::E_LOGIN_TYPE loginType);

    Ref<Label> idLabel;
    Ref<Label> ipLabel;
    Ref<Label> portLabel;
    Ref<Label> serverStateLabel;
    Ref<Node> selectPage;
    Ref<Label> selectServerLabel;  // the status line
    Ref<Node> serverSelectPage;
    Ref<Label> mainGameServerLabel;
    Ref<Grid> serverListGrid;
    // The terms, for as long as they are still to be accepted.
    Ref<Node> accessTermsCheckObj;
    Ref<Node> serverIPPage;
    Ref<Label> errorMSGLabel;

    std::string userID;
    std::string userIP;
    int userPort = LOBBYSVR_PORT;
};

}  // namespace halcyra
