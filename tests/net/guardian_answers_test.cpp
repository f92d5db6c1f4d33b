// The guardian answers against literal bytes: the local player's collection and loadout, the guardians beside
// players, and the piece lists of the guardian requests.
#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "engine/platform/settings.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// In the bodies below the guardians appear as 0b, 15 and 37. The numbers must match rows of the
// sample content, because a guardian without a row is not kept.
constexpr int kGoat = 11;
constexpr int kFox = 21;
constexpr int kSpirit = 55;
constexpr int kSpiritCard = 12055;
constexpr int kTicket = 13062;
constexpr int kPiece = 13061;

class GuardianAnswers : public WireTest {
protected:
    GuardianAnswers() { UseSampleContent(); }

    // Puts a stack of one straight into the local player's items, so the player must have been
    // added first. The id is the key of the list, so each stack in a test needs its own.
    Shared<ItemData> Own(int index, int64_t uid, int slot) {
        auto item = MakeShared<ItemData>(index);
        item->itemUID = uid;
        item->slotNum = slot;
        item->itemCount = 1;
        LocalPlayer()->itemList.Set(uid, item);
        return item;
    }

    // Looked up anew on each call, because a load or an insert puts a new record in the place of
    // the old one.
    static Shared<GuardianData> Held(int index) { return LocalPlayer()->GuardianList.Get(index); }
};

TEST_F(GuardianAnswers, TheCollectionIsKeptByIndexAndItsSlotsAreMarkedOnceTheLoadoutIsIn) {
    Receive(G2C_GUARDIAN, "00 0b000000 05000000 07000000");  // before there is a player: dropped
    const Shared<PlayerData> player = AddLocalPlayer();
    // The stored loadout is found under the player's name, so this has to match the "Hero" in the
    // settings keys below.
    player->szName = "Hero";
    // The fox is known to sit in slot 3 before any guardian arrives, while the goat's slot 0 is so
    // far only in the settings. That is why the fox is marked at once and the goat only after the
    // load is complete.
    player->UseGuardianList[3] = kFox;
    Settings::instance->SetInt("Hero_guardianSlot_0", kGoat);
    Settings::instance->SetInt("Hero_guardianSlot_3", kFox);

    Receive(G2C_GUARDIAN, "00 0b000000 05000000 07000000");  // GDP_LOAD of the goat, in no slot yet
    Receive(G2C_GUARDIAN, "00 15000000 01000000 00000000");  // the fox, whose slot is known already
    Receive(G2C_GUARDIAN, "00 0b000000 06000000 02000000");  // the goat again: its record is replaced
    ASSERT_EQ(player->GuardianList.size(), 2U);
    EXPECT_EQ(Held(kGoat)->level(), 6);
    EXPECT_EQ(Held(kGoat)->exp, 2);
    EXPECT_TRUE(Held(kGoat)->ishave);
    EXPECT_FALSE(Held(kGoat)->isSlotEquip);
    EXPECT_TRUE(Held(kFox)->isSlotEquip);

    // Two cards for the same guardian, told apart by id and slot; the request below must name id 7
    // in slot 4.
    Own(kSpiritCard, 7, 4);
    Own(kSpiritCard, 8, 5);
    Receive(G2C_GUARDIAN, "09");  // GDP_LOAD_COMPLETE
    EXPECT_TRUE(Held(kGoat)->isSlotEquip) << "the stored loadout puts it in slot 0";
    EXPECT_EQ(player->UseGuardianList[0], kGoat);
    EXPECT_TRUE(Sent("0f00 18 0a 0700000000000000 01 0400")) << "the first starter card is used, and only it";

    Receive(G2C_GUARDIAN, "01 37000000 01000000 00000000");  // GDP_INSERT of the spirit
    ASSERT_TRUE(Held(kSpirit));
    EXPECT_FALSE(Held(kSpirit)->isSlotEquip);
    Receive(G2C_GUARDIAN, "01 37000000 02000000 00000000");
    EXPECT_EQ(player->GuardianList.size(), 3U) << "an insert of a held guardian replaces it";
    EXPECT_EQ(Held(kSpirit)->level(), 2);
    // Both cards are still in the bag, so it is the held spirit that stops a second request.
    Receive(G2C_GUARDIAN, "09");
    EXPECT_TRUE(Sent("")) << "the starter card's guardian is held";
    Receive(G2C_GUARDIAN, "01 0b000000 06000000 02000000");  // an insert of the goat, which sits in slot 0
    EXPECT_TRUE(Held(kGoat)->isSlotEquip) << "a replaced record keeps its slot, so it cannot take a second one";

    Receive(G2C_GUARDIAN, "02 15000000 04000000 03000000");  // GDP_LEVEL_UP of the fox
    // 17000000 is 23, an index that is not in the collection.
    Receive(G2C_GUARDIAN, "02 17000000 04000000 03000000");  // of a guardian not held: no record appears
    EXPECT_EQ(Held(kFox)->level(), 4);
    EXPECT_EQ(Held(kFox)->exp, 3);
    EXPECT_EQ(player->GuardianList.size(), 3U);
    // 63000000 is 99.
    Receive(G2C_GUARDIAN, "01 63000000 01000000 00000000");  // a guardian without a row is not kept
    EXPECT_EQ(player->GuardianList.size(), 3U);
}

