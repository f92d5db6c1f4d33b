// The stacks that a rune's raise spends.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "support/world_test.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra::test {
namespace {

constexpr int kRuneStone = 13091;

class RuneMaterials : public WorldTest {
protected:
    RuneMaterials() { UseSampleContent(); }

    Shared<ItemData> Stack(int count, bool isWorn = false, bool isLocked = false) {
        auto item = MakeShared<ItemData>(kRuneStone);
        item->itemUID = ++lastUID_;
        item->itemCount = count;
        if (isWorn) item->SetInventory(IT_WEAR);
        if (isLocked) item->itemBit |= IB_LOCKED;
        player->itemList.Add(item->itemUID, item);
        return item;
    }

    static std::vector<std::pair<int64_t, int>> Picked(const std::optional<ItemList>& stacks) {
        std::vector<std::pair<int64_t, int>> picked;
        for (const Shared<ItemData>& item : stacks.value_or(ItemList{}))
            picked.emplace_back(item->itemUID, item->itemCount);
        return picked;
    }

    Shared<PlayerData> player = AddLocalPlayer();
    int64_t lastUID_ = 0;
};

TEST_F(RuneMaterials, OnlyTheCountedStacksAreSpentAndNothingWhenTheyFallShort) {
    Stack(9, false, true);  // locked
    Stack(3);
    Stack(9, true);  // worn
    Stack(4);
    EXPECT_EQ(player->GetItemTotalCount(kRuneStone), 7);
    EXPECT_EQ(Picked(UIRune::MaterialStacks(*player, kRuneStone, 5)),
              (std::vector<std::pair<int64_t, int>>{{2, 3}, {4, 2}}));
    EXPECT_FALSE(UIRune::MaterialStacks(*player, kRuneStone, 8)) << "the locked and worn stones do not count";
}

TEST_F(RuneMaterials, ANeedSpreadOverMoreStacksThanARequestHoldsSendsNothing) {
    for (size_t stack = 0; stack <= UIRune::kMaxMaterialStacks; ++stack) Stack(1);
    EXPECT_EQ(Picked(UIRune::MaterialStacks(*player, kRuneStone, UIRune::kMaxMaterialStacks)).size(),
              UIRune::kMaxMaterialStacks);
    EXPECT_FALSE(UIRune::MaterialStacks(*player, kRuneStone, UIRune::kMaxMaterialStacks + 1));
}

}  // namespace
}  // namespace halcyra::test
