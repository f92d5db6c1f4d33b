// The developers' server screen, which connects with a typed account id to a typed lobby address.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Input;

class UIServerSelect : public Component {
public:
    static inline Ref<UIServerSelect> instance;
    static void Describe(Type<UIServerSelect>& type);

    // The lobby has let the account in.
    void SuccessConnect() { selectPage->SetActive(true); }
    void ConnectFail() { check = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ClickConnect();
    void ClickStart();
    void ClickDisconnect();
    void OnChangeID(const std::string& text) { userID = text; }
    void OnChangeIP(const std::string& text) { userIP = text; }

    Ref<Node> connectPage;
    Ref<Button> connectBtn;
    Ref<Input> idLabel;
    Ref<Input> ipLabel;
    Ref<Node> selectPage;
    Ref<Node> startBtn;
    Ref<Node> reconnectServer;

    bool check = false;  // a game login is under way
    std::string userID;
    std::string userIP;
    float waitTime = 0;
};

}  // namespace halcyra
