/*
 * Fills the HUD's member bars from the local player's party list and turns taps on them into a
 * selection, a combat target and party requests to the server. UpdateHPMembers rebuilds the bars
 * when the panel shows and when party news arrives, then renews the selection, which is held as a
 * Member_OID so that it survives members changing slots. The actions look the selected member up
 * at the moment of use. Kicking and handing over the lead take two steps: Confirm stores the
 * member's id in askedOid_, and the message box calls Kick or Leader back by name.
 */
#include "ui/screens/social/ui_ingame_party.h"

#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/social/party_actions.h"
#include "ui/screens/social/ui_ingame_pk_list_item.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using PartyActions::Teleport;

constexpr int kNoLeaderSelectionText = 20210;
constexpr int kNoBanishSelectionText = 20211;
constexpr int kRaidLeaveText = 20212;

// The panel's buttons open and close their popups: open, a popup is on the window manager's list, so that the back key
// closes it unless a later popup lies over it; closed by its button, it leaves the list.
void SwitchPopup(const Ref<Node>& popup) {
    popup->SetActive(!popup->ActiveSelf());
    if (popup->ActiveSelf()) {
        UIGameMenu::PushPopup(popup);
    } else {
        UIGameMenu::DropPopup(popup);
    }
}

// The lookup goes by Member_PID, while the selection goes by Member_OID. A member without a player
// record or an object here leaves the current target as it is.
void TargetMember(const PartyMember& member) {
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(member.Member_PID);
    const Ref<CharAnimator> controller = LocalController();
    if (player && player->objectData && controller) controller->SetUserSelectTargetData(player->objectData);
}

}  // namespace

HALCYRA_COMPONENT(UIIngamePartyItem);
HALCYRA_COMPONENT(UIIngameParty);

void UIIngamePartyItem::Describe(Type<UIIngamePartyItem>& type) {
    type.Base<UIMemberBar>();
    type.Method("Clickitem", &UIIngamePartyItem::Clickitem);
}

// The member must not be null. The highlight is dropped because the bar may have shown someone
// else before; UpdateHPMembers sets it again through Select once all bars are filled. The class
// icon and leader mark are written only here, so a new leader shows after the next
// UpdateHPMembers.
void UIIngamePartyItem::SetUIInfo(const Shared<PartyMember>& member) {
    curMember = member;
    SetSelected(false);
    SetClassIcon(member->Member_Class);
    if (leadericon) leadericon->SetActive(member->IsLeader);
}

void UIIngamePartyItem::Clear() {
    curMember = nullptr;
    SetSelected(false);
}

// Draws each frame from the shared member record, so values changed in that record show without
// another SetUIInfo. A cleared bar has no member and is not drawn.
void UIIngamePartyItem::Update() {
    if (curMember) Draw(MemberBarView::Of(*curMember));
}

void UIIngamePartyItem::Clickitem() {
    // The selection toggles but the targeting does not: a second tap on the same bar clears the
    // selection and still targets the member.
    if (UIIngameParty::instance) UIIngameParty::instance->clickpartyitem(*this);
    if (curMember) TargetMember(*curMember);
}

void UIIngameParty::Describe(Type<UIIngameParty>& type) {
    type.Field("hpitemList", &UIIngameParty::hpitemList);
    type.Field("partyBtns", &UIIngameParty::partyBtns);
    type.Field("partyMenu", &UIIngameParty::partyMenu);
    type.Field("healthPanel", &UIIngameParty::healthPanel);
    type.Field("slotColumn", &UIIngameParty::slotColumn);
    type.Method("SwitchHealthPanel", &UIIngameParty::SwitchHealthPanel);
    type.Method("SwitchPartyMenu", &UIIngameParty::SwitchPartyMenu);
    type.Method("OpenPkSettingUI", &UIIngameParty::OpenPkSettingUI);
    type.Method("openPartyUI", &UIIngameParty::openPartyUI);
    type.Method("OnGotoMember", &UIIngameParty::OnGotoMember);
    type.Method("OnPartyMemberRecall", &UIIngameParty::OnPartyMemberRecall);
    type.Method("OnPartyDisband", &UIIngameParty::OnPartyDisband);
    type.Method("OnPartyLeave", &UIIngameParty::OnPartyLeave);
    type.Method("Kickmember", &UIIngameParty::Kickmember);
    type.Method("LeaderEntrust", &UIIngameParty::LeaderEntrust);
    type.Method("CheckAutoAccep", &UIIngameParty::CheckAutoAccep);
    // Kickmember and LeaderEntrust pass "Kick" and "Leader" to the message box as text, so
    // renaming either one here means changing the text there too.
    type.Method("Kick", &UIIngameParty::Kick);
    type.Method("Leader", &UIIngameParty::Leader);
}

