// The item answers against literal bytes: what they store about the items and the players that wear them.
#include "app/halcyra_manager.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr int kChest = 111;
constexpr int kRing = 171;
constexpr int kBetterRing = 172;

// Lowest byte first, with spaces around it so that pieces can be joined freely. The cast keeps the
// low 32 bits, which lets Int64 pass its halves through here.
std::string Int32(int64_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return fmt::format(" {:02x}{:02x}{:02x}{:02x} ", bits & 255, (bits >> 8) & 255, (bits >> 16) & 255, bits >> 24);
}

// The low half goes first: uid 1 becomes 01000000 00000000.
std::string Int64(int64_t value) {
    return Int32(value) + Int32(value >> 32);
}

// Expects 0 to 65535; a larger value would print more than two digits for the high byte and shift
// every field after it.
std::string Short(int value) {
    return fmt::format(" {:02x}{:02x} ", value & 255, value >> 8);
}

// The fields of an inserted item: no sockets.
std::string Inserted(uint8_t cause, int index, int64_t uid, int inventory, int slot, int count = 1) {
    // The leading 01 selects the insertion. The handler reads the fields in this order, so a
    // changed width here moves all that follow, including the five empty options.
    std::string record = fmt::format("01 {:02x}", cause) + Int32(index) + Int64(uid) + "00" + Int32(0) + Int32(count) +
                         fmt::format("{:02x}", inventory) + Short(slot) + Int32(0);
    record += "01 01 00 00" + Int32(0) + "00 00";
    for (int option = 0; option < 5; ++option) record += "00" + Int32(0);
    return record + Int32(0) + "00 00";
}

std::string PutOn(int oid, int64_t uid, int index) {
    return "0f" + Int32(oid) + Int64(uid) + Int32(index) + "00";
}

class ItemAnswers : public WireTest {
protected:
    ItemAnswers() {
        UseSampleContent();
        player = AddLocalPlayer();
        // Ten slots are fewer than the usual 100 set below, so a resize shows up in the size of
        // the vector.
        player->itemBaseSlot.assign(10, 0);
        game->gameData.inventory_default_num = 100;
        game->gameData.inventory_max_num = 200;
    }

    // Inserts the item through a packet and returns the object that the player's list keeps under
    // its uid. Later packets for that uid change the same object, so a test can hold on to it.
    Shared<ItemData> Own(int index, int64_t uid, int inventory, int slot) {
        Receive(G2C_ITEM, Inserted(5, index, uid, inventory, slot));
        return player->itemList.Get(uid);
    }

    Shared<PlayerData> player;
};

TEST_F(ItemAnswers, ARingPutOnBesideAWornOneLeavesTheOtherOn) {
    const Shared<ItemData> first = Own(kRing, 1, IT_BASE, 1);
    const Shared<ItemData> second = Own(kBetterRing, 2, IT_BASE, 2);
    Receive(G2C_ITEM, PutOn(kLocalID, 1, kRing));
    ASSERT_EQ(player->activeItemList, ItemList{first});

    // The server tells of the new place first, so the ring that is put on is worn already.
    Receive(G2C_ITEM, Inserted(5, kBetterRing, 2, IT_WEAR, SN_RING_2));
    Receive(G2C_ITEM, PutOn(kLocalID, 2, kBetterRing));
    EXPECT_EQ(player->activeItemList, (ItemList{first, second}));
    EXPECT_TRUE(first->IsWorn());
    EXPECT_TRUE(second->IsWorn());
    EXPECT_EQ(second->slotNum, SN_RING_2);
}

// Uid 1 belongs to the local player's chest too, so the handler must go by the object id. The
// other player gets a worn item made from the index, without an entry in its itemList.
TEST_F(ItemAnswers, AnotherPlayersPutOnChangesOnlyThatPlayer) {
    const Shared<ItemData> chest = Own(kChest, 1, IT_BASE, 1);
    const Shared<PlayerData> other = AddPlayer(7);
    Receive(G2C_ITEM, PutOn(7, 1, kChest));
    EXPECT_TRUE(player->activeItemList.empty());
    EXPECT_FALSE(chest->IsWorn());
    ASSERT_EQ(other->activeItemList.size(), 1u);
    EXPECT_EQ(other->activeItemList[0]->index(), kChest);
    EXPECT_FALSE(other->itemList.Contains(1));
}

// Slots count from 1 and are stored one lower, so 11 would land on index 10 and 0 on index -1 of a
// ten-slot bag. The item itself is still listed.
TEST_F(ItemAnswers, SlotNumbersOutsideTheBagAreNotWritten) {
    Own(kChest, 1, IT_BASE, 11);
    Own(kChest, 2, IT_BASE, 0);
    EXPECT_EQ(player->itemBaseSlot, std::vector<int64_t>(10, 0));
    EXPECT_TRUE(player->itemList.Contains(1));
}

TEST_F(ItemAnswers, TheBagSizeComesBeforeItsSlotsAndAResizeKeepsTheirContents) {
    const int usual = HalcyraManager::instance->gameData.inventory_default_num;
    Own(kChest, 1, IT_BASE, 2);
    // With flag 00 only the count changes, to 100 + 5 = 105. Flag 01 also resizes the slots, and
    // uid 1 must still be at index 1, the place of slot 2.
    Receive(G2C_ITEM, "06 00" + Short(5));
    EXPECT_EQ(player->MY_INVENTORY_COUNT, usual + 5);
    EXPECT_EQ(player->itemBaseSlot.size(), 10u);
    Receive(G2C_ITEM, "06 01" + Short(5));
    ASSERT_EQ(player->itemBaseSlot.size(), static_cast<size_t>(usual + 5));
    EXPECT_EQ(player->itemBaseSlot[1], 1);
}

TEST_F(ItemAnswers, ABagLargerThanTheTableAllowsIsRefused) {
    const GameDataInfo& limits = HalcyraManager::instance->gameData;
    const int mostExtra = limits.inventory_max_num - limits.inventory_default_num;
    Receive(G2C_ITEM, "06 01" + Short(mostExtra));
    EXPECT_EQ(player->MY_INVENTORY_COUNT, limits.inventory_max_num);
    // The limits allow 200 - 100 = 100 extra slots, so 101 is the first refused. Read as a signed
    // short, 65535 would be -1 and shrink the bag to 99.
    for (const int extra : {mostExtra + 1, 65535}) {
        Receive(G2C_ITEM, "06 01" + Short(extra));
        EXPECT_EQ(player->MY_INVENTORY_COUNT, limits.inventory_max_num) << extra;
        EXPECT_EQ(player->itemBaseSlot.size(), static_cast<size_t>(limits.inventory_max_num)) << extra;
    }
}

}  // namespace
}  // namespace halcyra::test
