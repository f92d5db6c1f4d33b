/*
 * Shows and changes how the character treats other players. OnShow copies the settings from
 * PlayerData to the tabs and toggles, and the click handlers write changes back there. The party
 * and guild options go to the server through SetState, which starts a short rest during which
 * IsBusy turns further group clicks away. The three tab pairs are stored through HalcyraManager's
 * save calls instead. ClickInit uses both paths to turn everything off.
 */
#include "ui/screens/dungeons/ui_pvp_setting.h"

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "engine/scene/game_time.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRequestRestSeconds = 1;
constexpr Color kAutoPkColor{1, 0, 0, 1};
// ShowPair uses the same order by position, index 0 for on, so the tab names and their places in
// the array have to agree.
constexpr std::string_view kOnTab = "0";

void ForgetCounterTarget() {
    // The animator is tested too, as the character can exist without one.
    if (const Shared<ObjectData> own = LocalObject(); own && own->animator)
        own->animator->SetCounterTargetData(nullptr);
}

void TintPkIcon(bool isAutoPk) {
    if (UIGame::instance && UIGame::instance->pkicon)
        UIGame::instance->pkicon->SetColor(isAutoPk ? kAutoPkColor : kWhite);
}

// Selected while the group may not be attacked.
void ShowProtected(const Ref<UITabBase>& toggle, bool isAttackable) {
    // The sense is reversed: a group that may be attacked has its toggle off, so callers pass the
    // attack flag as it is.
    if (isAttackable) {
        toggle->NonActive();
    } else {
        toggle->Active();
    }
}

}  // namespace

HALCYRA_COMPONENT(UIPvpSetting);

void UIPvpSetting::Describe(Type<UIPvpSetting>& type) {
    type.Base<UIPopupBase>();
    type.Field("counterAttackTabs", &UIPvpSetting::counterAttackTabs);
    type.Field("PkOnOffTabs", &UIPvpSetting::PkOnOffTabs);
    type.Field("TargetOnOffTabs", &UIPvpSetting::TargetOnOffTabs);
    type.Field("PartyMemberAttackToggle", &UIPvpSetting::PartyMemberAttackToggle);
    type.Field("GuildMemberAttackToggle", &UIPvpSetting::GuildMemberAttackToggle);
    type.Method("ClickPartyMemberTab", &UIPvpSetting::ClickPartyMemberTab);
    type.Method("ClickGuildMemberTab", &UIPvpSetting::ClickGuildMemberTab);
    type.Method("ClickCounterAttackTab", &UIPvpSetting::ClickCounterAttackTab);
    type.Method("ClickPkOnOffTab", &UIPvpSetting::ClickPkOnOffTab);
    type.Method("ClickTargetUIOnOffTab", &UIPvpSetting::ClickTargetUIOnOffTab);
    type.Method("ClickInit", &UIPvpSetting::ClickInit);
    type.Method("Close", &UIPvpSetting::Close);
    type.Method("clickOK", &UIPvpSetting::clickOK);
}

// The window manager opened it, so its own back action closes it; on the popup stack it would only be hidden, and come
// back with the next screen's back action.
void UIPvpSetting::OnCreate() {
    instance = this;
    notEnable = true;
}

void UIPvpSetting::OnShow() {
    UIPopupBase::OnShow();
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    for (const Tabs* pair : {&counterAttackTabs, &PkOnOffTabs, &TargetOnOffTabs}) {
        // All six tabs are switched off first, so ShowPair starts from a known state.
        for (const Ref<UITabBase>& tab : *pair) tab->NonActive();
    }
    isCounterAttack = player->CounterAttack == 1;
    ShowPair(counterAttackTabs, isCounterAttack);
    // With counter-attack off, a target remembered from before must not stay in the animator.
    if (!isCounterAttack) ForgetCounterTarget();
    isShowTargetUI = player->isShowTargetUI == 1;
    ShowPair(TargetOnOffTabs, isShowTargetUI);
    // The local flag is read again from the server's flag on each show, so a click that the server
    // did not take up appears undone when the window is opened again.
    player->isGuildAttack = (player->Pk_mode_type_flag() & PMTF_GUILD) != 0;
    ShowProtected(GuildMemberAttackToggle, player->isGuildAttack);
    player->isPartyAttack = (player->Pk_mode_type_flag() & PMTF_PARTY) != 0;
    ShowProtected(PartyMemberAttackToggle, player->isPartyAttack);
    isPKOn = player->AutoPkOption == 1;
    ShowPair(PkOnOffTabs, isPKOn);
}

void UIPvpSetting::Update() {
    if (btnCooltime > 0) btnCooltime -= Time::Delta();
}

