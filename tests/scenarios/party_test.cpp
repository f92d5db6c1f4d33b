// Parties played by taps against scripted players: an invitation from the player menu, the HUD's bars following the
// members, the HUD's actions on a member, an invitation left unanswered, an invitation by an unknown name, a request
// to join and a member invited again, and going to a member on another map.
#include "sandbox/features/party.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/options/option_manager.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/screens/social/ui_ingame_party.h"
#include "ui/screens/social/ui_message_box_party.h"
#include "ui/screens/social/ui_party_hp_manager.h"
#include "ui/screens/social/ui_party_manager.h"

namespace halcyra::test {
namespace {

constexpr int kTown = 1;

class PartyScenario : public FieldScenario {
protected:
    // The stored default accepts every invitation by itself; these players answer in the box.
    PartyScenario() { OptionManager::instance->SetPartyAcceptOption(0); }

    sandbox::Party& Parties() { return Server().Get<sandbox::Party>(); }

    // A scripted player that far to the hero's right.
    sandbox::Player& Beside(const std::string& name, float right) {
        sandbox::Player& other = Server().AddScriptedPlayer(name);
        Server().Get<sandbox::Teleports>().Send(other, ServerPlayer().zone, LocalObject()->Position() + kRight * right);
        AwaitBody(other.oid);
        return other;
    }

    size_t ClientPartySize() { return LocalPlayer()->List_PartyMembers.size(); }

    void InviteFromTheMenu(const sandbox::Player& other) {
        const size_t size = ClientPartySize();
        TapCharacter(*ObjectManager::instance->GetObject(other.oid));
        Tap(Format("Lv.1 {0}", other.character.name));
        Tap("파티 초대");
        WaitUntil([&] { return ClientPartySize() == std::max<size_t>(size, 1) + 1; }, "the new member", 5);
    }

    // The HUD bar that shows the member, or empty.
    Ref<UIIngamePartyItem> BarOf(const sandbox::Player& member) {
        for (const Ref<UIIngamePartyItem>& bar : UIIngameParty::instance->hpitemList) {
            if (bar->ActiveSelf() && bar->curMember && bar->curMember->Member_OID == member.oid) return bar;
        }
        return nullptr;
    }

