/*
 * Follows the local player's four friend lists, friends, requests sent, requests received and
 * recommendations, through the server's answers. The first byte of a body is the sub-code, and the
 * entry texts kB and kC are reused behind different ones, so the same player can appear in any of
 * the lists. Players standing nearby are separate objects whose friend mark must follow the friend
 * list, and two of the steps also leave a chat line.
 */
#include "data/records/player_data.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Player 7 "B", class 2, level 30; then player 8 "C", class 0, level 40; each with no logout time, comment, guild.
constexpr std::string_view kB = "07000000 4200 0000 02 1e 0000000000000000 0000 0000 00000000";
constexpr std::string_view kC = "08000000 4300 0000 00 28 0000000000000000 0000 0000 00000000";

class FriendAnswers : public WireTest {
protected:
    FriendAnswers() {
        UseSampleContent();
        local = AddLocalPlayer();
        ChatManager::instance->Clear();
    }

    // Joins text only; Receive gets the result as hexadecimal digits, so a body can be put
    // together from a code, an entry and the trailing flags.
    static std::string Hex(std::string_view code, std::string_view rest) {
        return std::string(code) + " " + std::string(rest);
    }

    // Keeps the list's order, so comparing the names checks sorting and membership at once.
    std::vector<std::string> Names(const PlayerData::FriendMembers& list) const {
        std::vector<std::string> names;
        for (const auto& member : list) names.push_back(member->Name);
        return names;
    }

    Shared<PlayerData> local;
};

TEST_F(FriendAnswers, LoadsFillTheListsOnceEachAndLoginsSortTheFriends) {
    const Shared<PlayerData> nearby = AddPlayer(7);
    // The two trailing bytes are points given and points received: B has 0 and 1. B loads first at
    // level 30 but ends up behind C at level 40.
    Receive(G2C_FRIEND, Hex("04", kB) + " 00 01");
    Receive(G2C_FRIEND, Hex("04", kC) + " 01 00");
    EXPECT_EQ(Names(local->FriendList), (std::vector<std::string>{"C", "B"})) << "the higher level first";
    // The mark goes onto an object that was already in the world when the list arrived.
    EXPECT_TRUE(nearby->objectData->isPlayerFriendMember);
    EXPECT_EQ(local->FriendList[1]->PointRecv, 1);

    // A repeated load takes the place of the entry it repeats: now level 50, points given.
    Receive(G2C_FRIEND, "04 07000000 4200 0000 02 32 0000000000000000 0000 0000 00000000 01 00");
    ASSERT_EQ(local->FriendList.size(), 2u);
    EXPECT_EQ(Names(local->FriendList), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(local->FriendList[0]->PointSend, 1);

    // C logs in and goes first; B logs out at second 60; an unknown player's login changes nothing.
    Receive(G2C_FRIEND, "00 08000000");
    Receive(G2C_FRIEND, "01 07000000 3c00000000000000");
    Receive(G2C_FRIEND, "00 63000000");
    // C has level 40 against 50 for B, so being connected counts before the level.
    EXPECT_EQ(Names(local->FriendList), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(local->FriendList[0]->isConnect);
    EXPECT_EQ(local->FriendList[1]->LogoutTime, 60);

    // Each entry arrives twice, first as a request sent (05) and then as one received (06); the
    // repeats must not add a second entry.
    Receive(G2C_FRIEND, Hex("05", kB));
    Receive(G2C_FRIEND, Hex("05", kB));
    Receive(G2C_FRIEND, Hex("06", kC));
    Receive(G2C_FRIEND, Hex("06", kC));
    EXPECT_EQ(local->FriendRequestList.size(), 1u);
    EXPECT_EQ(local->FriendRecvList.size(), 1u);
}

TEST_F(FriendAnswers, RecommendationsLeaveOutPlayersAlreadyAskedAndReadOnToTheEnd) {
    // Puts B among the requests sent, which is what keeps B out of the recommendations below.
    Receive(G2C_FRIEND, Hex("15", kB));
    EXPECT_EQ(ChatManager::instance->chatList().back().msg,
              "[ffffff][System] B 님에게 친구요청을 보냈습니다. [-][FF][-]");
    // B is left out but its bytes still have to be read, since the entry of C starts right behind
    // them.
    Receive(G2C_FRIEND, Hex("09 02", kB) + " " + std::string(kC));
    EXPECT_EQ(Names(local->FriendRecommendList), (std::vector<std::string>{"C"}));

    // Takes the request to B back out of the list.
    Receive(G2C_FRIEND, "16 07000000");
    EXPECT_TRUE(local->FriendRequestList.empty());
}

TEST_F(FriendAnswers, ANewFriendIsMarkedAndAnEndedFriendshipUnmarked) {
    const Shared<PlayerData> nearby = AddPlayer(8);
    Receive(G2C_FRIEND, Hex("11", kC));
    EXPECT_EQ(Names(local->FriendRecvList), (std::vector<std::string>{"C"}));
    // Removes the received request again, by the player's id alone.
    Receive(G2C_FRIEND, "12 08000000");
    EXPECT_TRUE(local->FriendRecvList.empty());

    Receive(G2C_FRIEND, Hex("19", kC) + " 00 00");
    EXPECT_TRUE(nearby->objectData->isPlayerFriendMember);
    EXPECT_EQ(ChatManager::instance->chatList().back().msg, "[ffffff][System] C 님과 친구가 됐습니다. [-][FF][-]");
    // Sub-code 20 sets the points given and 21 the points received. Both were 0 when the
    // friendship began.
    Receive(G2C_FRIEND, "20 08000000 01");
    Receive(G2C_FRIEND, "21 08000000 01");
    EXPECT_EQ(local->FriendList[0]->PointSend, 1);
    EXPECT_EQ(local->FriendList[0]->PointRecv, 1);

    // Ending the friendship has to clear the nearby player's mark too, not just the list entry.
    Receive(G2C_FRIEND, "1a 08000000");
    EXPECT_TRUE(local->FriendList.empty());
    EXPECT_FALSE(nearby->objectData->isPlayerFriendMember);
}

}  // namespace
}  // namespace halcyra::test
