// The party's boxes without a server: one invitation box for each inviter, its answers, the recall box, and the box
// that goes to a member.
#include "ui/screens/social/ui_message_box_party.h"

#include "ui/shell/ui_game_menu.h"

#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/social/party_screen_test.h"
#include "ui/screens/social/ui_message_box_party_tel.h"
#include "ui/screens/social/ui_party_recall_msg_box.h"

namespace halcyra::test {
namespace {

// The question as worded for inviter A; other inviters get the same sentence with their own name
// in the brackets.
constexpr const char* kQuestionA = "[ A ] 님의 파티에 참여하시겠습니까?";

using PartyBoxesTest = PartyScreenTest;

// The box names the member it goes to, with level and map; a member no longer in the party is not named.
TEST_F(PartyBoxesTest, TheGoToMemberBoxNamesTheMember) {
    // FormParty puts the player at index 0 and gives the first name id 2, so index 1 and the id
    // passed to Open mean the same member.
    FormParty({"푸른늑대"});
    own->List_PartyMembers[1]->Member_MapID = 3;
    UIMessageBox_PartyTel::Open(2);
    Step(2);
    EXPECT_TRUE(Sees("푸른늑대  Lv.10 · 바람의 초원"));
    UIMessageBox_PartyTel::goUIPopWnd->Get<UIMessageBox_PartyTel>()->ClickClose();
    Step();
    // No member has id 9, so the box falls back to a question that names nobody.
    UIMessageBox_PartyTel::Open(9);
    Step(2);
    EXPECT_TRUE(Sees("선택한 파티원에게 이동하시겠습니까?"));
    EXPECT_FALSE(Sees("Member"));
}

TEST_F(PartyBoxesTest, BackRefusesAnInvitationAndTheInviterMayAskAgain) {
    UIMessageBox_Party::Open("A");
    // The second call finds A already in dicInvite and must add no box. That entry has to go when
    // the box closes, or the third call further down would be ignored too.
    UIMessageBox_Party::Open("A");
    Step(2);
    EXPECT_EQ(menu->messageBoxList.size(), 1u) << "one box for one inviter";

    Back();
    Step();
    EXPECT_FALSE(Sees(kQuestionA));
    EXPECT_TRUE(Sent("0900 1c 02 4100 0000 00")) << "one refusal";
    EXPECT_FALSE(UIMessageBox_Party::dicInvite.contains("A"));

    UIMessageBox_Party::Open("A");
    Step(2);
    EXPECT_TRUE(Sees(kQuestionA));
}

TEST_F(PartyBoxesTest, BackAfterAnAcceptRefusedByRaidMatchingRefusesAgainAndFreesTheInviter) {
    // A hand-made button stands in the static instance, which is where accepting an invitation
    // looks for a running raid search.
    const Ref<UIRaidSearchingBtn> searching = Node::Create("Searching")->Add<UIRaidSearchingBtn>();
    searching->isSearching = true;
    UIRaidSearchingBtn::instance = searching;
    UIMessageBox_Party::Open("A");
    Step(2);
    // Saying yes during a search sends a refusal but does not close the box, so the back key still
    // has a box to answer for.
    UIMessageBox_Party::goUIPopWnd->Get<UIMessageBox_Party>()->AnswerYes();
    Step();
    EXPECT_TRUE(Sent("0900 1c 02 4100 0000 00")) << "the accept is refused";
    EXPECT_TRUE(Sees(kQuestionA)) << "and the box stays";

    Step(static_cast<int>(3 / kFrameSeconds));  // the warning's toast goes
    Back();
    Step();
    // The instance is static, so it is emptied here and does not carry a running search into a
    // later test.
    UIRaidSearchingBtn::instance = nullptr;
    EXPECT_FALSE(Sees(kQuestionA));
    EXPECT_TRUE(Sent("0900 1c 02 4100 0000 00")) << "the hidden box refuses again";
    EXPECT_FALSE(UIMessageBox_Party::dicInvite.contains("A")) << "the box is destroyed";
}

TEST_F(PartyBoxesTest, AcceptingLeavesTheOldPartyFirstAndClosesTheOtherInvitationsUnanswered) {
    FormParty({"B"});
    // With B as leader the player is an ordinary member, which shows that the old party is left by
    // the disband message whatever his role.
    own->PARTY_LEADER_ID = 2;
    UIMessageBox_Party::Open("A");
    UIMessageBox_Party::Open("C");
    Step(2);
    ASSERT_TRUE(Sees("[ C ] 님의 파티에 참여하시겠습니까?"));

    // goUIPopWnd refers to the box opened last, so this accepts C and not A.
    UIMessageBox_Party::goUIPopWnd->Get<UIMessageBox_Party>()->AnswerYes();
    Step();
    // The comparison covers both messages in their order, so a refusal sent to A as its box closes
    // would fail it.
    EXPECT_TRUE(Sent("0400 1c 0e 0900 1c 02 4300 0000 01")) << "disband, even as a member, then the acceptance";
    EXPECT_FALSE(Sees(kQuestionA));
    EXPECT_TRUE(UIMessageBox_Party::dicInvite.empty());
}

TEST_F(PartyBoxesTest, ARecallBoxAnswersOnceAndRefusesWhenItGoesUnanswered) {
    FormParty({"B"});
    own->PARTY_LEADER_ID = 2;
    // The box is given only the caller's id and finds the name B among the party members.
    menu->OpenPartRecallMsgBox(2);
    Step(2);
    ASSERT_TRUE(UIPartyRecallMsgBox::instance);
    EXPECT_TRUE(Sees("파티장 [ B ] 님이 소환합니다.\n이동하시겠습니까?"));
    Back();
    Step();
    EXPECT_TRUE(Sent("0900 1c 0f 02000000 00"));
    EXPECT_FALSE(UIPartyRecallMsgBox::instance);

    menu->OpenPartRecallMsgBox(2);
    Step(2);
    // The argument "1" means yes. A single message is expected, so closing the box after an answer
    // must not add the refusal that the back key sends.
    UIPartyRecallMsgBox::instance->OnClickBtn("1");
    Step();
    EXPECT_TRUE(Sent("0900 1c 0f 02000000 01"));
}

}  // namespace
}  // namespace halcyra::test