    void Select(const sandbox::Player& member) {
        if (UIIngameParty::instance->SelectedMember() &&
            UIIngameParty::instance->SelectedMember()->Member_OID == member.oid)
            return;
        Tap(&BarOf(member)->GetNode());
        ASSERT_EQ(UIIngameParty::instance->SelectedMember()->Member_OID, member.oid);
    }
};

TEST_F(PartyScenario, APartyFormsFollowsItsMembersAndIsLedFromTheHud) {
    StandInMeadow({.level = 30});
    sandbox::Player& mate = Beside("동료", 3);
    sandbox::Player& stranger = Beside("나그네", -3);

    InviteFromTheMenu(mate);
    EXPECT_TRUE(Sees("동료님에게 파티 초대를 보냈습니다."));
    EXPECT_EQ(Parties().MembersOf(ServerPlayer()).size(), 2u);
    ASSERT_TRUE(BarOf(mate));
    EXPECT_EQ(ClientPartySize(), 2u);
    EXPECT_TRUE(LocalPlayer()->CheckPartyMember(mate.character.pid));

    // The bar follows the member's health, and tells the distance in whole units.
    mate.hp = mate.stats[A_MAX_HP] / 2;
    Wait(1.5);
    EXPECT_NEAR(BarOf(mate)->gauge_hp->FillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(BarOf(mate)->RangeLabel->Text(), "3\nm");

    InviteFromTheMenu(stranger);
    ASSERT_TRUE(BarOf(stranger));
    EXPECT_EQ(ClientPartySize(), 3u);

    // The health panel beside the bars tells the numbers.
    Tap("Details");
    Step(2);
    ASSERT_TRUE(UIPartyHPManager::instance);
    const Ref<UIPartyHPItem> row = UIPartyHPManager::instance->hpitemList.at(0);
    EXPECT_EQ(row->curMember->Member_OID, mate.oid);
    EXPECT_EQ(row->label_hp->Text(), Format("{0:N0} / {1:N0}", mate.hp, mate.stats[A_MAX_HP]));
    EXPECT_EQ(UIPartyHPManager::instance->hpitemList.at(1)->curMember->Member_OID, stranger.oid);
    Tap("Details");

    // The leader recalls one of two members who walked off: that one comes, beside him and not inside him; a second
    // recall sets the other down beside him as well, clear of the first.
    Server().Get<sandbox::Teleports>().Send(mate, ServerPlayer().zone, LocalObject()->Position() + kRight * 25.0f);
    Server().Get<sandbox::Teleports>().Send(stranger, ServerPlayer().zone, LocalObject()->Position() - kRight * 25.0f);
    Step(5);
    Select(mate);
    Tap("Actions");
    Tap("소환");
    // Behind the toast of the invitation.
    WaitFor("[ 동료 ] 님을 소환했습니다.", 3);
    EXPECT_LT(Distance(mate.position, ServerPlayer().position), 3);
    EXPECT_GT(Distance(stranger.position, ServerPlayer().position), 20) << "only the member chosen is called";
    LocalPlayer()->partyTelCoolTime = 0;
    Select(stranger);
    Tap("소환");
    WaitFor("[ 나그네 ] 님을 소환했습니다.", 3);
    for (const sandbox::Player* member : {&mate, &stranger}) {
        EXPECT_LT(Distance(member->position, ServerPlayer().position), 3);
        EXPECT_GT(Distance(Flat(member->position), Flat(ServerPlayer().position)), 1.5f);
    }
    EXPECT_GT(Distance(Flat(mate.position), Flat(stranger.position)), 1.5f);

    // Banishing asks first, and the bar goes with the member.
    Select(stranger);
    Tap("추방");
    WaitFor("[ 나그네 ] 님을 파티에서 추방하시겠습니까?", 1);
    Tap("확인");
    WaitUntil([&] { return ClientPartySize() == 2; }, "the banishment", 5);
    EXPECT_FALSE(BarOf(stranger));
    EXPECT_FALSE(UIIngameParty::instance->SelectedMember()) << "the selection left with its member";

    // The leadership goes over.
    Select(mate);
    Tap("위임");
    Tap("확인");
    WaitUntil([&] { return LocalPlayer()->PARTY_LEADER_ID == mate.oid; }, "the new leader", 5);
    EXPECT_EQ(Parties().LeaderOf(ServerPlayer()), &mate);
    EXPECT_TRUE(BarOf(mate)->leadericon->ActiveSelf());

    // An invitation that nobody answers is refused after a minute, and its inviter may ask again.
    Parties().Invite(stranger, ServerPlayer());
    WaitFor("[ 나그네 ] 님의 파티에 참여하시겠습니까?", 2);
    Wait(UIMessageBox_Party::kAnswerSeconds + 1);
    EXPECT_FALSE(Sees("[ 나그네 ] 님의 파티에 참여하시겠습니까?"));
    ASSERT_FALSE(Parties().answers.empty());
    EXPECT_EQ(Parties().answers.back(), std::pair(ServerPlayer().character.name, false));
    EXPECT_FALSE(UIMessageBox_Party::dicInvite.contains("나그네"));
}

// The health panel writes a full party's health and mana as large as the hero's own bars write his, and its four
// rows still stand inside the panel's list.
TEST_F(PartyScenario, TheHealthPanelWritesAFullPartysCountsAsLargeAsTheHerosBars) {
    StandInMeadow({.level = 30});
    for (const auto& [name, right] : {std::pair{"동료", 3.0f}, {"나그네", -3.0f}, {"길손", 6.0f}, {"벗", -6.0f}}) {
        const size_t size = ClientPartySize();
        Parties().Invite(ServerPlayer(), Beside(name, right));
        WaitUntil([&] { return ClientPartySize() == std::max<size_t>(size, 1) + 1; }, name, 5);
    }
    ASSERT_EQ(ClientPartySize(), 5u);
    Tap("Details");
    Step(2);
    ASSERT_TRUE(UIPartyHPManager::instance && UIPartyHPManager::instance->Shown());
    const Ref<Node> heroHp = Find("Hp")->Find("Label");
    const Ref<Node> heroMp = Find("Mp")->Find("Label");
    ASSERT_TRUE(heroHp && heroMp);
    const Rect list = UIPartyHPManager::instance->GetNode().Find("Rows")->Get<Widget>()->WorldRect();
    int rows = 0;
    for (const Ref<UIPartyHPItem>& row : UIPartyHPManager::instance->hpitemList) {
        if (!row->ActiveSelf() || !row->curMember) continue;
        ++rows;
        EXPECT_GE(row->label_hp->FontSize(), heroHp->Get<Label>()->FontSize());
        EXPECT_GE(row->label_mp->FontSize(), heroMp->Get<Label>()->FontSize());
        const Rect area = row->Get<Widget>()->WorldRect();
        EXPECT_TRUE(area.Intersection(list) == area) << "row " << rows << " inside the list";
    }
    EXPECT_EQ(rows, 4);
}

TEST_F(PartyScenario, LeavingByEitherButtonOrByTheOtherMemberEndsAPartyOfTwo) {
    StandInMeadow({.level = 30});
    sandbox::Player& mate = Beside("동료", 3);
    const auto over = [&] { return ClientPartySize() == 0 && Parties().MembersOf(mate).empty(); };

    // As a member, from the party window that an empty slot of the HUD panel opens; the leader left alone is out too.
    Parties().Invite(mate, ServerPlayer());
    WaitFor("[ 동료 ] 님의 파티에 참여하시겠습니까?", 2);
    Tap("참여");
    WaitUntil([&] { return ClientPartySize() == 2; }, "the party", 5);
    Tap("파티원 초대");
    WaitUntil([] { return static_cast<bool>(UIPartyManager::instance); }, "the party window", 2);
    EXPECT_TRUE(Sees("동료"));
    EXPECT_FALSE(CanReach("해산")) << "a member's window offers leaving, not disbanding";
    Tap("탈퇴");
    WaitUntil(over, "the end of the party", 5);
    Step(2);
    EXPECT_FALSE(UIPartyManager::instance) << "leaving closes the window";
    EXPECT_FALSE(BarOf(mate));

    // As the leader, from the HUD panel's actions, which need no selection to be reached: leaving is disbanding.
    InviteFromTheMenu(mate);
    Wait(2.5);
    Tap("Actions");
    Tap("위임");
    WaitFor("파티장을 위임할 파티원을 선택하세요.", 1);
    Tap("탈퇴");
    WaitUntil(over, "the disbanding", 5);
    EXPECT_FALSE(BarOf(mate));
    EXPECT_FALSE(UIIngameParty::instance->partyMenu->ActiveSelf()) << "the party's actions end with the party";

    // The other member leaves by itself, and the party of one that is left is over.
    InviteFromTheMenu(mate);
    ASSERT_TRUE(BarOf(mate));
    Parties().Leave(mate);
    WaitUntil(over, "the automatic disbanding", 5);
    Step(2);
    EXPECT_FALSE(BarOf(mate));
}

// An invitation by a name that nobody goes by is answered, so that the player knows that none went out.
TEST_F(PartyScenario, AnInvitationByAnUnknownNameSaysThatNobodyGoesByIt) {
    StandInMeadow({.level = 30});
    Tap("파티원 초대");
    WaitUntil([] { return static_cast<bool>(UIPartyManager::instance); }, "the party window", 2);
    Tap("이름 초대");
    Tap("InviteName");
    Type("바람의창");
    Tap("초대");
    WaitFor("해당 캐릭터를 찾을 수 없습니다.", 2);
    EXPECT_EQ(ClientPartySize(), 0u);
}

// Asking to join is answered by the asked player's invitation; inviting a member again is answered too.
TEST_F(PartyScenario, ARequestToJoinBringsAnInvitationAndAMemberInvitedAgainIsSaidToBeInAParty) {
    StandInMeadow({.level = 30});
    sandbox::Player& mate = Beside("동료", 3);

    TapCharacter(*ObjectManager::instance->GetObject(mate.oid));
    Tap("Lv.1 동료");
    Tap("파티 신청");
    WaitFor("[ 동료 ] 님의 파티에 참여하시겠습니까?", 2);
    Tap("참여");
    WaitUntil([&] { return ClientPartySize() == 2; }, "the party", 5);
    EXPECT_EQ(Parties().LeaderOf(ServerPlayer()), &mate) << "the asked player leads";

    Tap("파티원 초대");
    WaitUntil([] { return static_cast<bool>(UIPartyManager::instance); }, "the party window", 2);
    Tap("이름 초대");
    Tap("InviteName");
    Type("동료");
    Tap("초대");
    WaitFor("이미 파티에 속해 있습니다.", 2);
    EXPECT_EQ(Parties().MembersOf(mate).size(), 2u);
}

TEST_F(PartyScenario, TheWorldMapTakesThePlayerToAMemberOnAnotherMap) {
    StandInMeadow({.level = 30});
    sandbox::Player& mate = Server().AddScriptedPlayer("동료");
    ASSERT_EQ(mate.zone.map, kTown);

    // The member in town invites; the player accepts in the box.
    Parties().Invite(mate, ServerPlayer());
    WaitFor("[ 동료 ] 님의 파티에 참여하시겠습니까?", 2);
    Tap("참여");
    WaitUntil([&] { return ClientPartySize() == 2; }, "the party", 5);

    Tap("Btn_WorldMap");
    Tap(Format("Chapter1/{0}", kTown));
    WaitFor("동료", 2);
    Tap("동료");
    WaitFor("선택한 파티원에게 이동하시겠습니까?", 1);
    Tap("YES_Btn");
    WaitUntil([&] { return ServerPlayer().zone.map == kTown; }, "the teleport", 5);
    WaitUntilInWorld(*this);
    EXPECT_EQ(LocalPlayer()->nMapID(), kTown);
    EXPECT_LT(Distance(Flat(LocalObject()->Position()), Flat(mate.position)), 3);
    EXPECT_GT(LocalPlayer()->partyTelCoolTime, 0) << "the cool-down started";
}

}  // namespace
}  // namespace halcyra::test
