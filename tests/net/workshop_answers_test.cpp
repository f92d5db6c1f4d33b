// The answers to the workshop's upgrades against literal bytes: what they store in the records before they tell the
// screens.
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 13;

// Writes the low 32 bits, lowest byte first: 250 becomes fa000000. Going through unsigned keeps
// the shifts free of sign bits.
std::string Int32(int64_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return fmt::format(" {:02x}{:02x}{:02x}{:02x} ", bits & 255, (bits >> 8) & 255, (bits >> 16) & 255, bits >> 24);
}

// The 64-bit item number is written as two halves, low half first, then one byte of inventory and
// two of slot: slot 3 is 0300.
std::string Reference(int64_t uid, int inventory, int slot) {
    return Int32(uid) + Int32(uid >> 32) + fmt::format(" {:02x} {:02x}{:02x} ", inventory, slot & 255, slot >> 8);
}

class WorkshopAnswers : public WireTest {
protected:
    WorkshopAnswers() {
        UseSampleContent();
        player = AddLocalPlayer();
        sword = MakeShared<ItemData>(kSword);
        sword->itemUID = 5;
        sword->slotNum = 3;
        // Answers find the sword by its item number, so the key must equal itemUID.
        player->itemList.Set(sword->itemUID, sword);
    }

    Shared<PlayerData> player;
    Shared<ItemData> sword;
};

TEST_F(WorkshopAnswers, EnchantLevelUpAndSkillUpStoreTheirValuesInTheOwnedRecord) {
    Receive(G2C_ITEM, "13" + Int32(kLocalID) + Reference(5, IT_BASE, 3) + "07 00");
    EXPECT_EQ(sword->itemEnchat_Level, 7);
    // The level on the wire is the new value, not a step: 7 is followed by 5 and the record goes
    // down.
    Receive(G2C_ITEM, "14" + Int32(kLocalID) + Reference(5, IT_BASE, 3) + "05 00");
    EXPECT_EQ(sword->itemEnchat_Level, 5);

    Receive(G2C_ITEM, "16" + Reference(5, IT_BASE, 3) + "0c" + Int32(250) + "00");
    EXPECT_EQ(sword->itemLevel, 12);
    EXPECT_EQ(sword->itemExp, 250);

    // The reference names slot 4 while the record still says 3, so the answer has to update the
    // slot too.
    Receive(G2C_ITEM, "1e" + Reference(5, IT_BASE, 4) + Int32(3) + Int32(2) + Int32(1));
    EXPECT_EQ(sword->Skill_level, 3);
    EXPECT_EQ(sword->Skill_Bonus, 1);
    EXPECT_EQ(sword->slotNum, 4);

    // A short body changes nothing, and the answers for items that are not held change no record.
    Receive(G2C_ITEM, "13" + Int32(kLocalID) + Reference(5, IT_BASE, 3));
    Receive(G2C_ITEM, "1e" + Reference(6, IT_BASE, 4) + Int32(9) + Int32(2) + Int32(1));
    EXPECT_EQ(sword->itemEnchat_Level, 5);
    EXPECT_EQ(sword->Skill_level, 3);
}

TEST_F(WorkshopAnswers, AnotherPlayersEnchantReachesOnlyTheWeaponItWears) {
    const Shared<PlayerData> other = AddPlayer(7);
    const auto weapon = MakeShared<ItemData>(kSword);
    weapon->itemUID = 40;
    weapon->SetInventory(IT_WEAR);
    other->activeItemList.push_back(weapon);

    // The two bodies differ in their slot alone. Slot 2 must leave the worn weapon at 0 although
    // the item number matches; slot 1 reaches it.
    Receive(G2C_ITEM, "13" + Int32(7) + Reference(40, IT_WEAR, 2) + "09 00");
    EXPECT_EQ(weapon->itemEnchat_Level, 0);
    Receive(G2C_ITEM, "13" + Int32(7) + Reference(40, IT_WEAR, 1) + "09 00");
    EXPECT_EQ(weapon->itemEnchat_Level, 9);
}

}  // namespace
}  // namespace halcyra::test
