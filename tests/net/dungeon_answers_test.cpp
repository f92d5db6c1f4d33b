// The etc answers of the instance modes: entry counts, the arena's result and the tower floors.
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// Counts the screens' refreshes.
struct DungeonInfoListener : Component {
    // Makes the method known by its name, since the message sent to the node carries a name and
    // not a function.
    static void Describe(Type<DungeonInfoListener>& type) {
        type.Method("OnRecvDungeonInfo", &DungeonInfoListener::OnRecvDungeonInfo);
    }
    void OnRecvDungeonInfo() { ++calls; }

    int calls = 0;
};

class DungeonAnswers : public WireTest {
protected:
    DungeonAnswers() {
        // Three entries a day is the ceiling that the second case below runs into.
        game->gameData.elite_dungeon_count = 3;
        listener = Node::Create("listener")->Add<DungeonInfoListener>();
        CommonUtil::AddSendMSGObject(Messages::OnRecvDungeonInfo, listener->GetNode());
    }

    Shared<PlayerData> local = AddLocalPlayer();
    // Refers into the record made by local, so it has to be declared after it.
    CharacterStatus& status = local->objectData->status;
    Ref<DungeonInfoListener> listener;
};

TEST_F(DungeonAnswers, EntryCountsLandByKindAndEveryKindRefreshesTheScreens) {
    struct Case {
        const char* name;
        const char* body;
        int elite;
        int raidResets;
        int refreshes;
    };
    // The cases build on one another: the statuses carry over, and refreshes is a running total. A
    // body holds the sub-code, the object's id, the kind and a count. In the second case the 7 is
    // held to 3, and the later 3s show that the value was left alone. Even a body that changes
    // nothing refreshes the screens once.
    const Case cases[] = {
        {"the elite kind", "02 01000000 09 02", 2, 0, 1},
        {"held to the day's entries", "02 01000000 09 07", 3, 0, 2},
        {"a kind outside the table", "02 01000000 0a 01", 3, 0, 3},
        {"an object that is not registered", "02 09000000 09 00", 3, 0, 3},
        {"a reset of a kind without resets", "03 01000000 05 01", 3, 0, 4},
        {"the raid's resets", "03 01000000 04 02", 3, 2, 5},
    };
    for (const Case& test : cases) {
        Receive(G2C_ETC, test.body);
        EXPECT_EQ(status.elite_dungeon_entrance_times.Get(), test.elite) << test.name;
        EXPECT_EQ(status.raid_dungeon_entrance_init, test.raidResets) << test.name;
        EXPECT_EQ(listener->calls, test.refreshes) << test.name;
    }
}

// Without the result screen the standing is still stored and single mode ends, but the opponents are kept.
TEST_F(DungeonAnswers, AnArenaResultWithoutItsScreenStoresTheStanding) {
    local->playerListByPVP.push_back(MakeShared<PlayerData>());
    // This answer turns single mode on, which gives the result below something to end.
    Receive(G2C_ETC, "25");
    EXPECT_TRUE(Network_Send::instance->singleMode());
    // The asserted fields hold four different numbers, e8030000 for 1000, then 7, 3 and 4, so a
    // value read from another one's place would show.
    Receive(G2C_ETC, "26 02 e8030000 1e000000 07000000 64000000 02000000 05000000 00000000 03000000 00000000 04000000");
    EXPECT_EQ(status.pvp_score, 1000);
    EXPECT_EQ(status.pvp_rank, 7);
    EXPECT_EQ(status.pvp_lose, 3);
    EXPECT_EQ(status.pvp_reward_tier, 4);
    EXPECT_FALSE(Network_Send::instance->singleMode());
    EXPECT_EQ(local->playerListByPVP.size(), 1u);
    // The client sends nothing in return.
    EXPECT_TRUE(Sent(""));
}

TEST_F(DungeonAnswers, TowerFloorsAreStored) {
    // 0c000000 is 12. The two floors differ, so swapped sub-codes would be noticed.
    Receive(G2C_ETC, "2f 0c000000");
    Receive(G2C_ETC, "30 03000000");
    EXPECT_EQ(status.infinity_tower_floor, 12);
    EXPECT_EQ(status.infinity_honor_floor, 3);
}

}  // namespace
}  // namespace halcyra::test
