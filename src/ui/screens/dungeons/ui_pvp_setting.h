// How the character treats other players: whether party and guild members may be attacked (kept by the server), and
// counter-attack, automatic player killing and the target panel (kept on the device for each character).
#pragma once

#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

// In each pair of tabs tab "0" means on and tab "1" off. A group's toggle is selected while that group is protected.
class UIPvpSetting : public UIPopupBase {
public:
    static inline Ref<UIPvpSetting> instance;

    static void Describe(Type<UIPvpSetting>& type);

    void ClickPartyMemberTab();
    void ClickGuildMemberTab();
    void ClickCounterAttackTab(const std::string& name);
    void ClickPkOnOffTab(const std::string& name);
    void ClickTargetUIOnOffTab(const std::string& name);
    // Turns every option off.
    void ClickInit();
    // Closes the screens: a window only hidden would come back with the next back action of another screen.
    void Close();
    void clickOK();

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

    // Sends the group bits as the toggles show them; the flag itself changes when the server answers.
    void SetState();
    bool IsBusy() const;
    static void ShowPair(const Tabs& pair, bool isOn);
    void SetCounterAttack(bool isOn);
    void SetAutoPk(bool isOn);
    void SetShowTargetUI(bool isOn);

    Tabs counterAttackTabs;
    Tabs PkOnOffTabs;
    Tabs TargetOnOffTabs;
    Ref<UITabBase> PartyMemberAttackToggle;
    Ref<UITabBase> GuildMemberAttackToggle;
    bool isCounterAttack = false;
    bool isPKOn = false;
    bool isShowTargetUI = false;
    float btnCooltime = 0;
};

}  // namespace halcyra
