// The sandbox's siege: who may enter it, what a fallen object scores, and who holds the castle afterwards.
#include "sandbox/features/castles.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/guilds.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

// Runs the castle war on a clock set by hand: four guilds bid in the fixture's constructor, and
// each test moves the time to the hour it needs, sends masters in and strikes objects. Entry goes
// through the same packets a client sends, while strikes and gifts of the castle call Castles
// directly. Results are read from the castle's book, the scores, the object list and the messages
// queued for a player.
constexpr int kSiegeMap = 60;
constexpr int kMainTower = 1;
constexpr int kGate1 = 2;
constexpr int kAttackCrystal1 = 5;

// Four guilds bid on Tuesday; the sample castle's war gets ready on Saturday from 19:50 and runs from 20:00 to 20:30.
class SandboxSiege : public SandboxTest {
protected:
    // The clock must stand on the bidding day before the bids are sent. They fall from 500 to 200,
    // within each guild's 1000 gold, so the index in masters and gids is also the rank of the bid
    // and masters[3] is the lowest.
    SandboxSiege() {
        game.SetNow(DateTime(2026, 12, 29, 12, 0, 0));
        RunFor(1);
        for (int i = 0; i < 4; ++i) {
            Player& master = game.AddScriptedPlayer("Master" + std::to_string(i), PC_LANCER);
            GuildEntry& guild = game.Get<Guilds>().Found(master.character, "Guild" + std::to_string(i));
            guild.gold = 1000;
            game.Handle(master, Packet(C2G_CASTLE).Byte(CASTLEP_REGISTER_BID).Int32(1).Int32(500 - 100 * i));
            masters.push_back(&master);
            gids.push_back(guild.gid);
        }
    }

    // Setting the clock only changes the hour; the run after it lets the game act on the new time,
    // such as opening or ending the war.
    void MoveTo(DateTime now) {
        game.SetNow(now);
        RunFor(1);
    }

    void Enter(Player& player) { game.Handle(player, Packet(C2G_CASTLE).Byte(CASTLEP_ENTER_CASTLE).Int32(1)); }

    Castles& castles = game.Get<Castles>();
    std::vector<Player*> masters;
    std::vector<int> gids;
};

TEST_F(SandboxSiege, OnlyTheThreeBestBiddersEnterAndOnlyAtTheWarsHour) {
    ASSERT_EQ(castles.Book().bids.size(), 4u);
    Enter(*masters[0]);
    EXPECT_NE(masters[0]->zone.map, kSiegeMap) << "not during the bidding";

    // Five minutes before the war begins, entry is already open and the objects already stand.
    MoveTo(DateTime(2027, 1, 2, 19, 55, 0));
    for (Player* master : masters) Enter(*master);
    EXPECT_EQ(masters[0]->zone.map, kSiegeMap);
    EXPECT_EQ(masters[2]->zone.map, kSiegeMap);
    EXPECT_NE(masters[3]->zone.map, kSiegeMap) << "the fourth bid stays out";
    EXPECT_EQ(castles.Objects().size(), 12u);
}

// Guilds come in by many members: each stands on a place of his own in the ready zone of his side.
TEST_F(SandboxSiege, EntrantsStandApartInTheirSidesReadyZone) {
    // Guild 3 has the lowest bid and would be kept out as an attacker; holding the castle lets it
    // in as the defender.
    castles.GiveTo(gids[3]);
    std::vector<Player*> entrants = {masters[0], masters[1], masters[3]};
    for (int gid : gids) game.Get<Guilds>().Find(gid)->infoBit = GIF_AUTO_JOIN;
    for (int i = 0; i < 5; ++i) {
        Player& member = game.AddScriptedPlayer("Member" + std::to_string(i), PC_LANCER);
        // Members 0 and 2 join Guild0, 1 and 3 join Guild1, and member 4 joins Guild3. That is why
        // the last entrant counts as a defender below.
        const std::string guild = i < 4 ? "Guild" + std::to_string(i % 2) : "Guild3";
        game.Handle(member, Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String(guild));
        entrants.push_back(&member);
    }
    MoveTo(DateTime(2027, 1, 2, 20, 5, 0));
    for (Player* entrant : entrants) Enter(*entrant);

    const auto isDefender = [&](const Player* entrant) { return entrant == masters[3] || entrant == entrants.back(); };
    for (size_t i = 0; i < entrants.size(); ++i) {
        ASSERT_EQ(entrants[i]->zone.map, kSiegeMap) << entrants[i]->character.name;
        const Vec3 entry = isDefender(entrants[i]) ? Vec3{50, 0, 78} : Vec3{50, 0, 14};
        EXPECT_LT(entrants[i]->DistanceTo(entry), 6) << entrants[i]->character.name;
        // Compares each entrant with those before him, so every pair is measured once, across the
        // two sides as well.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GT(entrants[i]->DistanceTo(entrants[j]->position), 1.2f)
                << entrants[i]->character.name << " and " << entrants[j]->character.name;
        }
    }
}

