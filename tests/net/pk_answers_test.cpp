/*
 * Feeds PK and guild-revenge messages, written as hex, to the client and checks what they leave in
 * the player's fight lists, the guild's revenge list and the chat. The first byte of each body
 * picks the operation; the helpers build the longer bodies around it. Chat and revenge list belong
 * to singletons that outlive a test, so the fixture empties both before line counts are compared.
 * Within a test the messages build on one another, so their order matters.
 */
#include <gmock/gmock.h>

#include "data/records/player_data.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "world/guild/guild_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

using testing::HasSubstr;

// An entry of the fight lists: player 8 "C" of class 2 in list `kind`, with `count` revenge teleports used.
std::string Entry(std::string_view code, std::string_view kind, std::string_view count) {
    // Numbers are little-endian and text is UTF-16 with a zero end, so 08000000 is 8 and 4300 0000
    // is "C". The count is passed as one byte and widened by the zeros behind it: "03" becomes
    // 03000000.
    return std::string(code) + " 08000000 " + std::string(kind) + " 4300 0000 02 00000000 0000000000000000 " +
           std::string(count) + "000000";
}

// A revenge entry on offender 8 "C", level 30, registered by "A", expiring in 2096.
std::string Revenge(std::string_view code) {
    // The expiry bytes 00286bee00000000 are 4,000,000,000 seconds since 1970, which is 07:06:40
    // UTC. The test below expects 16:06:40, nine hours ahead.
    return std::string(code) + " 00000000 08000000 4300 0000 4100 0000 02 1e000000 00286bee00000000 02000000";
}

class PkAnswers : public WireTest {
protected:
    PkAnswers() {
        UseSampleContent();
        own = AddLocalPlayer();
        ChatManager::instance->Clear();
        GuildManager::instance->GuildRevengeList.clear();
    }

    static size_t Lines() { return ChatManager::instance->chatList().size(); }
    // The empty case is handled because back() on an empty list is undefined; a missing line then
    // shows up as a readable mismatch.
    static std::string LastLine() {
        const auto& lines = ChatManager::instance->chatList();
        return lines.empty() ? "none" : lines.back().msg;
    }

    Shared<PlayerData> own;
};

TEST_F(PkAnswers, FightListsKeepOneEntryAPlayerAndTellOnlyWhatIsNews) {
    Receive(G2C_PK, Entry("00", "00", "03"));
    ASSERT_TRUE(own->Pk_BlackList[0].Get(8));
    EXPECT_EQ(own->Pk_BlackList[0].Get(8)->Tel_Count, 3);
    EXPECT_EQ(Lines(), 0u) << "a load never writes a line";

    // A count that goes up is a revenge teleport used: no news. One that goes down is a new defeat.
    Receive(G2C_PK, Entry("04", "00", "04"));
    EXPECT_EQ(Lines(), 0u);
    Receive(G2C_PK, Entry("04", "00", "02"));
    EXPECT_EQ(Lines(), 1u);
    EXPECT_THAT(LastLine(), HasSubstr("[ C ] 님에게 PK로 쓰러졌습니다."));
    // The same player is updated in place: three messages for player 8 still leave one entry.
    EXPECT_EQ(own->Pk_BlackList[0].size(), 1u);
    EXPECT_EQ(own->Pk_BlackList[0].Get(8)->Tel_Count, 2);

    Receive(G2C_PK, Entry("02", "01", "00"));
    EXPECT_THAT(LastLine(), HasSubstr("[ C ] 님과의 PK에서 승리했습니다."));
    // No field behind the name holds a 1, so the win is counted on arrival and not read from the
    // body.
    EXPECT_EQ(own->Pk_BlackList[1].Get(8)->Win, 1);

    // A delete from a list that the player does not have is ignored, and makes none.
    Receive(G2C_PK, "03 08000000 05");
    EXPECT_FALSE(own->Pk_BlackList.contains(5));
    Receive(G2C_PK, "03 08000000 00");
    EXPECT_FALSE(own->Pk_BlackList[0].Get(8));
    // Player 8 stood in both lists; deleting from list 0 must leave list 1 alone.
    EXPECT_TRUE(own->Pk_BlackList[1].Get(8));
}

