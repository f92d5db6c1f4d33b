// The party window without a server: its rows, the leader's view, the order of its recall checks and the selection.
#include "ui/screens/social/ui_party_manager.h"

#include "base/format.h"
#include "data/util/battle_points.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/social/party_screen_test.h"
#include "ui/screens/social/party_search.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

// The message id under which Receive hands a member's periodic state to the client.
constexpr uint8_t kPartyAnswer = 45;

class PartyWindowTest : public PartyScreenTest {
protected:
    Ref<UIPartyManager> Open() {
        menu->OpenMenu(UI_TYPE::PARTY);
        Step(2);
        return UIPartyManager::instance;
    }
};

TEST_F(PartyWindowTest, RowsShowTheMembersThatFitAndTheLeadersView) {
    // Six others and the player make seven members, enough to put somebody in each row of the
    // window.
    FormParty({"B", "C", "D", "E", "F", "G"});
    const Ref<UIPartyManager> window = Open();
    ASSERT_TRUE(window);
    for (const Ref<UIPartyMember>& row : window->memberRows) EXPECT_TRUE(row->m_bUsed);
    // Row 0 is the player's own, so the first other member, B, stands in row 1.
    EXPECT_EQ(window->memberRows[1]->label_nick->Text(), "B");
    EXPECT_EQ(window->memberRows[1]->label_level->Text(), "Lv.10");
    EXPECT_TRUE(window->memberRows[1]->leaderbtns->ActiveSelf());
    EXPECT_FALSE(window->memberRows[0]->leaderbtns->ActiveSelf()) << "not on the player's own row";
    EXPECT_TRUE(window->btnDisband->ActiveSelf());
    EXPECT_FALSE(window->btnLeave->ActiveSelf());
    EXPECT_TRUE(Sees("소환"));
    EXPECT_TRUE(Sees("리더 위임"));

    // Changing the leader's id alone redraws nothing; the party-info handler then switches the
    // buttons from the leader's view to a member's.
    own->PARTY_LEADER_ID = 2;
    window->OnRecvPartyInfo();
    Step();
    EXPECT_FALSE(window->btnDisband->ActiveSelf());
    EXPECT_TRUE(window->btnLeave->ActiveSelf());
    EXPECT_FALSE(window->memberRows[1]->leaderbtns->ActiveSelf());
    EXPECT_FALSE(Sees("소환")) << "a member cannot call the party to him";
    EXPECT_FALSE(Sees("리더 위임")) << "nor hand on a lead he does not hold";
    EXPECT_TRUE(Sees("이동"));
}

// The power line is the member's power, never its health: the own as the HUD reckons it, another member's as the server
// gave it in an inspection. A body in this world carries too few stats to reckon it from, so before one the line is
// empty.
TEST_F(PartyWindowTest, ThePowerLineShowsThePowerThatTheServerGave) {
    FormParty({"B", "C"});
    // The health values here and below differ from the expected powers, so a line that showed
    // health by mistake would fail.
    own->objectData->status.base.max_hp = 8237;
    const Shared<PlayerData> near = AddPlayer(2);
    near->objectData->status.base.max_hp = 1720;
    auto inspected = MakeShared<PlayerData>();
    inspected->combatPoint = 3566;
    // The inspected copy is kept under the member's id, apart from the body that AddPlayer puts in
    // the world. The row must take 3566 from this copy.
    ObjectManager::instance->otherPlayerList.Add(2, inspected);
    const Ref<UIPartyManager> window = Open();
    ASSERT_TRUE(window);
    const uint64_t ownPower = CommonUtil::GetPlayerBattlePoint();
    // At least 1000 is needed for the thousands separator to appear, as in 3,566.
    ASSERT_GE(ownPower, 1000u);
    EXPECT_EQ(window->memberRows[0]->label_power->Text(), Format("전투력 : {0:N0}", ownPower));
    EXPECT_EQ(window->memberRows[1]->label_power->Text(), "전투력 : 3,566");
    // C has id 3 and no inspected copy, so the line is empty and does not claim a power of zero.
    EXPECT_EQ(window->memberRows[2]->label_power->Text(), "") << "a member never inspected";
}

