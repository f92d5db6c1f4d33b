// The sandbox's guardian collections: a complete collection lends its bonuses to the character's stats, which the
// client shows on its status sheet as the server sends them.
#include "net/protocol/item_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/guardians.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

constexpr int kGoat = 11;
constexpr int kFox = 21;
constexpr int kOwl = 31;
constexpr int kGolem = 61;
constexpr int kOwlCard = 12031;

class SandboxGuardianCollections : public SandboxTest {
protected:
    Stats Bonuses() {
        Stats stats = game.Get<Attributes>().StatsOf(hero.character);
        Stats base = game.Get<Attributes>().StatsOf(bare.character);
        for (int code = 0; code < A_ATTR_MAX; ++code) stats.Add(code, -base[code]);
        return stats;
    }

    Player& hero = game.AddScriptedPlayer("Hero", PC_LANCER);
    Player& bare = game.AddScriptedPlayer("Bare", PC_LANCER);
};

// The dawn ranch is the goat and the owl; the meadow friends the goat and the fox; the golem alone completes none.
TEST_F(SandboxGuardianCollections, OnlyCompleteCollectionsAddTheirBonuses) {
    struct Case {
        std::vector<int> held;
        int goldInc;
        int physicalAc;
        int maxHp;
    };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{kGoat, kGolem}, 0, 0, 0},
        {{kGoat, kOwl}, 300, 40, 0},
        {{kGoat, kFox, kOwl}, 300, 40, 150},
    };
    for (const Case& each : cases) {
        hero.character.records = {};
        for (const int guardian : each.held) AddGuardian(hero.character, guardian);
        const Stats bonuses = Bonuses();
        SCOPED_TRACE(each.held.size());
        EXPECT_EQ(bonuses[A_GOLD_INC], each.goldInc);
        EXPECT_EQ(bonuses[A_PHYSICAL_AC], each.physicalAc);
        EXPECT_EQ(bonuses[A_MAX_HP], each.maxHp);
    }
}

TEST_F(SandboxGuardianCollections, ACardThatCompletesACollectionSendsTheNewStats) {
    AddGuardian(hero.character, kGoat);
    const int gold = hero.stats[A_GOLD_INC];
    const Item& card = *game.Get<Inventory>().Give(hero, kOwlCard);
    Take(hero, G2C_UPDATEATTR);
    game.Handle(hero, Packet(C2G_ITEM).Byte(IP_USE).Long(card.uid).Byte(IT_BASE).Short(card.slot));
    EXPECT_EQ(hero.stats[A_GOLD_INC], gold + 300);
    bool told = false;
    for (const Bytes& body : Take(hero, G2C_UPDATEATTR)) told = told || body.at(4) == A_GOLD_INC;
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace halcyra::sandbox
