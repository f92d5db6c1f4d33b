// The sandbox's priest: buying back the experience of a death, counted against the recoveries for gold.
#include "net/protocol/etc_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

constexpr int kForGold = 0;
constexpr int kForRedDiamonds = 1;
constexpr int kLost = 500;

class SandboxDeathPenalty : public SandboxTest {
protected:
    void Die() { hero.character.standing.lostExp = kLost; }

    void Recover(int type) { game.Handle(hero, Packet(C2G_ETC).Byte(ETCP_REQUEST_RECOVERY_DEC_EXP).Int32(type)); }

    // The use count of the gold recoveries in each counter update received since the last call.
    std::vector<int> CountsSent() { return CountsSentTo(hero); }

    static std::vector<int> CountsSentTo(Player& player) {
        std::vector<int> counts;
        for (const Bytes& body : Take(player, G2C_ETC_COUNT)) {
            PacketReader reader(body);
            EXPECT_EQ(reader.ReadInt32(), ECP_UPDATE);
            EXPECT_EQ(reader.ReadInt32(), 1);
            reader.ReadLong();
            counts.push_back(reader.ReadInt32());
        }
        return counts;
    }

    Player& hero = game.AddScriptedPlayer("Hero", PC_LANCER);
};

// Three recoveries for gold a day, as the priest's counter shows; after them only red diamonds buy it back.
TEST_F(SandboxDeathPenalty, EachGoldRecoveryIsCountedUntilTheCounterIsUsedUp) {
    hero.character.level = 25;
    for (const int expected : {1, 2, 3}) {
        Die();
        Recover(kForGold);
        EXPECT_EQ(hero.character.standing.lostExp, 0) << expected;
        EXPECT_THAT(CountsSent(), testing::ElementsAre(expected));
    }
    const int gold = Inventory::Count(hero.character, kGold);
    Die();
    Recover(kForGold);
    EXPECT_EQ(hero.character.standing.lostExp, kLost);
    EXPECT_EQ(Inventory::Count(hero.character, kGold), gold);
    EXPECT_TRUE(CountsSent().empty());

    const int diamonds = Inventory::Count(hero.character, kRedDiamond);
    Recover(kForRedDiamonds);
    EXPECT_EQ(hero.character.standing.lostExp, 0);
    EXPECT_LT(Inventory::Count(hero.character, kRedDiamond), diamonds);
    EXPECT_TRUE(CountsSent().empty());
}

// A client that comes back is told the uses so far, and one that has used none is told nothing.
TEST_F(SandboxDeathPenalty, AReturningClientIsToldTheUsesSoFar) {
    hero.character.level = 25;
    Player& other = game.AddScriptedPlayer("Other", PC_LANCER);
    Die();
    Recover(kForGold);
    game.Leave(hero);
    game.Leave(other);
    EXPECT_THAT(CountsSentTo(game.AddScriptedPlayer("Hero", PC_LANCER)), testing::ElementsAre(1));
    EXPECT_TRUE(CountsSentTo(game.AddScriptedPlayer("Other", PC_LANCER)).empty());
}

// The count is kept with the character and starts afresh at the first sign-in of the next day, not before.
TEST_F(SandboxDeathPenalty, TheGoldRecoveriesStartAfreshOnTheNextDay) {
    game.SetNow(DateTime(2026, 3, 4, 23, 0, 0));
    Player* player = &game.AddScriptedPlayer("Daily", PC_LANCER);
    player->character.level = 25;
    const auto recover = [&] {
        player->character.standing.lostExp = kLost;
        game.Handle(*player, Packet(C2G_ETC).Byte(ETCP_REQUEST_RECOVERY_DEC_EXP).Int32(kForGold));
        return player->character.standing.lostExp == 0;
    };
    const auto signInAgain = [&] {
        game.Leave(*player);
        player = &game.AddScriptedPlayer("Daily", PC_LANCER);
        return CountsSentTo(*player);
    };
    for (int use = 0; use < 3; ++use) ASSERT_TRUE(recover()) << use;
    EXPECT_THAT(signInAgain(), testing::ElementsAre(3)) << "the same day";
    EXPECT_FALSE(recover());

    game.SetNow(DateTime(2026, 3, 5, 0, 30, 0));
    EXPECT_FALSE(recover()) << "the day turned while signed in";
    EXPECT_TRUE(signInAgain().empty());
    EXPECT_TRUE(recover());
    EXPECT_THAT(CountsSentTo(*player), testing::ElementsAre(1));
}

// With nothing lost nothing is taken and nothing counted.
TEST_F(SandboxDeathPenalty, ARecoveryWithNothingLostIsNotCounted) {
    hero.character.level = 25;
    const int gold = Inventory::Count(hero.character, kGold);
    Recover(kForGold);
    EXPECT_EQ(Inventory::Count(hero.character, kGold), gold);
    EXPECT_TRUE(CountsSent().empty());
}

}  // namespace
}  // namespace halcyra::sandbox
