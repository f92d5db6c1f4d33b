// The time dungeons from the HUD: a free start, then one by ticket, and the craftsman that waits inside.
#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "field_scenario.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/time_dungeons.h"
#include "sandbox/features/workshop.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/dungeons/ui_time_dungeon_manager.h"

namespace halcyra::test {
namespace {

// Dungeon 0 uses these four ids as they stand. The test of the others adds the dungeon's number to
// the ticket, admission, map and craftsman ids, so dungeon 2 has ticket 13106, admission 11603,
// map 37 and craftsman 98.
constexpr int kTicket = 13104;
constexpr int kAdmission = 11601;
constexpr int kMine = 35;
constexpr int kCraftsman = 96;
constexpr int kShards = 10222;
constexpr int kHide = 10301;
constexpr int kFirstFreeSlot = 60;

class TimeDungeonScenario : public FieldScenario {
protected:
    // Runs before the test body, so the setting is in place when EnterWorld brings the hero in.
    // The tests rest on exact item counts, and put the materials in the bag themselves.
    TimeDungeonScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    void OpenScreen() {
        Tap("Btn_TimeDungeon");
        WaitUntil([] { return static_cast<bool>(UITimeDungeonManager::instance); }, "the time dungeons");
        Step(2);
    }

    void StartFirst() {
        Tap("Dungeon0/0");
        // The server's zone is waited on first, and the client's arrival after it. Without the
        // first wait, the second could pass while the client still stands in the map it is
        // leaving.
        WaitUntil([&] { return ServerPlayer().zone.map == kMine; }, "the way into the mine");
        Step(2);
        WaitUntilInWorld(*this);
        Step(2);
    }

    // Reads the server's count; the client's own is checked apart, through GetItemTotalCount.
    int Tickets() { return sandbox::Inventory::Count(ServerPlayer().character, kTicket); }
};

TEST_F(TimeDungeonScenario, AFreeStartAndThenOneByTicketChangeTheCountAndTheTickets) {
    EnterWorld({.pcClass = 0, .level = 12, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9701, .index = kTicket, .count = 2, .slot = kFirstFreeSlot});
                }});
    OpenScreen();
    EXPECT_TRUE(Sees("무료시작"));
    StartFirst();
    // The client's record of starts: 1001 belongs to dungeon 0, and the other dungeons follow at
    // 1001 plus their number.
    const Shared<EtcpCountData> counter = LocalPlayer()->GetEtc_CountData(1001);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->cur_count, 1);
    EXPECT_EQ(Tickets(), 2);
    EXPECT_TRUE(LocalObject()->isHaveBuff(kAdmission));

    // The admission ends; the free start is used up, so the next takes a ticket.
    TeleportTo(1);
    // Removed on the server after the hero has left the mine, since the admission is what keeps
    // him inside. The client learns of it later, so the wait is on the client's buff before the
    // screen opens again.
    Server().Get<sandbox::Buffs>().Remove(ServerPlayer(), kAdmission);
    WaitUntil([] { return !LocalObject()->isHaveBuff(kAdmission); }, "the end of the admission");
    OpenScreen();
    // The button shows the tickets held: still 2, because the free start took none.
    EXPECT_TRUE(Sees("X2] 시작"));
    StartFirst();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(LocalPlayer()->GetItemTotalCount(kTicket), 1);
    // Two starts were made, yet this stays at 1: a start by ticket is not added to the free ones
    // used.
    EXPECT_EQ(Server().Get<sandbox::TimeDungeons>().StartsUsed(ServerPlayer().character, 0), 1);
}

TEST_F(TimeDungeonScenario, TheCraftsmanInsideOpensHisStationOnItsRecipes) {
    EnterWorld({.pcClass = 0, .level = 12, .prepare = [](sandbox::Character& character) {
                    int slot = kFirstFreeSlot;
                    // Both materials are split over two stacks, 1 + 3 shards and 1 + 1 hides, so
                    // the station has to add up stacks to reach the right totals.
                    character.items.push_back({.uid = 9711, .index = kShards, .count = 1, .slot = slot++});
                    character.items.push_back({.uid = 9712, .index = kShards, .count = 3, .slot = slot++});
                    character.items.push_back({.uid = 9713, .index = kHide, .count = 1, .slot = slot++});
                    character.items.push_back({.uid = 9714, .index = kHide, .count = 1, .slot = slot++});
                }});
    OpenScreen();
    StartFirst();
    Shared<ObjectData> craftsman;
    WaitUntil(
        [&] {
            // The search runs again at each poll, since the craftsman may appear or finish loading
            // later. The match is kept in the outer variable for the tap that follows.
            for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
                if (object->charID == kCraftsman && object->isLoadingComplete) craftsman = object;
            }
            return static_cast<bool>(craftsman);
        },
        "the craftsman");
    TapCharacter(*craftsman);
    WaitUntil([] { return static_cast<bool>(UITimeDungeonCraft::instance); }, "his station");
    EXPECT_EQ(UITimeDungeonCraft::instance->craftTypeNum(), 10);
    Tap("초월석");
    // Held against needed: 4 shards at 2 each and 2 hides at 1 each are enough for exactly two
    // pieces.
    EXPECT_TRUE(Sees("(4/2)"));
    EXPECT_TRUE(Sees("(2/1)"));

    // Each shortage has its own warning here too: the gold, the room in the bag, and then the materials.
    const auto warned = [&](std::string_view text) {
        WaitFor(text);
        // Waiting for the text to go keeps an old warning from being on the screen when the next
        // one is looked for.
        WaitUntil([&] { return !Sees(text); }, "the end of the warning", 3);
    };
    sandbox::Inventory& inventory = Server().Get<sandbox::Inventory>();
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    // Leaves exactly 10 gold, and the Give below returns the same amount. Each shortage is undone
    // before the next is set up, so a warning can have only one cause.
    inventory.Take(ServerPlayer(), sandbox::kGold, gold - 10);
    Step(5);
    Tap("MakeOne");
    warned("골드가 부족합니다.");
    inventory.Give(ServerPlayer(), sandbox::kGold, gold - 10);
    Step(5);
    const int room = LocalPlayer()->MY_INVENTORY_COUNT;
    // Fills the bag by lowering the client's limit to the number of items it holds; no item is
    // added and the server's bag is untouched. The old limit must come back before MakeAll.
    LocalPlayer()->MY_INVENTORY_COUNT = static_cast<int>(LocalPlayer()->itemList.size());
    Tap("MakeOne");
    warned("가방에 빈 칸이 부족합니다.");
    LocalPlayer()->MY_INVENTORY_COUNT = room;

    Tap("MakeAll");
    WaitFor("초월석을 2개 획득하였습니다.");
    // Two pieces used 2 x 2 shards and 2 x 1 hides, which empties all four stacks and sets up the
    // shortage of materials below.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kShards), 0);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kHide), 0);
    Tap("확인");
    // The recipes stand in their places again, one above the other, and the first takes a tap on its name.
    Tap("초월석");
    Tap("MakeAll");
    warned("필요한 아이템이나 재료가 부족합니다.");
}

