/*
 * Plays party packets to a local player with id 1 and a second player with id 2, and checks the
 * member list, the last chat line and the replies. FormParty creates the party and Member adds or
 * refreshes a row, so most tests start with these two. The server's packets alone change the list;
 * the client's own replies never do.
 */
#include <gmock/gmock.h>

#include "data/records/player_data.h"
#include "presentation/options/option_manager.h"
#include "support/wire_test.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

constexpr uint8_t kParty = 45;

// The body of a member who joined: object and player id 2, "B", class 1, level `level` on map 3, 500 of 1000 HP.
std::string Member(std::string_view level, std::string_view oid = "02000000") {
    // The same id fills both the object and the player field, so passing "01000000" announces the
    // local player. The level is given as a hex byte: "0a" is 10.
    return std::string("06 ") + std::string(oid) + " " + std::string(oid) + " 4200 0000 01 00 " + std::string(level) +
           " 00 03 0a000000 14000000 00000000 f4010000 e8030000 64000000 c8000000 00 0000000000000000";
}

class PartyAnswers : public WireTest {
protected:
    PartyAnswers() {
        UseSampleContent();
        own = AddLocalPlayer();
        other = AddPlayer(2);
        ChatManager::instance->Clear();
        // The options live in a shared manager and outlast a test, so both are reset before each
        // one.
        OptionManager::instance->SetPartyInviteOption(0);
        OptionManager::instance->SetPartyAcceptOption(0);
    }

    // PP_INFO: the local player (1) leads, auto-accept on.
    void FormParty() { Receive(kParty, "0a 01000000 00000000 01000000"); }

    static std::string LastLine() {
        const auto& lines = ChatManager::instance->chatList();
        return lines.empty() ? "none" : lines.back().msg;
    }

    // Returns the live list, so row numbers and references follow what later packets do to it.
    std::vector<Shared<PartyMember>>& Members() const { return own->List_PartyMembers; }

    Shared<PlayerData> own;
    Shared<PlayerData> other;
};

TEST_F(PartyAnswers, AMemberAnnouncedTwiceKeepsOneRowAndTheNewValues) {
    FormParty();
    ASSERT_EQ(Members().size(), 1u);
    EXPECT_TRUE(Members()[0]->IsLeader);
    EXPECT_EQ(own->AutoAccept, 1);
    EXPECT_THAT(LastLine(), testing::HasSubstr("파티가 생성되었습니다."));

    Receive(kParty, Member("0a"));
    // The second announcement must find the row by its id and overwrite it: the level goes from 10
    // to 11 and the size stays 2.
    Receive(kParty, Member("0b"));
    ASSERT_EQ(Members().size(), 2u);
    EXPECT_EQ(Members()[1]->Member_Name, "B");
    EXPECT_EQ(Members()[1]->Member_Level(), 11);
    EXPECT_EQ(Members()[1]->Member_MaxHp, 1000);
    EXPECT_TRUE(other->objectData->isPlayerPartyMember);

    // The server also announces the local player as a member: its row is replaced, not doubled.
    Receive(kParty, Member("0c", "01000000"));
    EXPECT_EQ(Members().size(), 2u);
}

TEST_F(PartyAnswers, TheLastMemberLeavingDisbandsAndTheOwnLeaveEmptiesTheList) {
    FormParty();
    Receive(kParty, Member("0a"));
    EXPECT_TRUE(Sent(""));

    // Once B is gone only the local player's row is left, which makes the client ask for the
    // disbanding. The row itself stays until the server confirms with the next 03.
    Receive(kParty, "03 02000000");
    EXPECT_EQ(Members().size(), 1u);
    EXPECT_FALSE(other->objectData->isPlayerPartyMember);
    EXPECT_THAT(LastLine(), testing::HasSubstr("[ B ] 님이 파티에서 탈퇴하였습니다."));
    EXPECT_TRUE(Sent("0400 1c 0e")) << "a party of one is disbanded";

    Receive(kParty, "03 01000000");
    EXPECT_TRUE(Members().empty());
    EXPECT_THAT(LastLine(), testing::HasSubstr("파티에서 탈퇴하였습니다."));
}

// Both options are on at first and the answer ends in 00, a refusal. With the block lifted, the
// same invitation is answered with 01.
TEST_F(PartyAnswers, TheOptionsAnswerAnInvitationBeforeAnyBox) {
    OptionManager::instance->SetPartyInviteOption(1);
    OptionManager::instance->SetPartyAcceptOption(1);
    Receive(kParty, "01 4100 0000");
    EXPECT_TRUE(Sent("0900 1c 02 4100 0000 00")) << "blocking wins over accepting";

    OptionManager::instance->SetPartyInviteOption(0);
    Receive(kParty, "01 4100 0000");
    EXPECT_TRUE(Sent("0900 1c 02 4100 0000 01"));
    EXPECT_TRUE(Members().empty()) << "only the server's answers make the party";
}

TEST_F(PartyAnswers, AnUpdateKeepsExactlyTheBuffsItListsThatTheTableKnows) {
    FormParty();
    Receive(kParty, Member("0a"));
    const std::string values =
        "0b 02000000 0c 2c010000 e8030000 32000000 c8000000 04 01000000 02000000 03000000 00 "
        "0000000000000000 ";
    const std::string tail = " 02 02000000 05010000 4700 0000";
    // The debuff 141, the unknown 999 and the buff 151.
    Receive(kParty, values + "03 8d000000 0a000000 01 e7030000 0a000000 01 97000000 14000000 02" + tail);
    // This reference survives the second update because the row is changed in place, not replaced.
    const PartyMember& member = *Members()[1];
    EXPECT_EQ(member.Member_Level(), 12);
    EXPECT_EQ(member.Member_CurHp, 300);
    EXPECT_EQ(member.Member_MapID, 4);
    EXPECT_EQ(member.G_Mark, 0x105);
    EXPECT_EQ(member.G_Name, "G");
    ASSERT_EQ(member.buffList.size(), 2u);
    EXPECT_TRUE(member.buffList[0].isDebuff);
    EXPECT_FALSE(member.buffList[1].isDebuff);
    EXPECT_EQ(member.buffList[1].buffLevel, 2);

    // A count of zero clears the buffs, since the list is rebuilt from each update and not merged.
    Receive(kParty, values + "00" + tail);
    EXPECT_TRUE(member.buffList.empty());
}

TEST_F(PartyAnswers, ALeaderChangeMovesTheMarkAndTheLeaderToTheFront) {
    FormParty();
    Receive(kParty, Member("0a"));
    // B moves from row 1 to row 0, and the mark has to leave the old leader, or two rows would
    // claim to lead.
    Receive(kParty, "09 02000000");
    EXPECT_EQ(own->PARTY_LEADER_ID, 2);
    ASSERT_EQ(Members().size(), 2u);
    EXPECT_EQ(Members()[0]->Member_OID, 2);
    EXPECT_TRUE(Members()[0]->IsLeader);
    EXPECT_FALSE(Members()[1]->IsLeader);

    Receive(kParty, "11 00000000");
    EXPECT_EQ(own->AutoAccept, 0);
}

}  // namespace
}  // namespace halcyra::test
