/*
 * Calls the request methods of Network_Send and compares the frames that reach the peer byte for
 * byte, headers included. The first test covers the layouts, the second the conditions under which
 * a request is dropped without a word, and the last the switch into single mode. Expect runs its
 * cases in order against the same client, so state set before it holds for all of them.
 */
#include "data/records/achievement_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "support/wire_test.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// In the bag, in the slot of its own number.
Shared<ItemData> Item(int number, int count = 1, INVEN_TAB_TYPE tab = INVEN_TAB_TYPE::GENERAL) {
    // Id and slot share one number, so that a request can be predicted from it alone.
    const auto item = MakeShared<ItemData>();
    item->itemUID = number;
    item->slotNum = number;
    item->itemCount = count;
    item->maintype = tab;
    return item;
}

std::string Reference(int number) {
    // An item reference takes 11 bytes: the id in eight, a 01 and the slot in two. The number
    // fills only the lowest byte of each, so it must stay below 256.
    return fmt::format(" {0:02x}00000000000000 01 {0:02x}00 ", number);
}

class FeatureRequests : public WireTest {
protected:
    struct Case {
        const char* name;
        std::function<void()> request;
        std::string bytes;
    };

    void Expect(const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            test.request();
            // An empty string stands for no frame at all, which is how the gates are checked.
            EXPECT_TRUE(Sent(test.bytes)) << test.name;
        }
    }

    Network_Send& send = *Network_Send::instance;
    Shared<PlayerData> player = AddLocalPlayer();
};

TEST_F(FeatureRequests, EachLayoutHasItsBytes) {
    const auto armour = Item(1, 1, INVEN_TAB_TYPE::ARMOR);
    const Bytes buffs{1, 0, 0, 1};
    AchievementData achievement;
    achievement.mainType = 2;
    achievement.step = 3;
    achievement.tempValue = 4;
    // Achievement requests wait until the list has been loaded, as the gate test shows.
    ClientAchievementManager::instance->loadComplete = true;
    // The clock stands on a Saturday, which the day dungeon request sends as 06.
    game->systemTime = DateTime(2024, 3, 9);
    // The revenge request puts this guild id first, then the own player id 1 and the target 5.
    player->GID = 9;

    // Lengths count the whole frame: the lock has 4 bytes of header and sub-code, 11 of reference
    // and 1 flag, together 16 or 0x10. The position goes out as x, z, y in whole numbers: 12.34
    // times 10 is cut to 123 (7b), -2 times 10 is -20 (ecffffff), and the height 1 times 100 is
    // 100 (64). The purchase, like the other requests with several numbers, uses different values
    // so that swapped fields show.
    Expect({
        {"no fields", [&] { send.C2G_Guild_Dismiss(); }, "0400 26 0b"},
        {"a name and a flag", [&] { send.C2G_Party_InviteAnswer("가", true); }, "0900 1c 02 00ac 0000 01"},
        {"no sub-code", [&] { send.C2G_CHAT_Packet(5, ""); }, "0600 17 05 0000"},
        {"a move", [&] { send.C2G_ITEM_Packet(IP_MOVEINVEN, 1, 300, 0, 2); }, "0a00 18 05 01 2c01 00 0200"},
        {"a purchase", [&] { send.C2G_ITEMBUY_NPCSHOP_Packet(7, 1, 2, 3); },
         "1500 18 0b 00000000 01000000 01 02000000 03000000"},
        {"a lock", [&] { send.C2G_Item_Lock(*armour); }, "1000 18 34" + Reference(1) + "01"},
        {"a counted list", [&] { send.C2G_ITEM_SELL_BUNDLE_Packet({Item(2, 5), Item(3)}); },
         "2300 18 0c 02" + Reference(2) + "05000000" + Reference(3) + "01000000"},
        {"an empty list and an uncounted one",
         [&] { send.C2G_Item_Enchant_Request(IP_ENCHANT_BLESS, *armour, {}, {Item(2)}, 7); },
         "2100 18 14 01" + Reference(1) + "00 07" + Reference(2) + "01000000"},
        {"the stone before the sub item", [&] { send.C2G_Item_Transcend_Upper(*armour, *Item(2), *Item(3)); },
         "2500 18 37" + Reference(1) + Reference(3) + Reference(2)},
        {"the weekday", [&] { send.C2G_Enter_DayDungeon_Packet(2); }, "0600 19 14 06 02"},
        {"the day before the level", [&] { send.C2G_Result_DayDungeon_Packet(2, 6, true, 30); },
         "0b00 19 15 06 02 01 1e000000"},
        {"an array", [&] { send.C2G_Enter_PVP_Packet(5, 1, buffs, false); }, "0e00 19 25 05000000 01 01000001 00"},
        {"a position", [&] { send.C2G_CashTeleport(3, {12.34F, 1, -2}); },
         "1400 19 29 03000000 7b000000 ecffffff 64000000"},
        {"a quest", [&] { send.C2G_Quest_Reward_Packet(1, 2, 3, 4); }, "1200 1b 04 01 02000000 03000000 01 04000000"},
        {"an achievement", [&] { send.C2G_Achievement_Update_Step(achievement); },
         "1300 22 03 00000000 02 04000000 04000000 00 00"},
        {"a revenge", [&] { send.C2G_PK_Revenge_Accept_Request(5); }, "1000 27 07 09000000 01000000 05000000"},
        {"a guardian's grade", [&] { send.C2G_Guardian_Gradeup_Packet(4, {Item(2)}); },
         "1800 1f 03 04000000 01" + Reference(2) + "01000000"},
    });
}