void UIIngameParty::OnCreate() {
    instance = this;
}

void UIIngameParty::OnShow() {
    UpdateHPMembers();
}

void UIIngameParty::OnRecvPartyInfo() {
    UpdateHPMembers();
}

void UIIngameParty::UpdateHPMembers() {
    for (const Ref<UIIngamePartyItem>& bar : hpitemList) {
        bar->Clear();
        bar->SetActive(false);
    }
    // Every free-place button comes back first, and the loop then hides one for each bar it fills.
    // In a party of three with four places, slots 0 and 1 show bars and the buttons of slots 2 and
    // 3 remain.
    for (const Ref<Node>& button : partyBtns) button->SetActive(true);

    const Shared<PlayerData> own = LocalPlayer();
    size_t slot = 0;
    for (const Shared<PartyMember>& member : own ? own->List_PartyMembers : std::vector<Shared<PartyMember>>{}) {
        // The player's own entry takes no slot. `slot` moves on only for members shown, so the
        // bars stay without a gap wherever that entry stands in the list.
        if (member->Member_OID == own->nOID) continue;
        // A party larger than the panel shows the members that fit.
        if (slot >= hpitemList.size()) break;
        if (slot < partyBtns.size()) partyBtns[slot]->SetActive(false);
        hpitemList[slot]->SetActive(true);
        hpitemList[slot]->SetUIInfo(member);
        ++slot;
    }
    // A member who left takes the selection along; a party that ended takes its actions along.
    Select(PartyActions::FindMember(selectedOid_) ? selectedOid_ : 0);
    const bool hasParty = own && !own->List_PartyMembers.empty();
    // hadParty_ still holds the state of the previous update here, so it has to be tested before
    // it is overwritten.
    if (hadParty_ && !hasParty) partyMenu->SetActive(false);
    hadParty_ = hasParty;
}

// Leaves partyBtns, the menu and hadParty_ alone, so the next UpdateHPMembers can still notice
// that a party has ended.
void UIIngameParty::ClearUI() {
    for (const Ref<UIIngamePartyItem>& bar : hpitemList) {
        bar->Clear();
        bar->SetActive(false);
    }
    Select(0);
}

void UIIngameParty::clickpartyitem(UIIngamePartyItem& bar) {
    // A bar without a member gives 0, which also stands for no selection. With 57 selected, a tap
    // on 57 gives 0 and clears it, while a tap on 58 moves the selection to 58.
    const int oid = bar.curMember ? bar.curMember->Member_OID : 0;
    Select(oid == selectedOid_ ? 0 : oid);
}

// The id is resolved anew at each call and the result may be empty, so callers test it before use.
Shared<PartyMember> UIIngameParty::SelectedMember() const {
    return PartyActions::FindMember(selectedOid_);
}

void UIIngameParty::openPartyUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::PARTY);
}

void UIIngameParty::clickpklistitem(const Ref<UIIngamePkListItem>& row) {
    if (!row || !row->pData || !row->pData->objectData) return;
    if (const Shared<ObjectData> own = LocalObject(); own && own->animator) {
        own->animator->SetUserSelectTargetData(row->pData->objectData);
    }
}

void UIIngameParty::OpenPkSettingUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::UIPVPSETTING);
}

void UIIngameParty::SwitchHealthPanel() {
    SwitchPopup(healthPanel);
}

void UIIngameParty::SwitchPartyMenu() {
    SwitchPopup(partyMenu);
}

void UIIngameParty::OnGotoMember() {
    const Shared<PartyMember> member = SelectedMember();
    // Without a selection this ends before the other checks and shows no message of its own,
    // unlike OnPartyMemberRecall.
    if (!member || PartyActions::RefusedWithoutParty() || PartyActions::RefusedByCoolDown()) return;
    if (PartyActions::IsObstructed(*member) || PartyActions::MapsRefuse(*member, Teleport::GoTo)) {
        return CommonUtil::OpenWarningMsg(PartyActions::kGoToRefusedText);
    }
    PartyActions::GoToMember(*member);
    // The hero leaves for the member: the actions fold away, as they are of no more use where he arrives.
    partyMenu->SetActive(false);
}