// Each of the other three has its own map, its own counter and tickets, and a craftsman of its own craft type.
TEST_F(TimeDungeonScenario, EachOtherDungeonStartsFreeThenByItsOwnTicketIntoItsOwnMap) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    int slot = kFirstFreeSlot;
                    // Two each of tickets 13105 to 13107, one stack to a slot. Dungeon 0's ticket
                    // is left out.
                    for (int ticket = kTicket + 1; ticket <= kTicket + 3; ++ticket) {
                        character.items.push_back(
                            {.uid = 9720 + ticket - kTicket, .index = ticket, .count = 2, .slot = slot++});
                    }
                }});
    const char* recipes[] = {"축복받은 무기 강화 주문서", "귀속 해제 주문서", "마프르의 가호"};
    for (int dungeon = 1; dungeon <= 3; ++dungeon) {
        SCOPED_TRACE(dungeon);
        const int map = kMine + dungeon;
        const int admission = kAdmission + dungeon;
        const int ticket = kTicket + dungeon;
        // Called twice for each dungeon, first for the free start and then for the one by ticket.
        const auto start = [&] {
            OpenScreen();
            Tap(Format("Dungeon{0}/{0}", dungeon));
            WaitUntil([&] { return ServerPlayer().zone.map == map; }, "the way in");
            Step(2);
            WaitUntilInWorld(*this);
            Step(2);
        };
        start();
        EXPECT_EQ(HalcyraManager::instance->currMapID, map);
        const Shared<EtcpCountData> counter = LocalPlayer()->GetEtc_CountData(1001 + dungeon);
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->cur_count, 1);
        EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, ticket), 2);
        EXPECT_TRUE(LocalObject()->isHaveBuff(admission));

        Shared<ObjectData> craftsman;
        WaitUntil(
            [&] {
                for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
                    if (object->charID == kCraftsman + dungeon && object->isLoadingComplete) craftsman = object;
                }
                return static_cast<bool>(craftsman);
            },
            "the craftsman");
        TapCharacter(*craftsman);
        WaitUntil([] { return static_cast<bool>(UITimeDungeonCraft::instance); }, "his station");
        EXPECT_EQ(UITimeDungeonCraft::instance->craftTypeNum(), 10 + dungeon);
        EXPECT_TRUE(Sees(recipes[dungeon - 1]));
        Back();
        // The station must be gone before the next dungeon's turn, where a leftover instance would
        // end the wait for the new station at once.
        WaitUntil([] { return !UITimeDungeonCraft::instance; }, "the station to close");
        // The admission keeps the player in.
        Wait(3);
        EXPECT_EQ(ServerPlayer().zone.map, map);

        // Once the admission has gone, the next start takes one of this dungeon's tickets and none of the others'.
        TeleportTo(1);
        Server().Get<sandbox::Buffs>().Remove(ServerPlayer(), admission);
        WaitUntil([&] { return !LocalObject()->isHaveBuff(admission); }, "the end of the admission");
        start();
        EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, ticket), 1);
        EXPECT_EQ(LocalPlayer()->GetItemTotalCount(ticket), 1);
        for (int other = kTicket + 1; other <= kTicket + 3; ++other) {
            // Dungeons earlier in the loop have already spent one ticket, later ones none. At
            // dungeon 2, ticket 13105 reads 1 and 13107 reads 2.
            if (other != ticket) EXPECT_EQ(LocalPlayer()->GetItemTotalCount(other), other < ticket ? 1 : 2);
        }
        // Only the hero leaves here; this dungeon's second admission is not removed. The next turn
        // checks a different buff, so it does not matter there.
        TeleportTo(1);
    }
}

}  // namespace
}  // namespace halcyra::test
