// Using what the bag holds, and selling from a stack that shrinks meanwhile, played by taps.
#include <gtest/gtest.h>

#include <set>

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_kinds.h"
#include "engine/ui/input.h"
#include "net/network_send.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "support/game_test.h"
#include "support/guardian_stage.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"
#include "ui/screens/items/ui_random_box_result.h"

namespace halcyra::test {
namespace {

// Drives the bag window by taps and checks each result in the client's own item list, with the
// sandbox server used to hand out items and set up conditions. One test walks the use table in
// order, gives an item when the hero has none, uses it from its page and waits for the outcome
// that its row names. The other lets a stack shrink while its sell popup is open, then sends a
// sale larger than the stack. The helpers need the hero in the world, and a slot can be looked up
// only once the bag is open on the right tab.
constexpr int kGeneralTab = 3;
constexpr int kHpPotion = 15001;
constexpr int kEnchantScroll = 13001;
constexpr const char* kCannotUseText = "가방에서 사용할 수 없는 아이템입니다.";

// What using an item from its page leads to.
enum class Outcome { Used, BoxOpened, GuardianBoxOpened, Refused };

struct UseCase {
    int index;
    Outcome outcome;
};

// Every item of the sample content whose page offers "사용". Potions have no such button; guardian cards offer
// "각인", which the guardian answers will complete.
constexpr UseCase kUses[] = {
    {11001, Outcome::BoxOpened},
    {11002, Outcome::GuardianBoxOpened},
    {13081, Outcome::Used},
    {15201, Outcome::Used},
    {15202, Outcome::Used},
    {15203, Outcome::Used},
    {15204, Outcome::Used},
    {10222, Outcome::Refused},
    {10227, Outcome::Refused},
    {10301, Outcome::Refused},
    {10302, Outcome::Refused},
    {13001, Outcome::Refused},
    {13002, Outcome::Refused},
    {13003, Outcome::Refused},
    {13011, Outcome::Refused},
    {13012, Outcome::Refused},
    {13013, Outcome::Refused},
    {13021, Outcome::Refused},
    {13022, Outcome::Refused},
    {13023, Outcome::Refused},
    {13031, Outcome::Refused},
    {13032, Outcome::Refused},
    {13033, Outcome::Refused},
    {13041, Outcome::Refused},
    {13042, Outcome::Refused},
    {13043, Outcome::Refused},
    {13050, Outcome::Refused},
    {13051, Outcome::Refused},
    {13052, Outcome::Refused},
    {13053, Outcome::Refused},
    {13054, Outcome::Refused},
    {13055, Outcome::Refused},
    {13061, Outcome::Refused},
    {13062, Outcome::Refused},
    {13071, Outcome::Refused},
    {13072, Outcome::Refused},
    {13073, Outcome::Refused},
    {13091, Outcome::Refused},
    {13104, Outcome::Refused},
    {13105, Outcome::Refused},
    {13106, Outcome::Refused},
    {13107, Outcome::Refused},
    // Last, since it leaves the town and the bag.
    {13082, Outcome::Used},
};

// Gives the first matching stack, or null when there is none. The sale test keeps the result and
// watches its itemCount fall, so it relies on this being the list's live entry and not a snapshot.
Shared<ItemData> Owned(int index) {
    for (const Shared<ItemData>& item : LocalPlayer()->itemList.Values()) {
        if (item->index() == index) return item;
    }
    return nullptr;
}

// Sums over all stacks of the item, so stacks of 3 and 2 count as 5, and an item not held gives 0.
int Count(int index) {
    int count = 0;
    for (const Shared<ItemData>& item : LocalPlayer()->itemList.Values()) {
        if (item->index() == index) count += item->itemCount;
    }
    return count;
}

class BagUse : public GameTest {
protected:
    // Can be called whether or not the bag is open: the button is tapped only when there is no
    // window, and the notice is dismissed only if it shows. The tab is tapped every time, since
    // the bag may stand on another one.
    void OpenGeneralTab() {
        if (!UIInventory::instance) {
            Tap("Btn_inventory");
            WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
            if (Sees("가방 안내")) Tap("확인");
        }
        Tap(Format("itemTab/{0}", kGeneralTab));
    }

    // Slots without data are passed over. A missing item throws instead of returning null, so
    // callers may use the result at once and a failure names the item.
    Ref<UIInventoryItem> Listed(int index) {
        for (const Ref<UIInventoryItem>& slot : UIInventory::instance->_uiitemList) {
            if (slot->data && slot->data->index() == index) return slot;
        }
        throw Error(Format("the bag lists no item {0}", index));
    }

    void UseFromPage(int index) {
        OpenGeneralTab();
        Tap(Listed(index)->GetNode());
        Tap("Buttons/Main");
    }

