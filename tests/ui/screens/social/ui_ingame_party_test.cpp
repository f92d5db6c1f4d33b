// The HUD party panel without a server: the bars and what they draw, the selection and the confirmations.
#include "ui/screens/social/ui_ingame_party.h"

#include "data/tables/buff_table.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/social/party_screen_test.h"
#include "ui/screens/social/ui_party_hp_manager.h"

namespace halcyra::test {
namespace {

constexpr int kDebuff = 141;
constexpr int kBuff = 151;

class IngamePartyTest : public PartyScreenTest {
protected:
    IngamePartyTest() {
        panel = Instantiate(ResourceManager::instance->LoadUI("UI/Hud/Party"))->Get<UIIngameParty>();
        Step();
    }

    Ref<UIIngamePartyItem> Bar(size_t slot) const { return panel->hpitemList.at(slot); }

    static BuffInfo Buff(int index, int effect = 0) {
        BuffInfo buff;
        buff.SetBuffIndex(index);
        buff.special_effect = effect;
        return buff;
    }

    Ref<UIIngameParty> panel;
};

TEST_F(IngamePartyTest, BarsShowTheOtherMembersThatFitAndDrawTheirValues) {
    // Seven others: more than the panel holds.
    FormParty({"B", "C", "D", "E", "F", "G", "H"});
    auto& members = own->List_PartyMembers;
    members[1]->Member_MaxHp = 0;
    members[1]->Member_MapID = static_cast<uint8_t>(own->nMapID() + 1);
    members[2]->Member_MapID = static_cast<uint8_t>(own->nMapID());
    members[2]->Member_PosX = 49;
    for (int i = 0; i < 7; ++i) members[2]->buffList.push_back(Buff(i % 2 ? kBuff : kDebuff));
    members[2]->buffList.insert(members[2]->buffList.begin(), Buff(kBuff, 11));
    panel->UpdateHPMembers();
    Step();

    for (size_t slot = 0; slot < UIIngameParty::partySize; ++slot) {
        EXPECT_TRUE(Bar(slot)->ActiveSelf());
        EXPECT_FALSE(panel->partyBtns[slot]->ActiveSelf());
        EXPECT_EQ(Bar(slot)->curMember, members[slot + 1]);
    }
    EXPECT_EQ(Bar(0)->label_name->Text(), "Lv.10 B");
    EXPECT_EQ(Bar(0)->gauge_hp->FillAmount(), 0) << "no maximum yet, an empty gauge";
    EXPECT_EQ(Bar(0)->RangeLabel->Text(), "?");
    EXPECT_EQ(Bar(1)->gauge_hp->FillAmount(), 0.5f);
    EXPECT_EQ(Bar(1)->buffGrid->GetNode().ChildCount(), 6u) << "six of seven; the party-wide buff takes none";

    members[2]->buffList.resize(2);
    Step();
    EXPECT_EQ(Bar(1)->buffGrid->GetNode().ChildCount(), 1u);
}

TEST_F(IngamePartyTest, TheSelectionAndTheConfirmationsFollowTheMemberNotTheSlot) {
    FormParty({"B", "C", "D"});
    panel->UpdateHPMembers();
    Bar(0)->Clickitem();
    EXPECT_EQ(panel->SelectedMember()->Member_Name, "B");

    // B leaves while the box asks about banishing it: C, now in B's slot, is not banished.
    panel->Kickmember();
    WaitFor("[ B ] 님을 파티에서 추방하시겠습니까?", 1);
    std::erase(own->List_PartyMembers, own->List_PartyMembers[1]);
    panel->UpdateHPMembers();
    EXPECT_FALSE(panel->SelectedMember());
    Tap("확인");
    EXPECT_TRUE(Sent(""));

    // The box asks about C; the selection moves on to D; yes still banishes C.
    Bar(0)->Clickitem();
    panel->Kickmember();
    Bar(1)->Clickitem();
    EXPECT_EQ(panel->SelectedMember()->Member_Name, "D");
    Tap("확인");
    EXPECT_TRUE(Sent("0800 1c 04 03000000"));

    // Tapping the selected bar again lets it go.
    Bar(1)->Clickitem();
    EXPECT_FALSE(panel->SelectedMember());
}

TEST_F(IngamePartyTest, WithNothingSelectedTheActionsSayWhatIsMissing) {
    FormParty({"B"});
    panel->UpdateHPMembers();
    const struct {
        void (UIIngameParty::*action)();
        const char* warning;
    } taps[] = {{&UIIngameParty::LeaderEntrust, "파티장을 위임할 파티원을 선택하세요."},
                {&UIIngameParty::Kickmember, "추방할 파티원을 선택하세요."},
                {&UIIngameParty::OnPartyMemberRecall, "소환할 파티원을 선택하세요."}};
    for (const auto& [action, warning] : taps) {
        (*panel.*action)();
        WaitFor(warning, 1);
        Step(static_cast<int>(2.5 / kFrameSeconds));
    }
    EXPECT_TRUE(Sent(""));
    own->AutoAccept = 0;
    panel->CheckAutoAccep();
    EXPECT_TRUE(Sent("0800 1c 11 01000000"));
    panel->OnPartyDisband();
    EXPECT_TRUE(Sent("0400 1c 0e"));
    EXPECT_EQ(own->PARTY_LEADER_ID, 0);
}

// A refused go-to leaves the actions out for another try; one that is sent folds them.
TEST_F(IngamePartyTest, GoingToAMemberFoldsTheActions) {
    FormParty({"B"});
    panel->UpdateHPMembers();
    panel->SwitchPartyMenu();
    panel->OnGotoMember();
    EXPECT_TRUE(panel->partyMenu->ActiveSelf()) << "nobody selected";
    EXPECT_TRUE(Sent(""));
    Bar(0)->Clickitem();
    panel->OnGotoMember();
    EXPECT_TRUE(Sent("0800 1c 0d 02000000"));
    EXPECT_FALSE(panel->partyMenu->ActiveSelf());
}

// The eight actions stand on one solid backing, as one menu over the world, clear of its edge.
TEST_F(IngamePartyTest, TheActionsStandOnOneSolidBacking) {
    FormParty({"B"});
    panel->UpdateHPMembers();
    panel->SwitchPartyMenu();
    Step();
    const Ref<Sprite> backing = panel->partyMenu->Get<Sprite>();
    ASSERT_TRUE(backing) << "the actions float over the world";
    EXPECT_EQ(backing->SpriteName(), "frame_solid") << "names over heads would show through";
    const Rect menu = backing->WorldRect();
    for (const char* action :
         {"MemberActions/GoTo", "MemberActions/Recall", "MemberActions/Entrust", "MemberActions/Banish",
          "PartyActions/Leave", "PartyActions/Disband", "PartyActions/AutoAccept", "PartyActions/PkSetting"}) {
        const Ref<Node> button = panel->partyMenu->Find(action);
        ASSERT_TRUE(button) << action;
        const Rect shown = button->Get<Widget>()->WorldRect();
        EXPECT_TRUE(menu.Inset({4, 4, 4, 4}).Contains(shown.min) && menu.Inset({4, 4, 4, 4}).Contains(shown.max))
            << action << " sits on the backing's edge or outside it";
    }
}

// The open actions are a popup: the back key folds them, after a box that was opened over them.
TEST_F(IngamePartyTest, TheBackKeyFoldsTheActionsAfterABoxOverThem) {
    FormParty({"B"});
    panel->UpdateHPMembers();
    panel->SwitchPartyMenu();
    ASSERT_TRUE(panel->partyMenu->Active());
    Bar(0)->Clickitem();
    panel->Kickmember();
    WaitFor("[ B ] 님을 파티에서 추방하시겠습니까?", 1);

    Back();
    Step();
    EXPECT_FALSE(Sees("[ B ] 님을 파티에서 추방하시겠습니까?"));
    EXPECT_TRUE(panel->partyMenu->Active());
    Back();
    Step();
    EXPECT_FALSE(panel->partyMenu->Active());
    EXPECT_TRUE(Sent("")) << "nobody was banished";

    // Opened again, they fold again.
    panel->SwitchPartyMenu();
    Back();
    Step();
    EXPECT_FALSE(panel->partyMenu->Active());
}

// The members' panel and the actions are popups: the back key closes the one opened last, and only then asks to quit.
TEST_F(IngamePartyTest, TheBackKeyClosesThePanelsLatestFirst) {
    FormParty({"B"});
    panel->UpdateHPMembers();
    panel->SwitchHealthPanel();
    Back();
    Step();
    EXPECT_FALSE(panel->healthPanel->Active());
    EXPECT_FALSE(Sees("게임을 종료하시겠습니까?"));

    panel->SwitchHealthPanel();
    panel->SwitchPartyMenu();
    Back();
    Step();
    EXPECT_FALSE(panel->partyMenu->Active());
    EXPECT_TRUE(panel->healthPanel->Active());

    // Closed and opened again by its button, the members' panel is the latest.
    panel->SwitchPartyMenu();
    panel->SwitchHealthPanel();
    panel->SwitchHealthPanel();
    Back();
    Step();
    EXPECT_FALSE(panel->healthPanel->Active());
    EXPECT_TRUE(panel->partyMenu->Active());
    Back();
    Step();
    EXPECT_FALSE(panel->partyMenu->Active());
    EXPECT_FALSE(Sees("게임을 종료하시겠습니까?"));
}

// A screen that a panel's button opens lies over the panel's popups: the back key closes the screen first, then the
// popup under it, and only then asks to quit. Closed by its own button, the screen leaves the popup to the back key
// too.
TEST_F(IngamePartyTest, TheBackKeyClosesAScreenOpenedOverAPanelBeforeThePanel) {
    const auto openParty = [](UIIngameParty& panel) { panel.healthPanel->Get<UIPartyHPManager>()->OnPartyWindow(); };
    const struct {
        const char* what;
        Ref<Node> UIIngameParty::* popup;
        std::function<void(UIIngameParty&)> open;
    } cases[] = {
        {"PK settings over the actions", &UIIngameParty::partyMenu, &UIIngameParty::OpenPkSettingUI},
        {"party window over the actions", &UIIngameParty::partyMenu, &UIIngameParty::openPartyUI},
        {"party window over the members' panel", &UIIngameParty::healthPanel, openParty},
    };
    FormParty({"B"});
    panel->UpdateHPMembers();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Ref<Node> popup = (*panel).*each.popup;
        for (const bool byBack : {true, false}) {
            if (popup == panel->partyMenu)
                panel->SwitchPartyMenu();
            else
                panel->SwitchHealthPanel();
            ASSERT_TRUE(popup->Active());
            each.open(*panel);
            Step();
            ASSERT_FALSE(menu->uilist.empty());
            if (byBack) {
                Back();
            } else {
                menu->Close_Window();
            }
            Step();
            EXPECT_TRUE(menu->uilist.empty()) << "the screen closes first";
            EXPECT_TRUE(popup->Active()) << "the popup under it stays";
            Back();
            Step();
            EXPECT_FALSE(popup->Active());
            EXPECT_FALSE(Sees("게임을 종료하시겠습니까?"));
        }
    }
}

TEST_F(IngamePartyTest, LeavingAsLeaderDisbandsAndARaidKeepsThePartyTogether) {
    panel->OnPartyLeave();
    WaitFor("파티에 속해 있지 않습니다.", 1);
    EXPECT_TRUE(Sent(""));

    FormParty({"B"});
    own->isRaid = true;
    panel->OnPartyLeave();
    EXPECT_TRUE(Sent(""));
    own->isRaid = false;
    panel->OnPartyLeave();
    EXPECT_TRUE(Sent("0400 1c 0e"));
    EXPECT_EQ(own->PARTY_LEADER_ID, 0);
}

}  // namespace
}  // namespace halcyra::test
