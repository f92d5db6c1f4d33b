// Gear that a made character puts on before it is first played.
#include "sandbox/features/bag.h"

#include "data/tables/item_table.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

// Packs extra gear into a newly made character's bag, lets Bag::WearBestGear choose, and checks
// what is worn, what went back and that nothing was lost or doubled up. Worn and bagged items
// share one list and differ by their inventory field, so putting gear on means changing an item's
// inventory and slot.
class SandboxBag : public SandboxTest {
protected:
    // Returns a pointer into hero.items, or null for an empty slot; adding an item may invalidate
    // it.
    const Item* Worn(const Character& hero, int slot) {
        for (const Item& item : hero.items) {
            if (item.inventory == IT_WEAR && item.slot == slot) return &item;
        }
        return nullptr;
    }
    int Grade(const Item& item) { return game.Get<Inventory>().RowOf(item.index).grade; }
    void Pack(Character& hero, int index) {
        Item& item = hero.items.emplace_back(game.Get<Inventory>().Make(index));
        item.slot = game.Get<Inventory>().FreeSlot(hero);
    }
};

TEST_F(SandboxBag, AMadeCharacterWearsTheBestGearOfItsClassFromItsBag) {
    Character& hero = game.CreateCharacter(1, "Gunner", PC_GUNNER);
    // The index is copied, since the item itself is about to move.
    const int wornWeapon = Worn(hero, SN_WEAPON)->index;
    const auto& items = game.Table<TXGameTable::XML_Item_Table>().item;
    // A grade of 5 or more makes this weapon tempting, so a choice by grade alone would fail the
    // test.
    const auto foreign = FindRow(items, [](const TXGameTable::XML_Item& row) {
        return row.main_type == "ic_Weapon" && row.userclass != PC_GUNNER && row.grade >= 5;
    });
    ASSERT_TRUE(foreign);
    Pack(hero, foreign->index);
    Pack(hero, 171);  // a second ring: rings are worn in pairs
    const size_t count = hero.items.size();

    game.Get<Bag>().WearBestGear(hero);

    ASSERT_TRUE(Worn(hero, SN_WEAPON));
    EXPECT_NE(Worn(hero, SN_WEAPON)->index, foreign->index) << "another class's weapon stays in the bag";
    EXPECT_GT(Grade(*Worn(hero, SN_WEAPON)), 1) << "the grade-up weapon of the starting bag";
    EXPECT_TRUE(std::ranges::any_of(hero.items, [&](const Item& item) {
        return item.index == wornWeapon && item.inventory == IT_BASE && item.slot > 0;
    })) << "the weapon that was worn goes to the bag";
    ASSERT_TRUE(Worn(hero, SN_HEAD)) << "an empty slot takes the bag's helmet";
    EXPECT_TRUE(Worn(hero, SN_RING) && Worn(hero, SN_RING + 1)) << "both rings";
    EXPECT_TRUE(Worn(hero, SN_CHEST) && Worn(hero, SN_BOOTS)) << "nothing better: the worn armour stays";
    EXPECT_EQ(hero.items.size(), count);

    std::vector<int> slots;
    for (const Item& item : hero.items) {
        if (item.inventory == IT_BASE && item.slot > 0) slots.push_back(item.slot);
    }
    // Sorting brings equal slots together, which adjacent_find needs to notice a shared place.
    std::ranges::sort(slots);
    EXPECT_EQ(std::ranges::adjacent_find(slots), slots.end()) << "no two bag items share a place";
}

}  // namespace
}  // namespace halcyra::sandbox
