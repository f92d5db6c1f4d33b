// The party panel of the HUD: one bar for each other member, and the party's actions on the selected one.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/screens/social/ui_member_bar.h"

namespace halcyra {

class UIIngamePkListItem;

class PartyMember;
class UIIngameParty;

// One other member on the HUD panel. A tap selects it and targets the member's character.
class UIIngamePartyItem : public UIMemberBar {
public:
    static void Describe(Type<UIIngamePartyItem>& type);

    void SetUIInfo(const Shared<PartyMember>& member);
    void Clear();
    void Clickitem();

    Shared<PartyMember> curMember;

private:
    void Update() override;
};

class UIIngameParty : public Component {
public:
    static inline Ref<UIIngameParty> instance;
    static void Describe(Type<UIIngameParty>& type);

    // The bars of a party of five: the other four members.
    static constexpr size_t partySize = 4;

    void OnRecvPartyInfo();
    void UpdateHPMembers();
    void ClearUI();
    void clickpartyitem(UIIngamePartyItem& bar);

    void openPartyUI();
    void OpenPkSettingUI();
    // A row of players who may be fought: its player becomes the target; the panel's own selection stays.
    void clickpklistitem(const Ref<UIIngamePkListItem>& row);
    // Shows or hides the party health panel beside the bars, or the party's actions.
    void SwitchHealthPanel();
    void SwitchPartyMenu();
    void OnGotoMember();
    void OnPartyMemberRecall();
    void OnPartyDisband();
    void OnPartyLeave();
    void Kickmember();
    void LeaderEntrust();
    void CheckAutoAccep();
    // The confirmations' callbacks; they act on the member that the box was opened for.
    void Kick();
    void Leader();

    // The selected bar's member, or empty.
    Shared<PartyMember> SelectedMember() const;

    std::vector<Ref<UIIngamePartyItem>> hpitemList;
    std::vector<Ref<Node>> partyBtns;
    // The party's actions: on the selected member, and on the party.
    Ref<Node> partyMenu;
    Ref<Node> healthPanel;
    // The column of the bars and free places, which hides while the health panel stands in its place.
    Ref<Node> slotColumn;

private:
    void OnCreate() override;
    void OnShow() override;

    void Select(int oid);
    void Confirm(int textIndex, const char* callback);

    // The selection follows the member, not the slot it stood in when tapped.
    int selectedOid_ = 0;
    // The member that an open confirmation asks about.
    int askedOid_ = 0;
    // The actions may be opened without a party, for the player-killing settings; they close when a party ends.
    bool hadParty_ = false;
};

}  // namespace halcyra
