/*
 * Plays a raid's trigger steps against a small scene and compares the packets sent with expected
 * bytes. Kills enter through MonsterDead and run down the counts of the current step; when the
 * step is done, the party leader's client reports it. The step itself changes only on a
 * confirmation, given directly through OnRecvTriggerExecute or as a received packet, which also
 * opens a door and loads the next counts. The raid index and leader are set on the local player
 * before Open spawns the scene.
 */
#include "modes/dungeons/raid_dungeon.h"

#include "data/records/party_member.h"
#include "data/records/player_data.h"
#include "data/tables/spawn_tables.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/ui/tween.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using TXGameTable::XML_Trigger_Table;

// Trigger 7: step 0 needs five of kind 501 (two rows) and one 502, and opens door 1; step 1 needs the boss, 900,
// and opens no door; step 2 names a door that the scene lacks.
class RaidDungeonTest : public WireTest {
protected:
    // Raid index 2 selects the second row and so trigger 7; the first row, with trigger 3, is
    // there to show that the lookup goes by index.
    RaidDungeonTest() {
        UseGameData(R"(<raid_dungeon_info><raid_dungeon index="1" difficulty="1" trigger_index="3"/>
                       <raid_dungeon index="2" difficulty="2" trigger_index="7"/></raid_dungeon_info>)");
        UseTable<XML_Trigger_Table>(R"(
            <trigger index="7" boss="900"><trigger_step_info_list>
              <trigger_step_info step="0" door="1"><execute_list>
                <execute npc="501" max="3"/><execute npc="501" max="2"/><execute npc="502" max="1"/>
              </execute_list></trigger_step_info>
              <trigger_step_info step="1"><execute_list>
                <execute npc="900" max="1"/><execute npc="503" max="4"/>
              </execute_list></trigger_step_info>
              <trigger_step_info step="2" door="9"/>
            </trigger_step_info_list></trigger>)");
        local->PLAY_RAID_INDEX = 2;
        local->PARTY_LEADER_ID = kLocalID;
    }

    // Doors and Gates are filled by hand after the spawn and before the first Step, so the
    // component has them when its first frame runs.
    Ref<RaidDungeon> Open() {
        const Ref<Node> scene = Spawn(R"(
            <Node name="Raid" component="RaidDungeon">
              <Node name="Door1" component="PositionTween NavObstacle"/>
              <Node name="Gate1"><Node name="Glow"/></Node> <Node name="Gate2"><Node name="Glow"/></Node>
            </Node>)");
        const Ref<RaidDungeon> raid = scene->Get<RaidDungeon>();
        raid->Doors = {scene->Find("Door1")};
        raid->Gates = {scene->Find("Gate1"), scene->Find("Gate2")};
        Step();
        return raid;
    }

    // Reports `count` kills under consecutive object ids: Kill(raid, 501, 100, 5) uses 100 to 104.
    // The ids must differ, since a repeated id does not count again.
    void Kill(const Ref<RaidDungeon>& raid, int kind, int firstID, int count) {
        for (int id = firstID; id < firstID + count; ++id) raid->MonsterDead(kind, id);
    }

    // Initialised before the constructor body runs, which already writes the raid index and the
    // leader through it.
    Shared<PlayerData> local = AddLocalPlayer();
};

TEST_F(RaidDungeonTest, CountsEachKillOnceAndTheLeaderReportsTheStep) {
    const Ref<RaidDungeon> raid = Open();
    EXPECT_EQ(raid->currentTriggerIndex(), 7);
    // The two rows of kind 501 are added up, 3 + 2 = 5.
    EXPECT_EQ(raid->monsterCount(), (std::map<int, int>{{501, 5}, {502, 1}}));
    EXPECT_TRUE(raid->Doors[0]->Parent()->Find("Gate1/Glow")->ActiveSelf());
    EXPECT_FALSE(raid->Doors[0]->Parent()->Find("Gate2/Glow")->ActiveSelf());

    Kill(raid, 501, 100, 5);
    raid->MonsterDead(501, 100);  // a second member's report of the same kill
    raid->MonsterDead(777, 200);  // a kind that the step does not count
    // A kind that reaches zero leaves the map, so an empty map means that nothing is left to kill.
    EXPECT_EQ(raid->monsterCount(), (std::map<int, int>{{502, 1}}));
    EXPECT_TRUE(Sent(""));
    raid->MonsterDead(502, 105);
    // The packet is 12 bytes long, 0c00 with the low byte first, and counts its own length field.
    // It carries trigger 7 and step 1, the step to go to after step 0, not the one just finished.
    EXPECT_TRUE(Sent("0c00 19 47 07000000 01000000"));
}

