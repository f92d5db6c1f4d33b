/*
 * Asks MyCharacter the same questions while the world fills and empties: with no player, with only
 * another one, with a local one, with his world object gone and after a logout. The answers must
 * follow the registry at each call, since the test changes only the registry and the player.
 */
#include "world/my_character.h"
#include "data/records/item_data.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using MyCharacterTest = WorldTest;

TEST_F(MyCharacterTest, AnswersForTheChosenCharacterAndNeutrallyWithoutOne) {
    // Neutral is an answer, not a failure: PC_END stands for no class and null for no status, so a
    // caller has to check the status before using it.
    const auto expectNeutral = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(MyCharacter::Exists());
        EXPECT_EQ(MyCharacter::Level(), 0);
        EXPECT_EQ(MyCharacter::Class(), RZ_Network::PC_END);
        EXPECT_EQ(MyCharacter::Status(), nullptr);
        EXPECT_EQ(MyCharacter::Money(IMT_GOLD), 0u);
    };
    expectNeutral("before a character is chosen");
    AddPlayer(7)->objectData->status.level = 30;
    expectNeutral("with only another player in the world");

    const Shared<PlayerData> me = AddLocalPlayer();
    me->objectData->status.level = 42;
    me->charType.byClass = RZ_Network::PC_LANCER;
    auto diamonds = MakeShared<ItemData>(IMT_DIAMOND_RED);
    diamonds->sub_type = "isc_red_diamond";
    diamonds->itemCount = 300;
    me->MoneyList.push_back(diamonds);
    EXPECT_TRUE(MyCharacter::Exists());
    EXPECT_EQ(MyCharacter::Level(), 42);
    EXPECT_EQ(MyCharacter::Class(), RZ_Network::PC_LANCER);
    EXPECT_EQ(MyCharacter::Status(), &me->objectData->status);
    EXPECT_EQ(MyCharacter::Money(IMT_DIAMOND_RED), 300u);
    // MoneyList holds no gold item, which reads as 0.
    EXPECT_EQ(MyCharacter::Money(IMT_GOLD), 0u);

    // A chosen character whose world object has not come yet has a class and money, but no status and no level.
    me->objectData = nullptr;
    EXPECT_TRUE(MyCharacter::Exists());
    EXPECT_EQ(MyCharacter::Status(), nullptr);
    EXPECT_EQ(MyCharacter::Level(), 0);
    EXPECT_EQ(MyCharacter::Class(), RZ_Network::PC_LANCER);
    EXPECT_EQ(MyCharacter::Money(IMT_DIAMOND_RED), 300u);

    registry->playerData = nullptr;
    expectNeutral("after a logout");
}

}  // namespace
}  // namespace halcyra::test