void UIPvpSetting::ShowPair(const Tabs& pair, bool isOn) {
    // A pair that lacks a tab is left alone, since both places are used below.
    if (pair.size() < 2) return;
    pair[isOn ? 0 : 1]->Active();
    pair[isOn ? 1 : 0]->NonActive();
}

bool UIPvpSetting::IsBusy() const {
    const Shared<ObjectData> own = LocalObject();
    // Group clicks are refused during the rest after a request and while the character is in the
    // chaos state.
    return btnCooltime > 0 || (own && own->HasBuffState(BSF_CHAOS));
}

void UIPvpSetting::ClickPartyMemberTab() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || IsBusy()) return;
    player->isPartyAttack = !player->isPartyAttack;
    // Shown at once, before the server has answered.
    ShowProtected(PartyMemberAttackToggle, player->isPartyAttack);
    SetState();
}

void UIPvpSetting::ClickGuildMemberTab() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || IsBusy()) return;
    player->isGuildAttack = !player->isGuildAttack;
    ShowProtected(GuildMemberAttackToggle, player->isGuildAttack);
    SetState();
}

void UIPvpSetting::SetState() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // Starts the rest that Update counts down; a group click within the next second is ignored.
    btnCooltime = kRequestRestSeconds;
    // Both group bits are cleared and then set again from the local flags, while the other bits
    // pass through unchanged. With party on and guild off, the result has PMTF_PARTY set and
    // PMTF_GUILD clear, whatever they were before.
    int flag = player->Pk_mode_type_flag() & ~(PMTF_PARTY | PMTF_GUILD);
    if (player->isPartyAttack) flag |= PMTF_PARTY;
    if (player->isGuildAttack) flag |= PMTF_GUILD;
    Network_Send::instance->C2G_PK_Mode_Type_flag(flag);
}

void UIPvpSetting::ClickCounterAttackTab(const std::string& name) {
    const bool isOn = name == kOnTab;
    // A click on the tab that is already on changes nothing and saves nothing.
    if (isOn != isCounterAttack) SetCounterAttack(isOn);
}

void UIPvpSetting::ClickPkOnOffTab(const std::string& name) {
    const bool isOn = name == kOnTab;
    if (isOn != isPKOn) SetAutoPk(isOn);
}

void UIPvpSetting::ClickTargetUIOnOffTab(const std::string& name) {
    const bool isOn = name == kOnTab;
    if (isOn != isShowTargetUI) SetShowTargetUI(isOn);
}

void UIPvpSetting::SetCounterAttack(bool isOn) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // CheckTab is not told the new state, unlike ShowPair, which sets each tab outright. Both
    // callers therefore come here only when the value really changes.
    for (const Ref<UITabBase>& tab : counterAttackTabs) tab->CheckTab();
    isCounterAttack = isOn;
    player->CounterAttack = isOn ? 1 : 0;
    if (!isOn) ForgetCounterTarget();
    HalcyraManager::SaveCounterAttack();
}

void UIPvpSetting::SetAutoPk(bool isOn) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    ShowPair(PkOnOffTabs, isOn);
    isPKOn = isOn;
    player->AutoPkOption = isOn ? 1 : 0;
    // The same save call serves counter-attack and automatic PK, so PlayerData has to hold the new
    // value before it runs.
    HalcyraManager::SaveCounterAttack();
    // The HUD's icon turns red while automatic PK is on and white when it is off.
    TintPkIcon(isOn);
}

void UIPvpSetting::SetShowTargetUI(bool isOn) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    ShowPair(TargetOnOffTabs, isOn);
    isShowTargetUI = isOn;
    player->isShowTargetUI = isOn ? 1 : 0;
    HalcyraManager::SaveShowTargetUI();
}

// The target panel option alone is no reason to reset.
void UIPvpSetting::ClickInit() {
    const Shared<PlayerData> player = LocalPlayer();
    // Only the rest blocks a reset; the chaos state, which stops the group clicks, is not tested
    // here.
    if (!player || btnCooltime > 0) return;
    if (player->AutoPkOption == 0 && !player->isPartyAttack && !player->isGuildAttack && player->CounterAttack == 0) {
        return;
    }
    // Called only when the option is on, because SetCounterAttack expects a change. The other two
    // setters can be called with the same value again.
    if (isCounterAttack) SetCounterAttack(false);
    // Active means protected, so both toggles are selected to match the flags cleared below.
    GuildMemberAttackToggle->Active();
    PartyMemberAttackToggle->Active();
    SetAutoPk(false);
    SetShowTargetUI(false);
    player->isPartyAttack = false;
    player->isGuildAttack = false;
    // Has to follow the two lines above, as it builds the flag from them. One request carries both
    // groups.
    SetState();
}

void UIPvpSetting::Close() {
    clickOK();
}

void UIPvpSetting::clickOK() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
