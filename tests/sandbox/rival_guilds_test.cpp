// The realm's rival guilds: founded once with their members, listed by the ranking and the search, and open to join.
#include "sandbox/features/rival_guilds.h"

#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/guilds.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

class SandboxRivalGuilds : public SandboxTest {
protected:
    // The guilds' names that a ranking or a search answer lists, in its order.
    static std::vector<std::string> Listed(Player& player, int code) {
        std::vector<std::string> names;
        for (const Bytes& body : Take(player, G2C_GUILD)) {
            PacketReader reader(body);
            if (reader.ReadByte() != code) continue;
            const int count = reader.ReadByte();
            for (int i = 0; i < count; ++i) {
                reader.ReadInt32();
                reader.ReadInt32();
                names.push_back(reader.ReadString());
                for (int skip = 0; skip < 7; ++skip) {
                    if (skip == 1) {
                        reader.ReadString();
                    } else {
                        reader.ReadInt32();
                    }
                }
            }
        }
        return names;
    }

    Guilds& guilds = game.Get<Guilds>();
};

TEST_F(SandboxRivalGuilds, AreFoundedOnceAndListedAndTheOpenOneTakesAPlayerAtOnce) {
    game.Get<RivalGuilds>().Found();
    game.Get<RivalGuilds>().Found();
    const GuildEntry* sun = guilds.Find("태양");
    const GuildEntry* moon = guilds.Find("달빛");
    ASSERT_TRUE(sun && moon);
    EXPECT_EQ(sun->members.size(), 2u) << "founding again adds nobody";
    EXPECT_EQ(game.roster.Find(sun->masterPid)->name, "검성");
    EXPECT_EQ(game.roster.Find(sun->masterPid)->level, 50);
    EXPECT_FALSE(sun->notice.empty());

    Player& player = game.AddScriptedPlayer("Newcomer", PC_GUNNER);
    game.Handle(player, Packet(C2G_GUILD).Byte(GP_REQUEST_RANKING_LIST));
    EXPECT_THAT(Listed(player, GP_REQUEST_RANKING_LIST), testing::ElementsAre("태양", "달빛"));
    game.Handle(player, Packet(C2G_GUILD).Byte(GP_REQUEST_SERACH).String("달"));
    EXPECT_THAT(Listed(player, GP_REQUEST_SERACH), testing::ElementsAre("달빛"));

    game.Handle(player, Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String("달빛"));
    EXPECT_EQ(player.character.standing.guildRank, GR_KNIGHT);
    EXPECT_EQ(player.character.standing.guildMark, moon->mark);
}

// A name that a player took first keeps its owner out of the rival guild; the guild is then left out.
TEST_F(SandboxRivalGuilds, LeaveOutAGuildWhoseMastersNameIsTaken) {
    Player& player = game.AddScriptedPlayer("검성", PC_LANCER);
    game.Get<RivalGuilds>().Found();
    EXPECT_EQ(guilds.Find("태양"), nullptr);
    EXPECT_EQ(player.character.standing.guildId, 0);
    EXPECT_NE(guilds.Find("달빛"), nullptr);
}

}  // namespace
}  // namespace halcyra::sandbox
