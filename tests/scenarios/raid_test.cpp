// A party raid that the sandbox starts: with a second, scripted member, the kills count once, the steps advance and
// the doors open.
#include <gmock/gmock.h>

#include "data/records/player_data.h"
#include "data/tables/spawn_tables.h"
#include "engine/navigation/nav_obstacle.h"
#include "modes/dungeons/raid_dungeon.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/party.h"
#include "sandbox/features/raid.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

constexpr int kLancer = 1;
constexpr int kRaid = 1;
constexpr int kSlime = 101;
constexpr int kWolf = 104;

class RaidScenario : public GameTest {
protected:
    std::vector<sandbox::Npc*> Living(int npcIndex) {
        std::vector<sandbox::Npc*> found;
        for (sandbox::Npc* npc : Server().world.Npcs()) {
            if (npc->row.index == npcIndex && !npc->IsDead() && npc->zone.map == 201) found.push_back(npc);
        }
        return found;
    }

    // Each kill reaches the client twice: its own party line comes back, and the member reports it too.
    void KillAll(int npcIndex) {
        for (sandbox::Npc* npc : Living(npcIndex)) {
            Server().Get<sandbox::Combat>().Kill(*npc, &ServerPlayer());
            Step(5);
        }
    }
};

TEST_F(RaidScenario, KillsCountOnceTheStepsAdvanceAndTheDoorsOpen) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Player& member = Server().AddScriptedPlayer("동료");
    // The party forms as players form one, and the raid finds its leader there.
    Server().Get<sandbox::Party>().Invite(ServerPlayer(), member);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 2; }, "the party", 5);
    ASSERT_EQ(LocalPlayer()->PARTY_LEADER_ID, LocalObject()->nOID);
    LocalPlayer()->PLAY_RAID_INDEX = kRaid;
    Server().Get<sandbox::Monsters>().areFrozen = true;
    ASSERT_TRUE(Server().Get<sandbox::Raid>().Start({&ServerPlayer(), &member}, kRaid));
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid", 30);
    WaitUntilInWorld(*this);
    Step(5);
    const Ref<RaidDungeon> raid = RaidDungeon::instance;
    EXPECT_EQ(raid->monsterCount(), (std::map<int, int>{{kSlime, 3}}));

    // One slime: two reports, one count.
    sandbox::Npc& first = *Living(kSlime).at(0);
    Server().Get<sandbox::Combat>().Kill(first, &ServerPlayer());
    Step(5);
    EXPECT_EQ(raid->monsterCount().at(kSlime), 2);

    KillAll(kSlime);
    WaitUntil([&] { return raid->currentStep()->step == 1; }, "the second step", 10);
    EXPECT_EQ(Server().Get<sandbox::Raid>().confirmations, 1);
    const Ref<Node> door1 = raid->Doors.at(0);
    EXPECT_TRUE(door1->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    Wait(1.5);
    EXPECT_FALSE(door1->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    EXPECT_LT(door1->LocalPosition().y, -3.9f);

    KillAll(kWolf);
    WaitUntil([&] { return raid->currentStep()->step == 2; }, "the boss's step", 10);
    Wait(1.5);
    EXPECT_FALSE(raid->Doors.at(1)->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    EXPECT_EQ(Server().Get<sandbox::Raid>().Step(), 2);
}

}  // namespace
}  // namespace halcyra::test
