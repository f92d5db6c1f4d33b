// The party window: the five member rows with the leader's controls, and a panel to invite friends, guild members or a
// player by name.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Input;
class Label;
class PartyMember;
class ScrollView;
class Sprite;
class Button;
class Party_Search;

// One row of the member grid; it keeps its last member's id and name after it is switched off.
class UIPartyMember : public Component {
public:
    static void Describe(Type<UIPartyMember>& type);

    void SetUIInfo(const PartyMember& member, bool used);
    void SetSlotOFF();
    void SetSelectMark(bool selected);
    void ClickItem();
    void Kickmember();
    void LeaderEntrust();

    int m_OID = 0;
    int m_mapID = 0;
    std::string m_CharName;
    bool m_bLeader = false;
    bool m_bUsed = false;
    bool m_bSelect = false;

    Ref<Node> goChar;
    Ref<Node> spr_Empty;
    Ref<Node> spr_check;
    Ref<Node> spr_icon_leader;
    Ref<Sprite> spr_icon_class;
    Ref<Label> label_level;
    Ref<Label> label_nick;
    Ref<Label> label_power;
    Ref<Label> label_guild;
    Ref<Label> label_location;
    Ref<Node> leaderbtns;
};

// A friend or guild member to invite.
class UIPartySearchItem : public Component {
public:
    static void Describe(Type<UIPartySearchItem>& type);

    void SetUIPartySearchItem(const FriendMember& member);
    void SetUIPartySearchItem(const GuildMember& member);
    void ClickSearchBtn();
    // Shows the invite button while the listed player is online and not yet in the party.
    void RefreshInviteButton();

    int PID = 0;
    Ref<Label> NickNameLabel;
    Ref<Label> LevelLabel;
    Ref<Sprite> ChIconSpr;
    Ref<Button> btn;
    Ref<Node> searchBtn;

private:
    void Fill(const BaseMember& member, int pcClass, int level, bool online);

    bool online_ = false;
};

class UIPartyManager : public TouchEffects<> {
public:
    static inline Ref<UIPartyManager> instance;
    static void Describe(Type<UIPartyManager>& type);

    enum TABINFO : int { FRIEND, GUILD, SEARCH };
    static constexpr size_t DEF_MAX_COUNT = 5;

    void OnRecvPartyInfo();
    // A member's periodic state, which also says where he stands: his row follows him to another map.
    void OnRecvPartyMemberUpdate(int pid);
    void RefreshCheck();
    void ClickTab(const std::string& name);
    void ClickItem(UIPartyMember& row);

    void OnPartyMemberRecall();
    void OnGotoMember();
    void OnPartyDisband();
    void OnPartyLeave();
    void OnPartyLeaderChange();
    void CheckAutoAccep();
    void OnSearch();
    // Looks the typed name up; the answer shows as one invite row.
    void SendSearchNickName();
    // Asks for players to befriend; the friend window shows them.
    void OnSendSearchRecommend();
    void OpenPartySearch();
    void BtnExit();

    // The friend list changed; the friend tab, while shown, is built again.
    void OnRecvFriendDelete(int pid);
    void OnRecvFriendAccept();
    void OnRecvFriendLogin();
    void OnRecvFriendLogout();
    void OnRecvSearchNickName(const FriendMember& member);
    // The rows' confirmations; each acts on the member that its box was opened for.
    void AskBanish(const UIPartyMember& row);
    void AskLeader(const UIPartyMember& row);
    void Kick();
    void Leader();

    // The selected row's member, while it is still in the party.
    Shared<PartyMember> SelectedMember() const;

    std::vector<Ref<UIPartyMember>> memberRows;
    Ref<Node> btns;
    Ref<Node> PartyManaged;
    Ref<Node> goMenu_Leader;
    // Recalling the members and handing on the lead are the leader's calls; a member is not offered them.
    std::vector<Ref<Node>> leaderCalls;
    Ref<Node> btnLeave;
    Ref<Node> btnDisband;
    Ref<Node> AutoAcceptCheckObj;
    Tabs TabArray;
    int currIndex = FRIEND;
    Ref<Grid> SearchGrid;
    Ref<ScrollView> SearchWindowView;
    Ref<Node> inputBox;
    Ref<Input> nameInput;
    Ref<UIPartySearchItem> searchResult;
    Ref<Node> emptyLabel;
    Ref<Party_Search> partySearch;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void _CheckPartyState();
    void UIUpdatePartyLeader();
    void RefreshUIMembers();
    void ShowList();
    void Confirm(const UIPartyMember& row, int textIndex, const char* callback);

    // The selection follows the member, not the row.
    int selectedOid_ = 0;
    int askedOid_ = 0;
    RowList<UIPartySearchItem> memberList{UI_TYPE::PARTYSEARCHMEMBER, SearchGrid};
};

}  // namespace halcyra
