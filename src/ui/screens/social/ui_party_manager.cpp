/*
 * Runs the party window: the member rows with the leader's commands, and a tabbed list of friends
 * or guild members to invite. Rows hold no logic of their own for commands but pass themselves to
 * the window, which remembers members by OID and looks them up again before it acts. Commands go
 * out as requests to the server, and the window is redrawn when the matching OnRecv method is
 * called. _CheckPartyState sets the buttons and RefreshUIMembers the rows; they run in that order,
 * and the second hides the buttons when there is no party.
 */
#include "ui/screens/social/ui_party_manager.h"

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/message_names.h"
#include "data/util/messages.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/party_actions.h"
#include "ui/screens/social/party_search.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using PartyActions::Teleport;

constexpr int kOwnNameText = 6104;
constexpr int kInvitedText = 5115;
// The member list includes the local player, so a list of one is not yet a party to manage.
constexpr size_t kSmallestParty = 2;

// Sprite numbers start at 1 and have two digits: class 0 gives party_character01.
std::string ClassSprite(int pcClass) {
    return Format("party_character{0:D2}", pcClass + 1);
}

// The power of a member. The own one is computed as the HUD computes it. Another member's body carries only the few
// stats that the server shows to everyone, which add up to far less than the member's power, so the line gives the
// server's figure from the member's inspection, and none before one.
std::string PowerText(const PartyMember& member, bool isOwnRow) {
    uint64_t power = 0;
    if (isOwnRow) {
        power = CommonUtil::GetPlayerBattlePoint();
    } else if (const Shared<PlayerData>* inspected = ObjectManager::instance->otherPlayerList.Find(member.Member_PID)) {
        // A negative figure is raised to 0 before the cast, because -1 as an unsigned 64-bit
        // number would show as an enormous power. A power of 0 gives an empty text, for which the
        // caller hides the label.
        power = static_cast<uint64_t>(std::max((*inspected)->combatPoint, 0));
    }
    return power == 0 ? "" : Format("전투력 : {0:N0}", power);
}

