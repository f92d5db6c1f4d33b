/*
 * Checks how opponent lists, player records and rankings from the server become the local player's
 * arena and tower opponents. Ids above 100000000 stand for dummies, whose name, values and
 * equipment come from the table rows set up by the fixture; other ids are real players. A list
 * creates the opponents, and a later player record only fills in one that is already listed.
 */
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using TXGameTable::XML_DummyPlayer_Table;

// One entry of an opponent list: id, name, class, level, battle point, rank.
std::string Listed(std::string_view idHex, std::string_view nameHex, int rank) {
    // Class 1, level 30 and 10000 battle points are the same in every entry. The rank goes into a
    // single byte, so it must stay below 256.
    return fmt::format("{} {} 01 1e 10270000 {:02x}000000", idHex, nameHex, rank);
}

std::string Repeat(std::string_view hex, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += std::string(hex) + " ";
    return out;
}

class EtcRankingAnswers : public WireTest {
protected:
    EtcRankingAnswers() {
        // The rows differ on purpose: D1 has a weapon, D3 only a costume and D2 neither, so the
        // equipment found on an opponent tells which row it came from.
        UseTable<XML_DummyPlayer_Table>(R"(
            <pvpdummy pid="100000001" name="D1" class="lancer" physical_dmg="1000" physical_dmg_per="2500"
                      magic_dmg="1000" weapon="5" enchant="3" skill_1="11" skill_1_level="2"/>
            <pvpdummy pid="100000002" name="D2" skill_1_level="4"/>
            <pvpdummy pid="100000003" name="D3" costume="6"/>)");
    }

    Shared<PlayerData> local = AddLocalPlayer();
};

TEST_F(EtcRankingAnswers, ArenaListsLeaveOutTheOwnCharacterAndFillDummiesFromTheirRows) {
    // The own character, a real player at the last real id, and a dummy; then the real player again.
    Receive(G2C_ETC, "1f 03 " + Listed("01000000", "4100 0000", 1) + Listed("00e1f505", "4200 0000", 2) +
                         Listed("01e1f505", "4300 0000", 3));
    Receive(G2C_ETC, "1f 01 " + Listed("00e1f505", "4200 0000", 2));
    // Three entries and a repeat leave two opponents: id 1 is the local player, and the second
    // message updates id 100000000 instead of adding it again.
    ASSERT_EQ(local->playerListByPVP.size(), 2u);
    const PlayerData& real = *local->playerListByPVP[0];
    EXPECT_EQ(real.szName, "B");
    EXPECT_EQ(real.rankByPVP, 2);
    EXPECT_TRUE(real.activeItemList.empty());
    const PlayerData& dummy = *local->playerListByPVP[1];
    // The packet calls the dummy "C"; the name of its row wins.
    EXPECT_EQ(dummy.szName, "D1");
    EXPECT_EQ(dummy.charType.byClass, 1);
    // The percentage counts in ten-thousandths: 1000 plus 2500/10000 of 1000 is 1250. Magic damage
    // has no percentage in the row and stays at 1000.
    EXPECT_EQ(dummy.objectData->status.base.physical_dmg, 1250);
    EXPECT_EQ(dummy.objectData->status.base.magic_dmg, 1000);
    ASSERT_EQ(dummy.activeItemList.size(), 1u);
    EXPECT_EQ(dummy.activeItemList[0]->itemUID, -100);
    EXPECT_EQ(dummy.activeItemList[0]->itemEnchat_Level, 3);
}

TEST_F(EtcRankingAnswers, TheHonorTowerEndsWithTheDummyRowsAndPutsTheRealOpponentsLast) {
    // The table holds three dummies, fewer than a tower's sixty floors: the fill stops there.
    Receive(G2C_ETC, "20 03 " + Listed("02000000", "4200 0000", 4) + Listed("01000000", "4100 0000", 7) +
                         Listed("03000000", "4300 0000", 5));
    // The own entry is not an opponent, but its rank 7 is kept, and it counts among the three in
    // the ranking list.
    EXPECT_EQ(local->rankByHonor, 7);
    EXPECT_EQ(registry->PowerRankingList.size(), 3u);
    const auto& floors = local->playerListByHonor;
    ASSERT_EQ(floors.size(), 3u);
    // The two real opponents take the last two places, the better rank 4 at the very end, so only
    // the first floor is left to a dummy.
    EXPECT_EQ(floors[0]->szName, "D3");
    EXPECT_EQ(floors[0]->activeItemList.at(0)->itemUID, -101);
    EXPECT_EQ(floors[1]->szName, "C");
    EXPECT_EQ(floors[1]->rankByHonor, 5);
    EXPECT_EQ(floors[2]->szName, "B");
    // A real opponent of class 1 fights with the class's weapon, not with the dummy's.
    ASSERT_EQ(floors[2]->activeItemList.size(), 1u);
    EXPECT_EQ(floors[2]->activeItemList[0]->index(), 1212);
}

TEST_F(EtcRankingAnswers, APlayerRecordFillsTheListedOpponentAndAnUnknownOneIsDropped) {
    Receive(G2C_ETC, "1f 01 " + Listed("05000000", "4500 0000", 9));
    // Class 2 and level 31, followed by a block of 31 numbers that are all 100. Reading one number
    // too few or too many would upset the fields behind it.
    const std::string body = "02 01 1f 00000000 " + Repeat("64000000", 31) + "00 01 0b000000 03";
    Receive(G2C_ETC, "1e 01000000 00 05000000 4500 0000 " + body);
    const PlayerData& opponent = *local->playerListByPVP.at(0);
    EXPECT_EQ(opponent.charType.byClass, 2);
    EXPECT_EQ(opponent.objectData->status.level, 31);
    EXPECT_EQ(opponent.objectData->status.base.critical_dmg_resist, 100);
    // Player 6 is on no list, and the next body differs from the accepted one only in its leading
    // number, 7 instead of 1. Neither may leave a new player behind.
    Receive(G2C_ETC, "1e 01000000 00 06000000 4600 0000 " + body);
    Receive(G2C_ETC, "1e 07000000 00 05000000 4500 0000 " + body);
    EXPECT_EQ(registry->otherPlayerList.size(), 0u);
}

TEST_F(EtcRankingAnswers, TheArenaRankingReplacesEntriesAndUpdatesTheOwnRecord) {
    const std::string own = Listed("01000000", "4100 0000", 3) + " 4c040000";
    const std::string other = Listed("02000000", "4200 0000", 1) + " b0040000";
    Receive(G2C_ETC, "37 02 " + own + other);
    // The own entry arrives a second time and replaces the first, so two remain.
    Receive(G2C_ETC, "37 01 " + own);
    EXPECT_EQ(registry->pvpRankList.size(), 2u);
    EXPECT_EQ(local->objectData->status.pvp_rank, 3);
    EXPECT_EQ(local->objectData->status.pvp_score, 1100);
    // The other player came second in the packet but holds rank 1, so the result is ordered by
    // standing and not by arrival.
    EXPECT_EQ(registry->getPvPRank().front()->nPID, 2);
}

}  // namespace
}  // namespace halcyra::test