TEST_F(GuardianAnswers, AGuardianLeavingTheLocalPlayerIsAskedForAgainOnlyWithAutoSummonAndATicket) {
    const Shared<PlayerData> player = AddLocalPlayer();
    const Shared<PlayerData> other = AddPlayer(7);
    // The body names the owner, the guardian and its level: player 7, guardian 21, level 3.
    Receive(G2C_GUARDIAN, "05 07000000 15000000 03000000");  // GDP_CREATE_GUARDIAN beside the other player
    EXPECT_EQ(other->guardian_Index(), kFox);
    EXPECT_EQ(other->guardian_level(), 3);
    EXPECT_TRUE(other->guardianObject);
    Receive(G2C_GUARDIAN, "05 09000000 15000000 03000000");  // a player nobody knows
    Receive(G2C_GUARDIAN, "05 01000000 0b000000 02000000");
    EXPECT_EQ(player->guardian_Index(), kGoat);

    struct Case {
        const char* name;
        bool isAuto;
        bool hasTicket;
        const char* body;
        bool isAskedAgain;
    };
    // The last byte of the body tells a guardian whose time ran out (01) from one that was
    // dismissed (00). The first case meets all three conditions, and each of the others lacks
    // exactly one.
    for (const Case& test : {
             Case{"its time ran out", true, true, "06 01000000 0b000000 01", true},
             Case{"dismissed for good", true, true, "06 01000000 0b000000 00", false},
             Case{"no auto-summon", false, true, "06 01000000 0b000000 01", false},
             Case{"no ticket", true, false, "06 01000000 0b000000 01", false},
         }) {
        SCOPED_TRACE(test.name);
        // The guardian is put back before each case, since most of them end with none. The items
        // are cleared as well, so that an earlier ticket cannot count.
        Receive(G2C_GUARDIAN, "05 01000000 0b000000 02000000");
        player->guardian_autoSummonCheck = test.isAuto;
        player->itemList.clear();
        if (test.hasTicket) Own(kTicket, 3, 1);
        Receive(G2C_GUARDIAN, test.body);
        EXPECT_TRUE(Sent(test.isAskedAgain ? "0800 1f 04 0b000000" : ""));
        // When it is asked for again the index stays in place; otherwise it goes back to 0.
        EXPECT_EQ(player->guardian_Index(), test.isAskedAgain ? kGoat : 0);
    }
    // Only the local player's guardian is ever asked for again, so this one takes its index and
    // its object with it and nothing is sent.
    Receive(G2C_GUARDIAN, "06 07000000 15000000 01");  // the other player's: it only leaves
    EXPECT_EQ(other->guardian_Index(), 0);
    EXPECT_FALSE(other->guardianObject);
    EXPECT_TRUE(Sent(""));
}

TEST_F(GuardianAnswers, ThePieceListsGoUpToWhatAFrameHolds) {
    AddLocalPlayer();
    ItemList pieces;
    // Ids and slots run from 1 to 67, a separate stack for each entry.
    for (int stack = 0; stack < 67; ++stack) pieces.push_back(Own(kPiece, stack + 1, stack + 1));
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(kGoat, {pieces.front()});
    // 0x18 is 24 bytes: 9 for header, sub-code, guardian and count, and 15 for the one piece. With
    // 67 pieces the frame has 9 + 67 * 15 = 1014 bytes, with 68 it would have 1029.
    EXPECT_TRUE(Sent("1800 1f 03 0b000000 01 0100000000000000 01 0100 01000000"));
    Network_Send::instance->C2G_Guardian_Lvelup_Packet(kGoat, 2, 0, pieces);
    // A mismatch with the empty string proves that a frame went out. The check also takes that
    // frame away, so the next one looks at the grade request alone.
    EXPECT_FALSE(Sent("")) << "67 stacks fit";
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(kGoat, pieces);
    EXPECT_FALSE(Sent(""));
    // Repeats the first stack, because only the number of entries matters for the limit.
    pieces.push_back(pieces.front());
    Network_Send::instance->C2G_Guardian_Lvelup_Packet(kGoat, 2, 0, pieces);
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(kGoat, pieces);
    // One check covers both requests: had either gone out, there would be bytes here.
    EXPECT_TRUE(Sent("")) << "68 would not";
}

}  // namespace
}  // namespace halcyra::test