std::string MapName(int mapIndex) {
    const auto map = GetTable<TXGameTable::XML_Map_Table>()->Find(mapIndex);
    return map ? map->name : "";
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

HALCYRA_COMPONENT(UIPartyMember);
HALCYRA_COMPONENT(UIPartySearchItem);
HALCYRA_COMPONENT(UIPartyManager);

// --- A member row ---

void UIPartyMember::Describe(Type<UIPartyMember>& type) {
    type.Field("goChar", &UIPartyMember::goChar);
    type.Field("spr_Empty", &UIPartyMember::spr_Empty);
    type.Field("spr_check", &UIPartyMember::spr_check);
    type.Field("spr_icon_leader", &UIPartyMember::spr_icon_leader);
    type.Field("spr_icon_class", &UIPartyMember::spr_icon_class);
    type.Field("label_level", &UIPartyMember::label_level);
    type.Field("label_nick", &UIPartyMember::label_nick);
    type.Field("label_power", &UIPartyMember::label_power);
    type.Field("label_guild", &UIPartyMember::label_guild);
    type.Field("label_location", &UIPartyMember::label_location);
    type.Field("leaderbtns", &UIPartyMember::leaderbtns);
    type.Method("ClickItem", &UIPartyMember::ClickItem);
    type.Method("Kickmember", &UIPartyMember::Kickmember);
    type.Method("LeaderEntrust", &UIPartyMember::LeaderEntrust);
}

// Fills the row from the record and keeps the OID, name and map for later: the window compares and
// acts on these, not on the labels. The map kept is the one drawn, which is how
// OnRecvPartyMemberUpdate notices a move.
void UIPartyMember::SetUIInfo(const PartyMember& member, bool used) {
    m_bUsed = used;
    m_bLeader = member.IsLeader;
    m_OID = member.Member_OID;
    m_CharName = member.Member_Name;
    m_mapID = member.Member_MapID;
    // Clears the mark as well, so a caller that wants the row marked must call SetSelectMark
    // afterwards.
    spr_check->SetActive(false);
    goChar->SetActive(used);
    spr_Empty->SetActive(!used);
    spr_icon_leader->SetActive(m_bLeader);
    spr_icon_class->SetSprite(ClassSprite(member.Member_Class));
    label_nick->SetText(member.Member_Name);

    const Shared<PlayerData> own = LocalPlayer();
    const bool isOwnRow = own && m_OID == own->nOID;
    int level = member.Member_Level();
    // The own row shows the live level and map, which the party record may not have caught up with.
    if (isOwnRow) {
        m_mapID = own->nMapID();
        level = MyCharacter::Level();
    }
    label_level->SetText(CommonUtil::LevelText(level));
    // Banishing and handing over the lead are offered to the leader alone, and not on the leader's
    // own row.
    leaderbtns->SetActive(PartyActions::IsLeader() && !isOwnRow);
    const std::string power = PowerText(member, isOwnRow);
    label_power->SetText(power);
    // The node is switched off, not just left blank, so that the reflow below can close the gap.
    label_power->GetNode().SetActive(!power.empty());
    label_guild->SetText("");
    const std::string mapName = MapName(m_mapID);
    label_location->SetText(mapName.empty() ? "" : "현재 위치 : " + mapName);
    // Comes last, since the layout depends on the final texts and on which labels are shown.
    if (const Ref<Node> facts = label_power->GetNode().Parent()) {
        if (const Ref<Widget> row = facts->Get<Widget>()) row->Reflow();
    }
}

// The OID and name of the former member stay in the fields, so m_bUsed has to be checked before
// they are relied on.
void UIPartyMember::SetSlotOFF() {
    m_bUsed = false;
    goChar->SetActive(false);
    spr_Empty->SetActive(true);
}

void UIPartyMember::SetSelectMark(bool selected) {
    m_bSelect = selected;
    spr_check->SetActive(selected);
}

void UIPartyMember::ClickItem() {
    if (UIPartyManager::instance) UIPartyManager::instance->ClickItem(*this);
}

void UIPartyMember::Kickmember() {
    if (UIPartyManager::instance) UIPartyManager::instance->AskBanish(*this);
}

void UIPartyMember::LeaderEntrust() {
    if (UIPartyManager::instance) UIPartyManager::instance->AskLeader(*this);
}

// --- An invite row ---

void UIPartySearchItem::Describe(Type<UIPartySearchItem>& type) {
    type.Field("NickNameLabel", &UIPartySearchItem::NickNameLabel);
    type.Field("LevelLabel", &UIPartySearchItem::LevelLabel);
    type.Field("ChIconSpr", &UIPartySearchItem::ChIconSpr);
    type.Field("btn", &UIPartySearchItem::btn);
    type.Field("searchBtn", &UIPartySearchItem::searchBtn);
    type.Method("ClickSearchBtn", &UIPartySearchItem::ClickSearchBtn);
}

void UIPartySearchItem::SetUIPartySearchItem(const FriendMember& member) {
    Fill(member, member.Class, member.Level, member.isConnect);
}

// A guild member counts as online only while logged in (1), not in the guild's other login states.
void UIPartySearchItem::SetUIPartySearchItem(const GuildMember& member) {
    Fill(member, member.Class, member.Level, member.Login() == 1);
}

// PID and online_ must be set before RefreshInviteButton, which reads both. A player who is
// offline stays in the list, greyed and without the invite button.
void UIPartySearchItem::Fill(const BaseMember& member, int pcClass, int level, bool online) {
    NickNameLabel->SetText(member.Name);
    LevelLabel->SetText(Format("LV.{0}", level));
    ChIconSpr->SetSprite(ClassSprite(pcClass));
    PID = member.PID;
    btn->SetUsable(online);
    NickNameLabel->SetGrey(!online);
    LevelLabel->SetGrey(!online);
    ChIconSpr->SetGrey(!online);
    online_ = online;
    RefreshInviteButton();
}

// A player who is in the party already has nothing to be invited to.
void UIPartySearchItem::RefreshInviteButton() {
    const Shared<PlayerData> own = LocalPlayer();
    searchBtn->SetActive(online_ && !(own && own->CheckPartyMember(PID)));
}

void UIPartySearchItem::ClickSearchBtn() {
    const std::string name = NickNameLabel->Text();
    // The notice that an invitation went out appears only if Invite returns true.
    if (PartyActions::Invite(name, PID)) CommonUtil::OpenWarningMsg(kInvitedText, name, false);
}

// --- The window ---

void UIPartyManager::Describe(Type<UIPartyManager>& type) {
    type.Base<TouchEffects<>>();
    type.Field("memberRows", &UIPartyManager::memberRows);
    type.Field("btns", &UIPartyManager::btns);
    type.Field("PartyManaged", &UIPartyManager::PartyManaged);
    type.Field("goMenu_Leader", &UIPartyManager::goMenu_Leader);
    type.Field("leaderCalls", &UIPartyManager::leaderCalls);
    type.Field("btnLeave", &UIPartyManager::btnLeave);
    type.Field("btnDisband", &UIPartyManager::btnDisband);
    type.Field("AutoAcceptCheckObj", &UIPartyManager::AutoAcceptCheckObj);
    type.Field("TabArray", &UIPartyManager::TabArray);
    type.Field("SearchGrid", &UIPartyManager::SearchGrid);
    type.Field("SearchWindowView", &UIPartyManager::SearchWindowView);
    type.Field("inputBox", &UIPartyManager::inputBox);
    type.Field("nameInput", &UIPartyManager::nameInput);
    type.Field("searchResult", &UIPartyManager::searchResult);
    type.Field("emptyLabel", &UIPartyManager::emptyLabel);
    type.Field("partySearch", &UIPartyManager::partySearch);
    type.Method("ClickTab", &UIPartyManager::ClickTab);
    type.Method("OnPartyMemberRecall", &UIPartyManager::OnPartyMemberRecall);
    type.Method("OnGotoMember", &UIPartyManager::OnGotoMember);
    type.Method("OnPartyDisband", &UIPartyManager::OnPartyDisband);
    type.Method("OnPartyLeave", &UIPartyManager::OnPartyLeave);
    type.Method("OnPartyLeaderChange", &UIPartyManager::OnPartyLeaderChange);
    type.Method("CheckAutoAccep", &UIPartyManager::CheckAutoAccep);
    type.Method("OnSearch", &UIPartyManager::OnSearch);
    type.Method("SendSearchNickName", &UIPartyManager::SendSearchNickName);
    type.Method("OnSendSearchRecommend", &UIPartyManager::OnSendSearchRecommend);
    type.Method("OpenPartySearch", &UIPartyManager::OpenPartySearch);
    type.Method("BtnExit", &UIPartyManager::BtnExit);
    type.Method("OnRecvFriendAccept", &UIPartyManager::OnRecvFriendAccept);
    type.Method("OnRecvFriendLogin", &UIPartyManager::OnRecvFriendLogin);
    type.Method("OnRecvFriendLogout", &UIPartyManager::OnRecvFriendLogout);
    type.Method("OnRecvSearchNickName", &UIPartyManager::OnRecvSearchNickName);
    // Confirm hands over "Kick" and "Leader" as callback names, so these two strings must stay the
    // same as the ones in AskBanish and AskLeader.
    type.Method("Kick", &UIPartyManager::Kick);
    type.Method("Leader", &UIPartyManager::Leader);
}

// Registers for three messages, which OnDestroy takes back one for one; a message added here needs
// its counterpart there. The window starts on the friend tab, and currIndex has to be set before
// ShowList, which chooses its source by it.
void UIPartyManager::OnCreate() {
    instance = this;
    CommonUtil::AddSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
    searchResult->SetActive(false);
    if (UIGame::instance) UIGame::instance->OnRecvNewInfo("Party", false, false);
    _CheckPartyState();
    RefreshUIMembers();
    currIndex = FRIEND;
    SelectTab(TabArray, FRIEND);
    ShowList();
}

void UIPartyManager::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
}

