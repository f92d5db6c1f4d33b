#include "sandbox/features/system_guides.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using test::Hex;
using testing::ElementsAre;

constexpr int kTrainingGuide = 10;  // its row pays 5000 gold
constexpr int kLevelTen = 101;      // a level-up event: 10000 gold and 10 potions

class SandboxGuides : public SandboxTest {
protected:
    void Ask(SYSTEM_GUIDE_PROTOCOL code, int index) {
        game.Handle(hero, Packet(C2G_SYSTEM_GUIDE).Byte(code).Int32(index));
    }

    Player& hero = game.AddScriptedPlayer("Hero");
};

TEST_F(SandboxGuides, AGuideGoesThroughItsStatesOnceAndPaysItsRewardIntoTheBag) {
    EXPECT_THAT(Take(hero, G2C_SYSTEM_GUIDE), ElementsAre(Hex("05"))) << "the sign-in lists no guide";
    Ask(SGP_ACCEPT, 99);  // a guide that the table lacks
    Ask(SGP_COMPLETE, kTrainingGuide);
    EXPECT_THAT(Take(hero, G2C_SYSTEM_GUIDE), ElementsAre()) << "nothing to complete before the acceptance";

    Ask(SGP_ACCEPT, kTrainingGuide);
    Ask(SGP_ACCEPT, kTrainingGuide);
    Ask(SGP_REWARD, kTrainingGuide);
    EXPECT_THAT(Take(hero, G2C_SYSTEM_GUIDE), ElementsAre(Hex("01 0a 00 00 00 00 00 00 00")));

    const int gold = Inventory::Count(hero.character, kGold);
    Ask(SGP_COMPLETE, kTrainingGuide);
    Ask(SGP_REWARD, kTrainingGuide);
    Ask(SGP_REWARD, kTrainingGuide);
    EXPECT_THAT(Take(hero, G2C_SYSTEM_GUIDE),
                ElementsAre(Hex("03 0a 00 00 00 01 00 00 00"), Hex("04 0a 00 00 00 02 00 00 00")));
    // Paid once, at once, as the reward box tells the player.
    EXPECT_EQ(Inventory::Count(hero.character, kGold), gold + 5000);
    EXPECT_TRUE(hero.character.records.Get<Mailbox>().letters.empty());
    EXPECT_EQ(GuideState(hero.character, kTrainingGuide), kGuideRewarded);
}

// A level-up event's notice says that its reward comes by mail: one letter for each item, the bag paid when it is
// taken.
TEST_F(SandboxGuides, ALevelUpEventMailsItsReward) {
    const int gold = Inventory::Count(hero.character, kGold);
    Ask(SGP_ACCEPT, kLevelTen);
    Ask(SGP_COMPLETE, kLevelTen);
    Ask(SGP_REWARD, kLevelTen);
    EXPECT_EQ(GuideState(hero.character, kLevelTen), kGuideRewarded);
    EXPECT_EQ(Inventory::Count(hero.character, kGold), gold);
    const auto& letters = hero.character.records.Get<Mailbox>().letters;
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].itemIndex, kGold);
    EXPECT_EQ(letters[0].count, 10000);
    EXPECT_EQ(letters[1].count, 10);
}

}  // namespace
}  // namespace halcyra::sandbox