TEST_F(RaidDungeonTest, OnlyTheLeaderReports) {
    local->PARTY_LEADER_ID = 42;
    const Ref<RaidDungeon> raid = Open();
    // The counts run down for a member as they do for the leader; only the report is held back.
    Kill(raid, 501, 100, 5);
    raid->MonsterDead(502, 105);
    EXPECT_TRUE(raid->monsterCount().empty());
    EXPECT_TRUE(Sent(""));
}

TEST_F(RaidDungeonTest, TheConfirmationOpensTheFinishedStepsDoorAndResetsTheCounts) {
    const Ref<RaidDungeon> raid = Open();
    const Ref<Node> door = raid->Doors[0];
    // Switched off first, so that finding it enabled later proves that the confirmation started
    // it.
    door->Get<PositionTween>()->SetEnabled(false);
    raid->MonsterDead(501, 100);
    // Only one of six kills is in, yet the step moves on: the confirmation decides, not the local
    // counts.
    raid->OnRecvTriggerExecute(7, 1);
    EXPECT_EQ(raid->currentStep()->step, 1);
    EXPECT_EQ(raid->monsterCount(), (std::map<int, int>{{900, 1}, {503, 4}}));
    EXPECT_TRUE(door->Get<PositionTween>()->Enabled());
    // The obstacle still blocks while the door is moving and goes off by the time 1.1 seconds have
    // passed.
    EXPECT_TRUE(door->Get<NavObstacle>()->Enabled());
    RunFor(1.1);
    EXPECT_FALSE(door->Get<NavObstacle>()->Enabled());

    // The boss ends its step at once, whatever else is left; step 1 opens no door.
    raid->MonsterDead(100, 100);
    // Four of kind 503 are still to be killed here, but kind 900 is the trigger's boss.
    raid->MonsterDead(900, 300);
    EXPECT_TRUE(Sent("0c00 19 47 07000000 02000000"));
    raid->OnRecvTriggerExecute(7, 2);
    EXPECT_EQ(raid->currentStep()->step, 2);
}

TEST_F(RaidDungeonTest, UnknownStepsTriggersAndDoorsAreHarmless) {
    const Ref<RaidDungeon> raid = Open();
    raid->OnRecvTriggerExecute(7, 2);
    // Step 2 names door 9 of a scene with one door.
    raid->OnRecvTriggerExecute(99, 3);
    // Trigger 99 is not the one in play, so its step 3 is ignored and step 2 stays current.
    EXPECT_EQ(raid->currentStep()->step, 2);
    // The trigger matches but has no step 5, which leaves no current step; the kill after it then
    // has nothing to count.
    raid->OnRecvTriggerExecute(7, 5);
    EXPECT_EQ(raid->currentStep(), nullptr);
    raid->MonsterDead(501, 1);
    EXPECT_TRUE(Sent(""));
    // There is nothing to compare for these two calls: the test passes if they return although the
    // scene has a single door.
    raid->OpenDoor7();
    raid->StartRoutine(raid->RunCloseDoor(8));
}

TEST_F(RaidDungeonTest, WithoutARaidRowThereIsNoStep) {
    local->PLAY_RAID_INDEX = 5;
    const Ref<RaidDungeon> raid = Open();
    EXPECT_EQ(raid->currentStep(), nullptr);
    raid->MonsterDead(501, 1);
    EXPECT_TRUE(Sent(""));
}

TEST_F(RaidDungeonTest, ThePartyAnswersTheStepConfirmation) {
    const Ref<RaidDungeon> raid = Open();
    // After the opcode come trigger 7 and step 1, the same pair that the leader's report carries.
    Receive(G2C_ETC, "47 07000000 01000000");
    EXPECT_EQ(raid->currentStep()->step, 1);
}

}  // namespace
}  // namespace halcyra::test