    // The box's cards are turned, the high ones through their close-ups, and the window is closed.
    void OpenEveryGuardianCard() {
        // The cast gives null for any other result window and the next line dereferences it, so
        // the guardian window must already be up; the test waits for isPlaying first.
        const auto stage = [] { return dynamic_cast<UIRandomBoxGuadianResult*>(UIRandomBoxResult::instance.Get()); };
        UIRandomBoxGuadianResult& window = *stage();
        WaitUntil([&] { return !window.Cards().empty() && window.Cards().back()->isClickReady; }, "the dealt cards");
        Tap("모두 열기");
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            WaitUntil(
                [&] {
                    // A card of grade 3 or less passes only by being open. One of grade 4 or more
                    // also passes while still closed, once it can be tapped and no other close-up
                    // is running, so close-ups are played one at a time.
                    return card->isOpenCardEnd || (!window.IsCloseUp() && card->Grade() >= 4 && card->isClickReady);
                },
                "a card opened, or left for its close-up");
            if (card->isOpenCardEnd) continue;
            OpenInCloseUp(*this, window, *card);
        }
        WaitFor("닫기");
        Tap("닫기");
    }
};

TEST_F(BagUse, EveryUsableItemEndsInItsResult) {
    EnterWorld({.pcClass = 1, .level = 30});
    sandbox::Inventory& bag = Server().Get<sandbox::Inventory>();
    const auto items = GetTable<TXGameTable::XML_Item_Table>();

    // A sample item that the bag can use and this table forgets fails here.
    std::set<int> listed;
    for (const UseCase& use : kUses) listed.insert(use.index);
    // Expectations, not assertions, so one run reports every forgotten item.
    for (const auto& row : items->item) {
        if (row.main_type != "ic_general" || row.sub_type == "isc_potion" || row.sub_type == "isc_guardian_card")
            continue;
        EXPECT_TRUE(listed.contains(row.index)) << row.index << " " << row.name;
    }

    for (const UseCase& use : kUses) {
        SCOPED_TRACE(Format("{0} {1}", use.index, items->Find(use.index)->name));
        // Remembered so that a refused item is taken back only if it was given here; stacks the
        // hero already had stay as they were.
        const bool isGiven = Count(use.index) == 0;
        if (isGiven) bag.Give(ServerPlayer(), use.index, 1);
        Step(3);
        // Read after the steps, so that a gift has had frames to reach the client's list. With one
        // item given this is 1, and a used item must then bring the count to 0.
        const int before = Count(use.index);
        UseFromPage(use.index);
        switch (use.outcome) {
            case Outcome::Used: WaitUntil([&] { return Count(use.index) == before - 1; }, "one used", 5); break;
            case Outcome::BoxOpened:
                WaitFor("모두 열기", 10);
                EXPECT_EQ(Count(use.index), 0) << "the whole stack opened";
                Tap("모두 열기");
                WaitFor("닫기");
                Tap("닫기");
                break;
            case Outcome::GuardianBoxOpened:
                WaitUntil([&] { return UIRandomBoxResult::instance && UIRandomBoxResult::instance->isPlaying; },
                          "the guardian stage", 5);
                OpenEveryGuardianCard();
                EXPECT_EQ(Count(use.index), 0) << "the whole stack opened";
                break;
            case Outcome::Refused:
                WaitFor(kCannotUseText, 5);
                EXPECT_EQ(Count(use.index), before);
                // So that the list stays within one page.
                if (isGiven) bag.Take(ServerPlayer(), use.index, 1);
                break;
        }
        // Holds at once for outcomes that open no window; after a box, the next case's taps must
        // not land on a closing result.
        WaitUntil([] { return !UIRandomBoxResult::instance; }, "the window closed", 5);
        Step(3);
        if (use.outcome == Outcome::GuardianBoxOpened) {
            ASSERT_TRUE(UIInventory::instance);
            ASSERT_TRUE(UIInventory::instance->charObj) << "the bag's figure is back";
            EXPECT_TRUE(UIInventory::instance->charObj->Active());
        }
        // Toasts queue; each case starts without the last one's.
        WaitUntil([&] { return !Sees(kCannotUseText); }, "the toast gone", 10);
    }
}

// The player's health falls, and the pad drinks a potion of the stack that the sell popup holds.
TEST_F(BagUse, ASaleSendsWhatTheStackHoldsAndARefusalIsTold) {
    EnterWorld({.pcClass = 1, .level = 30});
    OpenGeneralTab();
    const Shared<ItemData> potions = Owned(kHpPotion);
    ASSERT_TRUE(potions);
    const int stack = potions->itemCount;
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap(Listed(kHpPotion)->GetNode());
    Tap("Buttons/Sell");
    EXPECT_EQ(Find("Count")->Get<Input>()->Text(), std::to_string(stack));

    sandbox::Player& player = ServerPlayer();
    // The drop is made on the server while the popup is open, so the popup was filled with the old
    // count: with 100 potions it took 100, and 99 are left after the drink.
    Server().Get<sandbox::Attributes>().SetHp(player, player.hp / 10);
    WaitUntil([&] { return potions->itemCount == stack - 1; }, "a potion drunk", 5);
    Tap("판매");
    WaitUntil([&] { return !FindOwnedItem(potions->itemUID); }, "the rest of the stack sold", 5);
    // Only what was left is paid for: from 100 potions at 5 gold each, 99 are sold for 495. The
    // entry is gone from the list by now, but the handle held here still gives its price.
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), gold + static_cast<uint64_t>((stack - 1) * potions->sellPrice));

    // A server that refuses says why: here a count that the stack no longer holds.
    const Shared<ItemData> scrolls = Owned(kEnchantScroll);
    // Sent without the popup, to ask for exactly one more than the stack holds.
    Network_Send::instance->C2G_ITEM_SELL_Packet(1, scrolls->itemUID, scrolls->inventory(), scrolls->slotNum,
                                                 scrolls->itemCount + 1);
    WaitFor("가진 수량보다 많이 판매할 수 없습니다.", 3);
    // The server's count must still agree with the client's after the refusal.
    EXPECT_EQ(sandbox::Inventory::Find(player.character, scrolls->itemUID)->count, scrolls->itemCount);
}

}  // namespace
}  // namespace halcyra::test
