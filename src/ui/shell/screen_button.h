// The buttons of the menu that each open one screen: one implementation, with the screen as its data.
#pragma once

#include "ui/shell/ui_game_menu.h"

namespace halcyra {

// Opens one screen. Closing closes every screen.
template <UI_TYPE Screen>
class ScreenButton : public Component {
public:
    static void Describe(Type<ScreenButton>& type) {
        type.Method("OnOpen", &ScreenButton::OnOpen);
        type.Method("OnClose", &ScreenButton::OnClose);
    }

    void OnOpen() { UIGameMenu::instance->OpenMenu(Screen); }
    void OnClose() { UIGameMenu::instance->CloseMenu(Screen); }
};

class UICollect : public ScreenButton<UI_TYPE::COLLECT> {};
class UISocket : public ScreenButton<UI_TYPE::SOCKET> {};
class UIActivity : public ScreenButton<UI_TYPE::ACTIVITY> {};
class UIReward : public ScreenButton<UI_TYPE::REWARD> {};
class UIWorkshop : public ScreenButton<UI_TYPE::WORKSHOP> {};

}  // namespace halcyra
