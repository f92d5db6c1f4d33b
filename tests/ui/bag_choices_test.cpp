// What the bag chooses by itself: the equipment of auto-equip and its slots, and the guardian cards to use.
#include "data/records/guardian_data.h"
#include "data/util/battle_points.h"
#include "support/screen_test.h"
#include "ui/screens/items/bag/auto_equip.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/ui_inventory.h"

namespace halcyra::test {
namespace {

constexpr int kChest = 111;
constexpr int kBoots = 131;
constexpr int kEarring = 161;
constexpr int kRing = 171;
constexpr int kBetterRing = 172;
constexpr int kCard = 12011;

class BagChoices : public ScreenTest {
protected:
    // Thirty base slots, all zero, stand ready before a test gives its first item.
    BagChoices() { player->itemBaseSlot.assign(30, 0); }

    // In the bag, or worn in `wornSlot`.
    Shared<ItemData> Give(int index, int wornSlot = 0) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = ++lastUID;
        item->BattlePoint = CommonUtil::GetItemBattlePoint(*item);
        item->SetInventory(wornSlot != 0 ? IT_WEAR : IT_BASE);
        // A bag item takes its own UID as slot number, so no two items in the bag share a slot.
        // The counter is not reset between the cases of one test, which keeps UIDs unique there
        // too.
        item->slotNum = static_cast<uint16_t>(wornSlot != 0 ? wornSlot : lastUID);
        player->itemList.Set(item->itemUID, item);
        // A worn item stands in both lists, so a test that starts over has to clear both.
        if (wornSlot != 0) player->activeItemList.push_back(item);
        return item;
    }

    // Keyed by slot, so the comparison does not depend on the order in which the moves come. An
    // item that already sits in its place yields no move and is missing from the map.
    std::map<int, int64_t> Moves(const ItemList& chosen) {
        std::map<int, int64_t> slots;
        for (const auto& [item, slot] : MovesToWear(chosen)) slots[slot] = item->itemUID;
        return slots;
    }

    int64_t lastUID = 0;
};

// Five items cover two kinds of slot, so two are chosen. The worn chest wins over its equals and
// needs no move, which leaves the boots as the single entry in the moves.
TEST_F(BagChoices, OfEqualItemsOneIsChosenForEachSlotAndTheWornOneStays) {
    Give(kChest);
    const auto worn = Give(kChest, SN_CHEST);
    Give(kChest);
    const auto boots = Give(kBoots);
    Give(kBoots);

    const ItemList chosen = ChooseBestEquipment(*player);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], worn);
    EXPECT_EQ(chosen[1]->index(), kBoots);
    EXPECT_EQ(Moves(chosen), (std::map<int, int64_t>{{SN_BOOTS, chosen[1]->itemUID}}));
    EXPECT_EQ(boots->itemUID, chosen[1]->itemUID) << "the first of equal ones";
}

TEST_F(BagChoices, TwoRingsAreWornAtMostAndEachTakesASlotOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> owned;  // index and worn slot
        std::map<int, int> moves;                // slot and the index that goes there
    };
    // In the second case the worn ring keeps SN_RING_2 and the better one fills the free SN_RING.
    // In the third no slot is free, so the better ring displaces the one in SN_RING_2 and SN_RING
    // is left alone.
    const Case cases[] = {
        {"three equal rings in the bag", {{kRing, 0}, {kRing, 0}, {kRing, 0}}, {{SN_RING, kRing}, {SN_RING_2, kRing}}},
        {"a better ring beside a worn second one",
         {{kRing, SN_RING_2}, {kBetterRing, 0}, {kRing, 0}},
         {{SN_RING, kBetterRing}}},
        {"both worn and a better one",
         {{kRing, SN_RING}, {kRing, SN_RING_2}, {kBetterRing, 0}},
         {{SN_RING_2, kBetterRing}}},
        {"earrings pair the same way",
         {{kEarring, 0}, {kEarring, 0}, {kEarring, 0}},
         {{SN_EARRING, kEarring}, {SN_EARRING_2, kEarring}}},
    };
    for (const Case& test : cases) {
        // The cases share one player; rings left from the case before would compete for the same
        // two slots.
        player->itemList.clear();
        player->activeItemList.clear();
        for (const auto& [index, slot] : test.owned) Give(index, slot);
        std::map<int, int> moves;
        // UIDs are turned back into indexes, because the table states which kind of ring goes to a
        // slot and not which of several equal ones.
        for (const auto& [slot, uid] : Moves(ChooseBestEquipment(*player)))
            moves[slot] = player->itemList.Get(uid)->index();
        EXPECT_EQ(moves, test.moves) << test.name;
    }
}

// Both cards of a new guardian are queued (the twin is passed over when its turn comes and the guardian is held).
// Only an empty queue tells the player that there is nothing to register.
TEST_F(BagChoices, TwoCardsOfOneNewGuardianAreBothQueuedAndOnlyAnEmptyQueueIsTold) {
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    // The register result belongs to the inventory window, so the inventory has to be open before
    // it can be reached.
    const Ref<UIInventoryGuardianRegisterResult> result = UIInventory::instance->guardinRegisterResult;
    const auto first = Give(kCard);
    const auto twin = Give(kCard);
    result->UseNewCards({first, twin});
    ASSERT_EQ(result->itemUidList.size(), 1U) << "the first was used, and its twin waits";
    EXPECT_EQ(result->itemUidList.front(), twin->itemUID);
    // Neither card is in the player's item list any more, yet the call below still passes two. The
    // message depends on the cards handed over, so it stays away until the call with an empty
    // list.
    player->itemList.Remove(first->itemUID);
    player->itemList.Remove(twin->itemUID);
    result->UseNewCards({first, twin});
    Step(2);
    EXPECT_FALSE(Sees("각인할 수 있는 가디언 카드가 없습니다.")) << "the queue was not empty";
    result->UseNewCards({});
    Step(2);
    EXPECT_TRUE(Sees("각인할 수 있는 가디언 카드가 없습니다."));
}

// Two items are worn, but slot 99 has no place on the figure, so the boots are the one item found
// under Equipment.
TEST_F(BagChoices, AWornSlotNumberBeyondTheFigureIsNotShown) {
    Give(kChest, 99);
    Give(kBoots, SN_BOOTS);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    EXPECT_EQ(UIInventory::instance->GetNode().FindInTree("Equipment")->GetAllInTree<UIInventoryItem>().size(), 1u);
}

}  // namespace
}  // namespace halcyra::test