// A member's place comes with his periodic state (a recall, a walk through a portal); the open window's row follows it.
TEST_F(PartyWindowTest, AMembersRowFollowsHimToAnotherMap) {
    FormParty({"B"});
    own->List_PartyMembers[1]->Member_MapID = 1;
    const Ref<UIPartyManager> window = Open();
    ASSERT_TRUE(window);
    // The row is selected before the update so that the last check can tell a redraw that keeps
    // the selection from one that drops it.
    window->ClickItem(*window->memberRows[1]);
    const Ref<Label>& place = window->memberRows[1]->label_location;
    EXPECT_EQ(place->Text(), "현재 위치 : 은빛여울 마을");

    // Member 2 at level 10 on map 5, 50 of 100 HP, no buffs and no guild.
    const std::string update =
        "0b 02000000 0a 32000000 64000000 00000000 00000000 05 00000000 00000000 00000000 00 0000000000000000 "
        "00 00 00000000 00000000 0000";
    // Only the message is delivered, with no call to the window's handler. The new map, 5 in place
    // of 1, has to reach the open row by the message's own path.
    Receive(kPartyAnswer, update);
    EXPECT_EQ(place->Text(), "현재 위치 : 서리 고원");
    EXPECT_TRUE(window->memberRows[1]->spr_check->ActiveSelf()) << "the selection stays";
}

TEST_F(PartyWindowTest, RecallTellsWhatIsMissingBeforeTheCoolDown) {
    FormParty({"B"});
    const Ref<UIPartyManager> window = Open();
    // A long cool-down runs from the start, so the first two warnings prove that a missing
    // selection and a selection of oneself are checked before it.
    own->partyTelCoolTime = 60;
    window->OnPartyMemberRecall();
    WaitFor("소환할 파티원을 선택하세요.", 1);

    window->memberRows[0]->ClickItem();
    // The pause lets the previous warning go before the next one is awaited.
    Wait(2.5);
    window->OnPartyMemberRecall();
    WaitFor("자기 자신은 소환할 수 없습니다.", 1);

    window->memberRows[1]->ClickItem();
    Wait(2.5);
    // The half second shows that the remaining time is cut and not rounded: 5.5 reads as 5, where
    // rounding would give 6.
    own->partyTelCoolTime = 5.5f;
    window->OnPartyMemberRecall();
    WaitFor("5초 후에 다시 할 수 있습니다.", 1);
    EXPECT_TRUE(Sent(""));
}

// The siege refuses a recall as it is built, and then nothing says that the member was recalled.
TEST_F(PartyWindowTest, ARecallThatTheSiegeRefusesIsNotToldAsDone) {
    FormParty({"B"});
    const Ref<UIPartyManager> window = Open();
    // The flag sits on a shared manager and is needed only during the call, so it is cleared
    // straight after, before any waiting.
    GuildManager::instance->isPlayingCastle = true;
    window->memberRows[1]->ClickItem();
    window->OnPartyMemberRecall();
    GuildManager::instance->isPlayingCastle = false;
    WaitFor("점령전 중에는 파티원을 소환할 수 없습니다.", 1);
    // Leaves time for a late success message to show itself; checking at once could miss it.
    Wait(3);
    EXPECT_FALSE(Sees("[ B ] 님을 소환했습니다."));
    EXPECT_TRUE(Sent(""));
}

TEST_F(PartyWindowTest, ARowsConfirmationActsOnItsMemberOnly) {
    FormParty({"B", "C"});
    const Ref<UIPartyManager> window = Open();
    window->memberRows[1]->Kickmember();
    WaitFor("[ B ] 님을 파티에서 추방하시겠습니까?", 1);
    // B leaves; C moves up into B's row before the answer.
    std::erase(own->List_PartyMembers, own->List_PartyMembers[1]);
    // The row now stands for C while the box still asks about B. The answer must follow the member
    // it was opened for, who is gone, so nothing is sent.
    window->OnRecvPartyInfo();
    EXPECT_EQ(window->memberRows[1]->label_nick->Text(), "C");
    Tap("확인");
    EXPECT_TRUE(Sent(""));

    // The selection is made after the move, so the lead goes to C, who keeps id 3 although he now
    // stands in row 1.
    window->memberRows[1]->ClickItem();
    window->OnPartyLeaderChange();
    EXPECT_TRUE(Sent("0800 1c 07 03000000"));
}

