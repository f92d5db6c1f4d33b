// The sandbox's ready-made players: the arena fights those that hold an arena rank, and the honor tower's lower
// floors are held by the others.
#include "data/tables/char_tables.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_DummyPlayer;
using TXGameTable::XML_DummyPlayer_Table;

class SandboxDummyPlayers : public SandboxTest {
protected:
    // The ids of the players listed by the answer to that request: an opponent list or the arena ranking.
    std::vector<int> Listed(ETC_PROTOCOL request) {
        Packet packet = Packet(C2G_ETC).Byte(request);
        if (request == ETCP_PVP_REQUEST_RANKING_LIST) packet.Int32(0);
        game.Handle(hero, packet);
        const std::vector<Bytes> answers = Take(hero, G2C_ETC);
        EXPECT_EQ(answers.size(), 1u);
        if (answers.empty()) return {};
        PacketReader reader(answers.front());
        EXPECT_EQ(reader.ReadByte(), request);
        std::vector<int> ids(reader.ReadByte());
        for (int& id : ids) {
            id = reader.ReadInt32();
            reader.ReadString();
            reader.ReadByte();
            reader.ReadByte();
            reader.ReadInt32();
            reader.ReadInt32();
            if (request == ETCP_PVP_REQUEST_RANKING_LIST) reader.ReadInt32();
        }
        return ids;
    }

    Player& hero = game.AddScriptedPlayer("Hero", PC_LANCER);
};

TEST_F(SandboxDummyPlayers, TheArenaOffersAndRanksOnlyTheDummiesWithAnArenaRank) {
    hero.character.level = 45;
    Take(hero, G2C_ETC);
    std::vector<int> ranked;
    int unranked = 0;
    for (const XML_DummyPlayer& row : game.Table<XML_DummyPlayer_Table>().pvpdummy) {
        if (row.rank > 0) {
            ranked.push_back(row.pid);
        } else {
            ++unranked;
        }
    }
    ASSERT_FALSE(ranked.empty());
    ASSERT_GT(unranked, 0) << "the sample holds honor floor holders outside the arena";
    EXPECT_EQ(Listed(ETCP_REQUEST_PLAYER_LIST_BY_PVP), ranked);
    std::vector<int> ranking = ranked;
    ranking.push_back(hero.character.pid);
    EXPECT_EQ(Listed(ETCP_PVP_REQUEST_RANKING_LIST), ranking);
    EXPECT_EQ(hero.character.standing.pvpRankTotal, static_cast<int>(ranked.size()) + 1);
}

}  // namespace
}  // namespace halcyra::sandbox
