/*
 * Looks up the place of a collectible by its item number while the first match is taken and after
 * it has returned; an unknown number yields an empty result.
 */
#include "support/core/engine_test.h"
#include "world/loot/collect_item_manager.h"

namespace halcyra::test {
namespace {

using CollectItemTest = EngineTest;

TEST_F(CollectItemTest, ATakenOneIsPassedOverUntilItComesBack) {
    const Ref<Node> map = Spawn(R"(<CollectItemManager>
        <CollectItem bind="arrItems" itemNum="8"/>
        <CollectItem bind="arrItems" itemNum="7"/>
        <CollectItem bind="arrItems" itemNum="7" position="5 0 0"/>
      </CollectItemManager>)");
    const CollectItemManager& collectibles = *CollectItemManager::instance;
    // Child 1 is the first of the two with number 7. It stays away for three seconds, during which
    // the lookup answers with the one at x = 5.
    map->Child(1)->SetActive(false);

    RunFor(2.9);
    EXPECT_EQ(collectibles.getItemPos(7).value().position, Vec3(5, 0, 0));
    RunFor(0.2);
    EXPECT_EQ(collectibles.getItemPos(7).value().index, 1);
    EXPECT_FALSE(collectibles.getItemPos(9));
}

}  // namespace
}  // namespace halcyra::test
