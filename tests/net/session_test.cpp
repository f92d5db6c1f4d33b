/*
 * Walks a session from the lobby login through the game login and character list to the placing of
 * a character, against a local peer. Requests are compared byte by byte with what the peer
 * received, and answers are judged by the account, registry and game state they leave. The lobby's
 * answer supplies the key and the server address that the game login uses; here each test sets up
 * the part it needs by itself.
 */
#include "data/records/account_manager.h"
#include "data/tables/skill_table.h"
#include "net/connect_info.h"
#include "net/connector.h"
#include "net/network_manager.h"
#include "net/network_recv.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// A lancer of level 12 on map 3, with one worn item and a guild.
std::string Character(std::string_view name, std::string_view id, std::string_view lastLogin) {
    // The name comes in as UTF-16 hex, the id and login time as little-endian hex of four and
    // eight bytes. Among the fixed values are level 0c (12), experience e803 (1000), HP 10 of 20,
    // MP 30 of 40 and combat points f401 (500).
    return fmt::format(
        " {} 0000 {} 00  0001020103  0c  e803000000000000  0a000000 14000000 1e000000 28000000  03"
        " {} f4010000 01  01 e9030000 04  07000000 4700 0000 08000000 02000000 ",
        name, id, lastLogin);
}

class SessionTest : public WireTest {
protected:
    SessionTest() {
        account.userID = "ab";
        account.userPassWord = "c";
        account.loginType = ALT_GUEST;
    }

    // Announces two characters with the same login time, 5: "A" with id 101 first, then "B" with
    // id 100. Several tests depend on this order.
    void ReceiveTwoCharacters() {
        Receive(G2C_MYPCINFO, "00 0000000000000000 02" + Character("4100", "65000000", "0500000000000000") +
                                  Character("4200", "64000000", "0500000000000000"));
    }
    void Connect(NetworkManager::E_CONNECT server, std::function<void()> connected) {
        // Sets the clock just past one second, turning it back if it is later, so that the
        // e8030000 (1000) in the expected bytes is the same for each connection. The tiny excess
        // keeps rounding down from giving 999.
        clock.Advance(1 - clock.Seconds() + 1e-6);
        network.Connect(server, std::move(connected));
        WaitForTraffic();
        Step();
    }

    AccountManager& account = *AccountManager::instance;
    NetworkManager& network = *NetworkManager::instance;
};

TEST_F(SessionTest, TheLobbyLoginFillsTheAccount) {
    *ConnectInfo::instance = {"127.0.0.1", peer.Port()};
    Connect(NetworkManager::E_CONNECT_LOBBY,
            [&] { network.SendProtocol(C2L_ENTERLOBBY, false, {}, L2C_R_ENTERLOBBY); });
    // Each packet starts with its length, which counts its own two bytes: 0700, 01 and e8030000
    // make 7 bytes, and the login makes 16 (1000).
    EXPECT_TRUE(Sent("0700 01 e8030000   1000 02 6100 6200 0000 6300 0000 05 00 01"));

    // The body lacks its last byte, the server's busy state, which makes it a short answer until "
    // 01" is added below. The address bytes 7f000001 stand in reading order, while the port
    // fd3a0000 is little-endian: 0x3afd is 15101.
    const std::string accepted = "00 09000000 78563412 01  02000000 5300 0000 7f000001 fd3a0000 04";
    Receive(L2C_R_ENTERLOBBY, accepted);
    Receive(L2C_R_ENTERLOBBY, "07");
    EXPECT_EQ(account.authKey, 0) << "neither a short answer nor a refusal changes anything";
    EXPECT_EQ(Network_Recv::instance->lobbyResult(), ANS_ERR_WRONGID);

    Receive(L2C_R_ENTERLOBBY, accepted + " 01");
    EXPECT_EQ(account.userUID, 9);
    EXPECT_EQ(account.authKey, 0x12345678);
    EXPECT_EQ(account.CurrentGameServerName(), "S");
    EXPECT_EQ(account.currentGameServer(), "127.0.0.1");
    EXPECT_EQ(account.currentGameServerPort(), 15101);
    EXPECT_EQ(account.gameserverList.at(0).busyState, 1);
}