// A join or a leave also changes which invite rows still offer an invitation.
void UIPartyManager::OnRecvPartyInfo() {
    _CheckPartyState();
    RefreshUIMembers();
    searchResult->RefreshInviteButton();
    for (const Ref<UIPartySearchItem>& row : memberList.Rows()) row->RefreshInviteButton();
}

void UIPartyManager::OnRecvPartyMemberUpdate(int pid) {
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PartyMember> member =
        own ? FindRecord(own->List_PartyMembers, &PartyMember::Member_PID, pid) : nullptr;
    // The own row shows the live map and not the record's, so an update of the own record needs no
    // redraw.
    if (!member || member->Member_OID == own->nOID) return;
    // Redraws only when a member's map differs from the one the row last drew. A member who goes
    // from map 3 to map 5 causes one refresh, after which the row holds 5 and further updates on
    // that map change nothing.
    const bool moved = std::ranges::any_of(memberRows, [&](const Ref<UIPartyMember>& row) {
        return row->m_bUsed && row->m_OID == member->Member_OID && row->m_mapID != member->Member_MapID;
    });
    if (moved) RefreshUIMembers();
}

void UIPartyManager::RefreshCheck() {
    const Shared<PlayerData> own = LocalPlayer();
    AutoAcceptCheckObj->SetActive(own && own->AutoAccept != 0);
}

