// Small behaviours that templates attach to buttons and panels.
#pragma once

#include "engine/ui/button.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

class Label;
class ParticleEmitter;

// A button that has the touch effects itself.
class UIEffectButton : public TouchEffects<Button> {};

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

// A popup that shows one number.
class UIPopup : public Component {
public:
    static void Describe(Type<UIPopup>& type);

    void ClickClose();
    void SetValue(int value);

    Ref<Label> valueLabel;
    std::vector<Ref<Label>> storyLabel;
};

class UIOtherPlayerInfo : public Component {
public:
    void SetPlayerInfo(int /*PID*/) {}
};

// Plays its node's particles again half a second after they are shown.
class UIMainBtnEffect : public Component {
public:
    void Restart();

private:
    void OnShow() override;

    Ref<ParticleEmitter> particle;
};

// Shows the quest list in place of the party list.
class UIMissionManager : public Component {
public:
    static void Describe(Type<UIMissionManager>& type);

    void ClickQuest();

    Ref<Node> go_quest;
    Ref<Node> go_party;
    Ref<Button> Btn_Quest;
    Ref<Button> Btn_Party;
    Ref<Sprite> spr_check_quest;
    Ref<Sprite> spr_check_party;

private:
    void OnShow() override { ClickQuest(); }
};

}  // namespace halcyra