TEST_F(SessionTest, TheGameLoginSetsTheClockAndCompletesWithTheCharacterList) {
    account.authKey = 0x12345678;
    // On a little-endian machine 0x0100007F lies in memory as 7f 00 00 01, the byte order of
    // 127.0.0.1.
    account.gameserverList = {{.addr = 0x0100007F, .port = peer.Port()}};
    int completions = 0;
    Connect(NetworkManager::E_CONNECT_GAMESERVER,
            [&] { network.SendProtocol(C2G_LOGIN_EX, false, [&] { ++completions; }, G2C_MYPCINFO); });
    EXPECT_TRUE(Sent("0700 0b e8030000   1400 0d 6100 6200 0000 6300 0000 78563412 05 00 01"));

    // 3c is 60 seconds after the start of 1970. The game clock runs nine hours ahead of UTC, hence
    // 9:01.
    Receive(G2C_CODE, "00 00 3c00000000000000 00000000 00000000 00");
    EXPECT_EQ(game->systemTime, DateTime(1970, 1, 1, 9, 1, 0));
    EXPECT_NEAR((game->GetServerDateTime() - game->systemTime).TotalSeconds(), 0, 0.01);
    Receive(G2C_R_LOGIN, "0e");
    EXPECT_EQ(Network_Recv::instance->loginLog(), ANS_ERR_SAMEUSER);

    ReceiveTwoCharacters();
    ReceiveTwoCharacters();
    // The first list uses up the waiting callback; a second list must not run it again.
    EXPECT_EQ(completions, 1);
}

TEST_F(SessionTest, TheCredentialGoesOnTheWireButNeverIntoTheLog) {
    std::vector<std::string> lines;
    // Declared after the vector it writes to, so it is destroyed first and cannot write into a
    // dead one.
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    account.userPassWord = "hush";
    *ConnectInfo::instance = {"127.0.0.1", peer.Port()};
    Connect(NetworkManager::E_CONNECT_LOBBY,
            [&] { network.SendProtocol(C2L_ENTERLOBBY, false, {}, L2C_R_ENTERLOBBY); });
    account.gameserverList = {{.addr = 0x0100007F, .port = peer.Port()}};
    Connect(NetworkManager::E_CONNECT_GAMESERVER, [&] { network.SendProtocol(C2G_LOGIN_EX, false, {}, G2C_MYPCINFO); });
    EXPECT_TRUE(
        Sent("0700 01 e8030000  1600 02 6100 6200 0000 6800 7500 7300 6800 0000 05 00 01"
             "  0700 0b e8030000  1a00 0d 6100 6200 0000 6800 7500 7300 6800 0000 00000000 05 00 01"));

    // One that cannot be sent is reported without its fields.
    account.userPassWord = "hush" + std::string(300, 'h');
    // The password is now 304 characters long and the packet must not go out at all, which the
    // empty Sent confirms.
    Network_Send::instance->C2G_Login_Packet();
    EXPECT_TRUE(Sent(""));
    Receive(G2C_R_LOGIN, "08");
    // Without this the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find("hush"), std::string::npos) << line;
}