void UIPartyManager::ClickTab(const std::string& name) {
    if (SwitchTab(TabArray, currIndex, name)) ShowList();
}

void UIPartyManager::ClickItem(UIPartyMember& row) {
    for (const Ref<UIPartyMember>& other : memberRows) other->SetSelectMark(false);
    row.SetSelectMark(true);
    // An empty slot may still hold the OID of the member it showed before, so only a row in use
    // changes the selection.
    if (row.m_bUsed) selectedOid_ = row.m_OID;
}

// The selection is kept as an OID and resolved on each use, so a member who has left gives null
// and not an outdated record.
Shared<PartyMember> UIPartyManager::SelectedMember() const {
    return PartyActions::FindMember(selectedOid_);
}

// The tests run from the player's own choice to the state of the world: nobody selected, oneself
// selected, cooldown, then obstacles and maps. The first that fails ends the call, so at most one
// warning is opened from here, and the request goes out only after all of them pass.
void UIPartyManager::OnPartyMemberRecall() {
    const Shared<PartyMember> member = SelectedMember();
    if (!member) return CommonUtil::OpenWarningMsg(PartyActions::kNoSelectionRecallText);
    if (LocalPlayer() && member->Member_OID == LocalPlayer()->nOID)
        return CommonUtil::OpenWarningMsg(PartyActions::kSelfRecallText);
    if (PartyActions::RefusedByCoolDown()) return;
    if (PartyActions::IsObstructed(*member) || PartyActions::MapsRefuse(*member, Teleport::Recall)) {
        return CommonUtil::OpenWarningMsg(PartyActions::kRecallRefusedText);
    }
    PartyActions::Recall(*member);
}

void UIPartyManager::OnGotoMember() {
    const Shared<PartyMember> member = SelectedMember();
    // Unlike a recall, this gives no warning of its own when nobody is selected.
    if (!member || PartyActions::RefusedByCoolDown()) return;
    if (PartyActions::IsObstructed(*member) || PartyActions::MapsRefuse(*member, Teleport::GoTo)) {
        return CommonUtil::OpenWarningMsg(PartyActions::kGoToRefusedText);
    }
    PartyActions::GoToMember(*member);
}

void UIPartyManager::OnPartyDisband() {
    if (!PartyActions::IsLeader()) return;
    Network_Send::instance->C2G_Party_Disband();
    // The leader is cleared locally at once, without waiting for the server's reply.
    LocalPlayer()->PARTY_LEADER_ID = 0;
}