TEST_F(SandboxSiege, AFallenObjectScoresOnceAndTheBestScoreTakesTheCastle) {
    MoveTo(DateTime(2027, 1, 2, 20, 5, 0));
    Enter(*masters[1]);
    Enter(*masters[2]);
    castles.Strike(*masters[1], kGate1, 1'000'000);
    // The gate has already fallen, so this blow must earn nothing: the score map holds guild 1
    // with 300 and no entry at all for guild 2.
    castles.Strike(*masters[2], kGate1, 1'000'000);
    EXPECT_EQ(castles.Scores(), (std::map<int, int>{{gids[1], 300}}));
    // Empties the queue, so that the result found later can only have come after this point.
    Take(*masters[1], G2C_CASTLE);

    MoveTo(DateTime(2027, 1, 2, 20, 30, 0));
    EXPECT_EQ(castles.Book().ownerGid, gids[1]);
    EXPECT_EQ(castles.Book().defenceGid, gids[1]);
    EXPECT_TRUE(castles.Objects().empty());
    const std::vector<Bytes> answers = Take(*masters[1], G2C_CASTLE);
    EXPECT_TRUE(std::ranges::any_of(answers, [](const Bytes& body) { return body[0] == CASTLEP_WAR_RESULT; }));
}

TEST_F(SandboxSiege, TheGuildThatFellsTheMainTowerDefendsAtANewTower) {
    MoveTo(DateTime(2027, 1, 2, 20, 5, 0));
    Enter(*masters[2]);
    // Kept as a number, because the tower at the front of the list is replaced once it falls.
    const int firstTower = castles.Objects().front().oid;
    castles.Strike(*masters[2], kMainTower, 1'000'000);
    RunFor(1);
    EXPECT_EQ(castles.Book().defenceGid, gids[2]);
    EXPECT_EQ(castles.Scores().at(gids[2]), 1000);
    // Fetched again after the fall. The new tower has another oid, is intact and belongs to guild
    // 2, which felled the old one.
    const SiegeObject& tower = castles.Objects().front();
    EXPECT_NE(tower.oid, firstTower);
    EXPECT_FALSE(tower.isDestroyed);
    EXPECT_EQ(tower.gid, gids[2]);
    const std::vector<Bytes> answers = Take(*masters[2], G2C_CASTLE);
    EXPECT_TRUE(
        std::ranges::any_of(answers, [](const Bytes& body) { return body[0] == CASTLEP_CHANGE_DEFENCE_GUILD; }));
}

// A castle given while its siege stands: the new defender holds what the former one held, and those on the siege map
// hear of each object that changes hands; what an attacker took stays his.
TEST_F(SandboxSiege, ANewDefenderTakesOverTheObjectsOfTheFormerOne) {
    MoveTo(DateTime(2027, 1, 2, 20, 5, 0));
    Enter(*masters[1]);
    castles.Strike(*masters[1], kAttackCrystal1, 1'000'000);
    // Drops the news of the crystal's capture, which would otherwise be counted with the updates
    // below.
    Take(*masters[1], G2C_CASTLE);

    castles.GiveTo(gids[3]);
    for (const SiegeObject& object : castles.Objects()) {
        EXPECT_EQ(object.gid, object.index == kAttackCrystal1 ? gids[1] : gids[3]) << "object " << object.index;
    }
    const std::vector<Bytes> answers = Take(*masters[1], G2C_CASTLE);
    // One update for each object but the crystal, which did not change hands: with 12 objects, 11
    // updates.
    EXPECT_EQ(
        std::ranges::count_if(answers, [](const Bytes& body) { return body[0] == CASTLEP_UPDATE_CASTLE_OBJECT_INFO; }),
        static_cast<ptrdiff_t>(castles.Objects().size()) - 1);
}

}  // namespace
}  // namespace halcyra::sandbox