TEST_F(FeatureRequests, GatesKeepRequestsBack) {
    // One state closes several gates at once: the castle at war readiness, the siege, the guild
    // raid and the finished guide 4. The remaining cases fail on their own arguments or on a list
    // that has not been loaded.
    const auto castle = MakeShared<CastleData>();
    castle->state = CASTLE_STATE_WAR_READY;
    GuildManager::instance->CastleDataList.Set(GuildManager::kCastleID, castle);
    GuildManager::instance->isPlayingCastle = true;
    player->isGuildRaid = true;
    registry->SystemGuideList.Set(4, 1);

    // 256 items are one more than a count byte can hold; it would wrap to 0 and announce an empty
    // list.
    Expect({
        {"leaving a guild at war", [&] { send.C2G_Guild_Quit(); }, ""},
        {"inviting a stranger in a siege", [&] { send.C2G_Party_Invite("A"); }, ""},
        {"going to a member in a siege", [&] { send.C2G_Party_GotoMember(2); }, ""},
        {"matching during a guild raid", [&] { send.C2G_RAID_MATCHING_ENTER(1); }, ""},
        {"castle information before the start", [&] { send.C2G_Request_Castle_Info(1); }, ""},
        {"achievements before their list", [&] { send.C2G_Achievement_Daily_All_Complete(1, 1); }, ""},
        {"a finished guide", [&] { EXPECT_FALSE(send.C2G_SYSTEM_GUIDE_ACCEPT(4)); }, ""},
        {"locking a potion", [&] { send.C2G_Item_Lock(*Item(1)); }, ""},
        {"a list too long for its count", [&] { send.C2G_Item_Decomposition(ItemList(256, Item(1))); }, ""},
        // 68 entries of 15 bytes pass the frame long before the count byte would wrap.
        {"scrolls beyond the frame",
         [&] { send.C2G_Item_Enchant_Request(IP_ENCHANT, *Item(1), {}, ItemList(68, Item(2)), 68); }, ""},
    });
    // A refused request must not leave single mode switched on either.
    EXPECT_FALSE(send.singleMode());

    // With only the castle's state changed the same call goes out, so it was the war that held it
    // back.
    castle->state = CASTLE_STATE_BID;
    send.C2G_Guild_Quit();
    EXPECT_TRUE(Sent("0400 26 09"));
}

TEST_F(FeatureRequests, ATeleportSwitchesSingleModeInWhichBuffsAreCancelledLocally) {
    // The true switches single mode on together with the request. Cancelling a buff then sends
    // nothing, and the same call goes out again once the mode is off.
    send.C2G_Teleport(7, true);
    EXPECT_TRUE(Sent("0800 19 3c 07000000"));
    send.C2g_Etcp_Cancel_Buff(3);
    EXPECT_TRUE(Sent(""));

    send.SetSingleMode(false);
    send.C2g_Etcp_Cancel_Buff(3);
    EXPECT_TRUE(Sent("0800 19 4b 03000000"));
}

}  // namespace
}  // namespace halcyra::test