void UIPartyManager::OnPartyLeave() {
    Network_Send::instance->C2G_Party_Leave();
}

void UIPartyManager::OnPartyLeaderChange() {
    if (const Shared<PartyMember> member = SelectedMember()) {
        Network_Send::instance->C2G_Party_TransferLeader(member->Member_OID);
    }
}

void UIPartyManager::CheckAutoAccep() {
    if (!PartyActions::IsLeader()) return CommonUtil::OpenWarningMsg(PartyActions::kNotLeaderText);
    // Sends the opposite of the present setting: 0 asks for 1, and anything else asks for 0. The
    // check mark is not changed here; RefreshCheck draws it from AutoAccept.
    Network_Send::instance->C2G_Party_AutoAccept(LocalPlayer()->AutoAccept == 0 ? 1 : 0);
}

// Only the request's own checks apply to an invitation by name.
void UIPartyManager::OnSearch() {
    const std::string name = nameInput->Text();
    if (name.empty()) return;
    Network_Send::instance->C2G_Party_Invite(name);
    // Emptied after sending, so a second press does not invite the same name again.
    nameInput->SetText("");
}

// The answer comes back through OnRecvSearchNickName, which fills the single result row. The own
// name is turned away here and never sent.
void UIPartyManager::SendSearchNickName() {
    const std::string name = nameInput->Text();
    if (name.empty()) return;
    if (LocalPlayer() && name == LocalPlayer()->szName) return CommonUtil::OpenWarningMsg(kOwnNameText);
    Network_Send::instance->C2G_Friend_NickNameSearch(name);
}

void UIPartyManager::OnSendSearchRecommend() {
    Network_Send::instance->C2G_Friend_SearchRecommend();
}

void UIPartyManager::OpenPartySearch() {
    partySearch->Open();
}

// The whole friend list is shown anew, so the PID is not needed. On another tab nothing has to be
// done, because ShowList reads the friends again when their tab is opened; the three handlers
// below work the same way.
void UIPartyManager::OnRecvFriendDelete(int /*pid*/) {
    if (currIndex == FRIEND) ShowList();
}

void UIPartyManager::OnRecvFriendAccept() {
    if (currIndex == FRIEND) ShowList();
}

void UIPartyManager::OnRecvFriendLogin() {
    if (currIndex == FRIEND) ShowList();
}

void UIPartyManager::OnRecvFriendLogout() {
    if (currIndex == FRIEND) ShowList();
}

void UIPartyManager::OnRecvSearchNickName(const FriendMember& member) {
    searchResult->SetActive(true);
    searchResult->SetUIPartySearchItem(member);
}

void UIPartyManager::BtnExit() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void UIPartyManager::AskBanish(const UIPartyMember& row) {
    Confirm(row, PartyActions::kBanishText, "Kick");
}

void UIPartyManager::AskLeader(const UIPartyMember& row) {
    Confirm(row, PartyActions::kLeaderText, "Leader");
}

void UIPartyManager::Kick() {
    // Taking the OID out with exchange means that one question can be carried out once. The lookup
    // comes only now because the member may have left while the question was open; then nothing is
    // sent.
    if (const Shared<PartyMember> member = PartyActions::FindMember(std::exchange(askedOid_, 0))) {
        Network_Send::instance->C2G_Party_BanishMember(member->Member_OID);
    }
}

void UIPartyManager::Leader() {
    if (const Shared<PartyMember> member = PartyActions::FindMember(std::exchange(askedOid_, 0))) {
        Network_Send::instance->C2G_Party_TransferLeader(member->Member_OID);
    }
}

void UIPartyManager::_CheckPartyState() {
    const Shared<PlayerData> own = LocalPlayer();
    // With no party this leaves everything as it is, and the RefreshUIMembers call that follows
    // hides the buttons.
    if (!own || own->List_PartyMembers.empty()) return;
    PartyManaged->SetActive(own->List_PartyMembers.size() >= kSmallestParty);
    if (const Ref<Widget> row = btns->Get<Widget>()) row->Reflow();
    RefreshCheck();
    UIUpdatePartyLeader();
}