void UIIngameParty::OnPartyMemberRecall() {
    if (PartyActions::RefusedWithoutParty()) return;
    const Shared<PartyMember> member = SelectedMember();
    if (!member) return CommonUtil::OpenWarningMsg(PartyActions::kNoSelectionRecallText);
    if (LocalPlayer() && member->Member_OID == LocalPlayer()->nOID)
        return CommonUtil::OpenWarningMsg(PartyActions::kSelfRecallText);
    if (PartyActions::IsObstructed(*member)) return CommonUtil::OpenWarningMsg(PartyActions::kRecallRefusedText);
    // The cool-down is asked after the obstruction here, so an obstructed member brings up the
    // refusal text even while the cool-down runs. OnGotoMember asks in the opposite order.
    if (PartyActions::RefusedByCoolDown()) return;
    if (PartyActions::MapsRefuse(*member, Teleport::Recall))
        return CommonUtil::OpenWarningMsg(PartyActions::kRecallRefusedText);
    PartyActions::Recall(*member);
}

void UIIngameParty::OnPartyDisband() {
    if (PartyActions::RefusedWithoutParty() || !PartyActions::IsLeader()) return;
    Network_Send::instance->C2G_Party_Disband();
    // The leader id is zeroed at once, without waiting for the server's answer.
    LocalPlayer()->PARTY_LEADER_ID = 0;
}

void UIIngameParty::OnPartyLeave() {
    if (PartyActions::RefusedWithoutParty()) return;
    if (LocalPlayer()->isRaid) return CommonUtil::OpenWarningMsg(kRaidLeaveText);
    // An ordinary member leaves alone. For the leader, leaving sends the disband request instead,
    // just as OnPartyDisband does.
    if (!PartyActions::IsLeader()) return Network_Send::instance->C2G_Party_Leave();
    Network_Send::instance->C2G_Party_Disband();
    LocalPlayer()->PARTY_LEADER_ID = 0;
}

void UIIngameParty::Kickmember() {
    if (PartyActions::RefusedWithoutParty()) return;
    // Confirm reads the selected member without a test, so an empty selection has to be turned
    // away before it is called. The request itself goes out from Kick.
    if (!SelectedMember()) return CommonUtil::OpenWarningMsg(kNoBanishSelectionText);
    Confirm(PartyActions::kBanishText, "Kick");
}

void UIIngameParty::LeaderEntrust() {
    if (PartyActions::RefusedWithoutParty()) return;
    if (!SelectedMember()) return CommonUtil::OpenWarningMsg(kNoLeaderSelectionText);
    Confirm(PartyActions::kLeaderText, "Leader");
}

void UIIngameParty::CheckAutoAccep() {
    if (PartyActions::RefusedWithoutParty()) return;
    if (!PartyActions::IsLeader()) return CommonUtil::OpenWarningMsg(PartyActions::kNotLeaderText);
    // Asks for the opposite of the current setting: 0 sends 1, and any other value sends 0. The
    // local AutoAccept is not changed here.
    Network_Send::instance->C2G_Party_AutoAccept(LocalPlayer()->AutoAccept == 0 ? 1 : 0);
}

void UIIngameParty::Kick() {
    // The id is taken and reset to 0 in one step, so an answer uses the question up. A member who
    // left while the box was open is not found, and nothing is sent.
    if (const Shared<PartyMember> member = PartyActions::FindMember(std::exchange(askedOid_, 0))) {
        Network_Send::instance->C2G_Party_BanishMember(member->Member_OID);
    }
}

void UIIngameParty::Leader() {
    if (const Shared<PartyMember> member = PartyActions::FindMember(std::exchange(askedOid_, 0))) {
        Network_Send::instance->C2G_Party_TransferLeader(member->Member_OID);
    }
}

// Sets the id and the highlight of every bar together, so the two cannot drift apart. The test
// against 0 keeps "no selection" from matching a record whose id is 0.
void UIIngameParty::Select(int oid) {
    selectedOid_ = oid;
    for (const Ref<UIIngamePartyItem>& bar : hpitemList) {
        bar->SetSelected(oid != 0 && bar->curMember && bar->curMember->Member_OID == oid);
    }
}

// The box names the member it was opened for, and its answer acts on that member even if the selection moved since.
void UIIngameParty::Confirm(int textIndex, const char* callback) {
    const Shared<PartyMember> member = SelectedMember();
    askedOid_ = member->Member_OID;
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(textIndex, member->Member_Name), callback, &GetNode());
}

}  // namespace halcyra