TEST_F(PkAnswers, ModeFlagsAreTheLocalPlayersAndOtherStatesNeedAKnownPlayer) {
    Receive(G2C_PK, "07 01000000 07000000");
    EXPECT_EQ(own->Pk_mode_type_flag(), 7);
    EXPECT_TRUE(own->isPartyAttack);
    EXPECT_TRUE(own->isGuildAttack);
    // 7 is 1 + 2 + 4, while 1 keeps just the lowest bit. The two flags therefore have to be
    // cleared by a later message as well as set.
    Receive(G2C_PK, "07 01000000 01000000");
    EXPECT_FALSE(own->isPartyAttack);
    EXPECT_FALSE(own->isGuildAttack);
    Receive(G2C_PK, "07 09000000 06000000");
    EXPECT_EQ(own->Pk_mode_type_flag(), 1) << "another object's flags";

    const Shared<PlayerData> other = AddPlayer(9);
    Receive(G2C_PK, "08 09000000 03");
    Receive(G2C_PK, "0b 09000000 02 05000000 1000000000000000");
    EXPECT_EQ(other->pkp_grade, 3);
    EXPECT_EQ(other->pkGState, 2);
    EXPECT_EQ(other->pkLevel, 5);
    EXPECT_EQ(other->pkTime, 16);
    // Unknown players and codes without a branch change nothing.
    Receive(G2C_PK, "08 63000000 03");
    // 63000000 is object 99, which was never added. No check follows, so these messages pass by
    // being survived.
    Receive(G2C_PK, "0b 63000000 02 05000000 1000000000000000");
    Receive(G2C_PK, "05 09000000");
    Receive(G2C_PK, "0c");
}

TEST_F(PkAnswers, RevengeEntriesComeAndGoWithGuildLines) {
    Receive(G2C_PK_REVENGE, Revenge("00"));
    // The list is keyed by the offender, 8, and not by the zero that precedes it in the body.
    const Shared<GuildRevengeMember> entry = GuildManager::instance->GuildRevengeList.Get(8);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Name, "C");
    EXPECT_EQ(entry->Request_Name, "A");
    EXPECT_EQ(entry->Level, 30);
    EXPECT_EQ(entry->expired_time, DateTime(2096, 10, 2, 16, 6, 40));
    EXPECT_EQ(Lines(), 0u);

    Receive(G2C_PK_REVENGE, Revenge("03"));
    EXPECT_THAT(LastLine(), HasSubstr("C 님이 길드 복수 대상으로 등록되었습니다."));
    Receive(G2C_PK_REVENGE, Revenge("09"));
    EXPECT_THAT(LastLine(), HasSubstr("A 님이 C 님에 대한 복수를 수락했습니다."));
    EXPECT_EQ(GuildManager::instance->GuildRevengeList.size(), 1u);
    EXPECT_EQ(ChatManager::instance->chatList().back().type, CT_GUILD);

    Receive(G2C_PK_REVENGE, "0a 02");
    EXPECT_EQ(own->pkp_revenge_accept_count, 2);

    // This body carries the offender's number alone. Both names in the chat line come from the
    // held entry, so they must be read before the entry is removed.
    Receive(G2C_PK_REVENGE, "0b 08000000");
    EXPECT_THAT(LastLine(), HasSubstr("A 님이 등록한 C 님에 대한 복수에 성공했습니다."));
    EXPECT_FALSE(GuildManager::instance->GuildRevengeList.Get(8));
    const size_t lines = Lines();
    Receive(G2C_PK_REVENGE, "0c 08000000");
    EXPECT_EQ(Lines(), lines) << "an ended revenge that the list does not hold";

    auto member = MakeShared<GuildMember>();
    member->PID = 9;
    GuildManager::instance->playerGuildMemberList.Set(9, member);
    Receive(G2C_PK_REVENGE, "0d 09000000 04000000");
    Receive(G2C_PK_REVENGE, "0d 63000000 04000000");
    EXPECT_EQ(member->revengeCount, 4);
    // The constructor does not empty the member list, so the test takes its own member out again.
    GuildManager::instance->playerGuildMemberList.Remove(9);
}

}  // namespace
}  // namespace halcyra::test