TEST_F(SessionTest, TheCharacterListReplacesThePlayersOnlyWhenItIsWhole) {
    UseTable<XML_Skill_Table>(
        R"(<skill index="5" class="lancer" default="1"/><skill index="6" class="lancer" default="2"/>
                                 <skill index="7" class="gunner" default="1"/>)");
    game->restartCharName = "B";
    game->restartCombatPoint = 777;
    ReceiveTwoCharacters();
    // The body promises two characters but ends after the second name. Its complete first one,
    // with a later login time, must not be taken over either.
    Receive(G2C_MYPCINFO, "00 0000000000000000 02" + Character("4300", "66000000", "0900000000000000") + "4400");

    ASSERT_EQ(registry->GetAllMyPlayer().size(), 2u);
    EXPECT_EQ(registry->playerUID, 101) << "of two equal login times the first counts";
    // "B" is the restart character, so its remembered 777 wins over the 500 in the list; "A" keeps
    // 500.
    EXPECT_EQ(registry->GetPlayer(100)->combatPoint, 777);
    const PlayerData& first = *registry->GetPlayer(101);
    EXPECT_EQ(std::tie(first.szName, first.nLevel, first.exp, first.combatPoint), std::tuple("A", 12, 1000, 500));
    EXPECT_EQ(std::tie(first.curHP, first.maxHP, first.curMP, first.maxMP), std::tuple(10, 20, 30, 40));
    EXPECT_EQ(std::tie(first.GID, first.G_Name, first.G_Mark, first.G_Rank), std::tuple(7, "G", 8, 2));
    EXPECT_EQ(first.activeItemList.at(0)->itemEnchat_Level, 4);
    // Skill 6 has another default value and skill 7 another class, so skill 5 alone is left for a
    // lancer.
    EXPECT_EQ(first.normalAttackList, std::vector{5});
}

TEST_F(SessionTest, CharacterRequestsHaveTheirLayoutsAndADeletionAwaitsItsAnswer) {
    account.createNickName = "한";
    account.createCharType = {1, 2, 3, 4, 5};
    registry->playerUID = 101;
    for (const uint8_t request : {C2G_NEWPC, C2G_LOADPC, C2G_RESTART}) network.SendProtocol(request, false, {}, 0);
    // A deletion is refused here and sends nothing, as the bytes below show. It goes through
    // CharDelete, which is told which character to delete.
    EXPECT_FALSE(network.SendProtocol(C2G_DELETEPC, false, {}, 0));
    EXPECT_TRUE(Sent("0c00 0e 5cd5 0000 0102030405   0700 10 65000000   0400 12 01"));

    bool isDeleted = false;
    network.CharDelete(100, [&] { isDeleted = true; }, G2C_MYPCINFO);
    EXPECT_TRUE(Sent("0700 0f 64000000"));
    // The fresh character list serves as the answer that completes the deletion.
    ReceiveTwoCharacters();
    EXPECT_TRUE(isDeleted);
}

TEST_F(SessionTest, TheLoadAnswerPlacesTheCharacterAndNoticesAnotherMap) {
    ReceiveTwoCharacters();
    // The order is x, z, height, angle. x and z are in tenths and height in hundredths: 123 gives
    // 12.3, -78 gives -7.8 and 150 gives 1.5. 5a00 is 90 degrees.
    const std::string place = " 7b000000 b2ffffff 96000000 5a00";
    Receive(G2C_R_LOAD, "2a000000 63000000 05" + place);
    EXPECT_FALSE(LocalPlayer()) << "the account has no such character";

    Receive(G2C_R_LOAD, "2a000000 64000000 05" + place);
    ASSERT_TRUE(LocalObject());
    EXPECT_EQ(LocalObject()->nOID, 42);
    EXPECT_EQ(LocalObject()->orgPos.pos, Vec3(12.3f, 1.5f, -7.8f));
    EXPECT_NEAR(ToEuler(LocalObject()->orgPos.rot).y, 90, 0.01);
    EXPECT_EQ(LocalPlayer()->nMapID(), 5);
    EXPECT_FALSE(game->isReLoading);

    // With map 5 current, an answer naming map 6 raises the reload flag, and the player's own map
    // number stays 5.
    game->currMapID = 5;
    Receive(G2C_R_LOAD, "2a000000 64000000 06" + place);
    EXPECT_TRUE(game->isReLoading);
    EXPECT_EQ(LocalPlayer()->nMapID(), 5);
}

TEST_F(SessionTest, AnOrdinaryCloseReasonOnlyDisconnects) {
    Receive(G2C_CLOSE, "04");
    EXPECT_FALSE(peer.IsConnected());
}

}  // namespace
}  // namespace halcyra::test