TEST_F(PartyWindowTest, AGuildMemberIsInvitableOnlyWhileLoggedInAndOutsideTheParty) {
    FormParty({"G2"});
    // Each pair is an id and a login state, and each covers one case: 11 is logged in and outside
    // the party, 12 is in a state that does not count as logged in, and 2 is logged in but already
    // in the party as G2.
    for (const auto& [pid, login] : {std::pair(11, 1), {12, 2}, {2, 1}}) {
        auto member = MakeShared<GuildMember>();
        member->PID = pid;
        member->Name = "G" + std::to_string(pid);
        member->Rank = GR_KNIGHT;
        member->SetLogin(login);
        GuildManager::instance->playerGuildMemberList.Set(pid, member);
    }
    const Ref<UIPartyManager> window = Open();
    window->ClickTab("1");
    Step();
    // Keyed by name, the result does not depend on the order of the rows, and comparing the whole
    // map also catches a missing or unexpected name.
    std::map<std::string, bool> invitable;
    for (int i = 0; i < window->SearchGrid->GetNode().ChildCount(); ++i) {
        const Ref<UIPartySearchItem> row = window->SearchGrid->GetNode().Child(i)->Get<UIPartySearchItem>();
        invitable[row->NickNameLabel->Text()] = row->searchBtn->ActiveSelf();
    }
    // The member list belongs to a shared manager, so the entries are taken out before the
    // comparison and do not reach other tests.
    for (const int pid : {11, 12, 2}) GuildManager::instance->playerGuildMemberList.Remove(pid);
    EXPECT_EQ(invitable, (std::map<std::string, bool>{{"G11", true}, {"G12", false}, {"G2", false}}));
}

TEST_F(PartyWindowTest, TheSearchRowOffersNoInvitationToAPlayerWhileHeIsInTheParty) {
    FormParty({"B"});
    const Ref<UIPartyManager> window = Open();
    FriendMember found;
    found.PID = 7;
    found.Name = "C";
    found.Level = 20;
    found.isConnect = true;
    // The found player is online and outside the party, which are the conditions for the invite
    // button to show.
    window->OnRecvSearchNickName(found);
    ASSERT_TRUE(window->searchResult->searchBtn->ActiveSelf());

    // He joins under the same id, 7, as in the search result. The party-info handler must look at
    // the standing result again, without a new search.
    own->List_PartyMembers.push_back(Member(7, "C"));
    window->OnRecvPartyInfo();
    EXPECT_FALSE(window->searchResult->searchBtn->ActiveSelf()) << "he joined and is still offered an invitation";
    own->List_PartyMembers.pop_back();
    window->OnRecvPartyInfo();
    EXPECT_TRUE(window->searchResult->searchBtn->ActiveSelf()) << "he left and can be asked again";
}

TEST_F(PartyWindowTest, TheNamePopupInvitesUnlessRaidMatchingSearchesAndTheSearchTabAsksForRecommendations) {
    const Ref<UIPartyManager> window = Open();
    // The search runs only for the first attempt, so the same popup is tried once refused and once
    // free.
    const Ref<UIRaidSearchingBtn> searching = Node::Create("Searching")->Add<UIRaidSearchingBtn>();
    searching->isSearching = true;
    UIRaidSearchingBtn::instance = searching;
    Tap("이름 초대");
    Tap("InviteName");
    Type("B");
    Tap("초대");
    UIRaidSearchingBtn::instance = nullptr;
    WaitFor("레이드 매칭 중에는 할 수 없습니다.", 1);
    EXPECT_TRUE(Sent(""));
    EXPECT_TRUE(window->partySearch->ActiveSelf()) << "a refusal leaves the popup open";

    Wait(2.5);
    // The name is not typed again: the refusal must have kept B in the field for this second
    // attempt to send it.
    Tap("초대");
    EXPECT_TRUE(Sent("0800 1c 01 4200 0000"));
    EXPECT_FALSE(window->partySearch->ActiveSelf());
    Tap("이름 초대");
    EXPECT_EQ(window->partySearch->label_text->Text(), "") << "the popup opens empty";
    // The back key closes only the popup; the window under it must stay open for the taps that
    // follow.
    Back();
    Step();
    EXPECT_FALSE(window->partySearch->ActiveSelf());

    Tap("이름으로");
    Tap("추천 친구 찾기");
    EXPECT_TRUE(Sent("0400 1d 09"));
}

}  // namespace
}  // namespace halcyra::test