// Leader and member see different sets: the leader gets the menu, the calls and the disband
// button, and the others get the leave button in its place.
void UIPartyManager::UIUpdatePartyLeader() {
    const bool leads = PartyActions::IsLeader();
    goMenu_Leader->SetActive(leads);
    for (const Ref<Node>& call : leaderCalls) call->SetActive(leads);
    btnDisband->SetActive(leads);
    btnLeave->SetActive(!leads);
    // The row closes up around the buttons that this view hides.
    if (const Ref<Widget> row = btns->Get<Widget>()) row->Reflow();
}

void UIPartyManager::RefreshUIMembers() {
    // Switching every slot off first means that rows beyond the present party are empty without
    // further care, whatever they showed before.
    for (const Ref<UIPartyMember>& row : memberRows) row->SetSlotOFF();
    const Shared<PlayerData> own = LocalPlayer();
    const auto& members = own ? own->List_PartyMembers : std::vector<Shared<PartyMember>>{};
    if (members.empty()) {
        btns->SetActive(false);
        PartyManaged->SetActive(false);
        // The selection goes with the party, so it cannot carry over to the next one.
        selectedOid_ = 0;
        return;
    }
    btns->SetActive(true);
    // A party larger than the window shows the members that fit.
    const size_t shown = std::min(members.size(), memberRows.size());
    for (size_t i = 0; i < shown; ++i) {
        // SetUIInfo removes the mark and the next line restores it for the selected member, so the
        // two must stay in this order. In a party of three, rows 0 to 2 are filled here and the
        // loop below only clears the marks of the rest.
        memberRows[i]->SetUIInfo(*members[i], true);
        memberRows[i]->SetSelectMark(members[i]->Member_OID == selectedOid_);
    }
    for (size_t i = shown; i < memberRows.size(); ++i) memberRows[i]->SetSelectMark(false);
    // Forgets a selected member who is no longer in the party.
    if (!SelectedMember()) selectedOid_ = 0;
}

void UIPartyManager::ShowList() {
    inputBox->SetActive(currIndex == SEARCH);
    // Hides the result of an earlier search, so that it does not remain under another tab or greet
    // the player on returning to this one.
    searchResult->SetActive(false);
    const Shared<PlayerData> own = LocalPlayer();
    size_t count = 0;
    if (currIndex == FRIEND && own) {
        // Sorts the player's own list in place, before the rows are made from it.
        own->SortFriendList();
        memberList.Show(own->FriendList, [](UIPartySearchItem& row, const Shared<FriendMember>& member) {
            row.SetUIPartySearchItem(*member);
        });
        count = own->FriendList.size();
    } else if (currIndex == GUILD) {
        // Held in a local variable so that the rows and the count come from the same list.
        const GuildManager::Members members = GuildManager::instance->GetPartyMembers();
        memberList.Show(members, [](UIPartySearchItem& row, const Shared<GuildMember>& member) {
            row.SetUIPartySearchItem(*member);
        });
        count = members.size();
    } else {
        // An empty list clears the rows of the tab shown before. The friend tab also ends here
        // when there is no local player, and its count of 0 then brings up the empty label.
        memberList.Show(std::vector<Shared<FriendMember>>{}, [](UIPartySearchItem&, const Shared<FriendMember>&) {});
    }
    Show(emptyLabel, currIndex != SEARCH && count == 0);
    SearchGrid->RepositionAndRewind();
}

void UIPartyManager::Confirm(const UIPartyMember& row, int textIndex, const char* callback) {
    // Kept apart from selectedOid_, because the buttons of a row can be pressed without selecting
    // it. There is room for one question: asking about another row replaces the OID that the
    // answer will act on.
    askedOid_ = row.m_OID;
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(textIndex, row.m_CharName), callback, &GetNode());
}

}  // namespace halcyra
