/*
 * Drives the automatic walk of a character over a small ground described by portal, NPC and spawn
 * tables. The fixture places the local player on map 1; a test then asks the controller for a
 * destination, steps frames until isMoveTarget() turns false, and measures where the character
 * stands. Two results are kept apart throughout: the walk being over, and IsArriveAtTarget, which
 * tells whether the place asked for was reached.
 */
#include "characters/char_animator.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/nodes.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"
#include "world/loot/collect_item_manager.h"

namespace halcyra::test {
namespace {

constexpr int kHere = 1;
constexpr int kNext = 3;
constexpr int kFar = 4;
constexpr int kGuard = 7;
constexpr int kBoss = 10;

class AutoMoveTest : public WorldTest {
protected:
    AutoMoveTest() {
        LayGround();
        player = AddLocalPlayer();
        player->SetMapID(kHere);
        me = player->objectData;
        me->runSpeed = 5;
        me->gameObject->Add<CharacterCollider>();
        controller = me->animator;
        // The exit toward map 3 lies at (10, 0, 0); map 3 leads on to 4.
        UseTable<TXGameTable::XML_Portal_Table>(R"(
            <portal index="1" map="1"><portal_info><portal_data map="3" pos_x="10"/></portal_info></portal>
            <portal index="3" map="3"><portal_info><portal_data map="1"/><portal_data map="4"/></portal_info></portal>)");
        // The tables hold lengths in tenths of a unit: circle_pos_x="-50" is x = -5, and the
        // rectangle from 20 to 80 has its middle at 50, which is x = 5. The boss's attack_volume
        // of 15 likewise counts as 1.5.
        UseTable<TXGameTable::XML_Npc_Table>(R"(<npc index="7" map_id="1"/><npc index="8" map_id="4"/>
            <npc index="10" map_id="1" attack_volume="15"/>)");
        // The guard stands at (-5, 0, 5), the boss at (0, 0, -12); area 2 is a rectangle whose middle is (5, 0, -5).
        UseTable<TXGameTable::XML_Respawn_Table>(R"(<respawn map="1">
            <resp npc="7" resp_type="respt_circle" circle_pos_x="-50" circle_pos_y="50"/>
            <resp npc="10" area_num="3" resp_type="respt_circle" circle_pos_x="0" circle_pos_y="-120"/>
            <resp npc="9" area_num="2" isarea="1" resp_type="respt_rectangle" left="20" right="80" top="-80" bottom="-20"/>
          </respawn>)");
    }

    // Runs until the walk ends, and says where the character then stands.
    Vec3 WalkToEnd() {
        // At most 1200 frames are run, so a walk that never ends fails the expectation below
        // instead of hanging the test.
        for (int frame = 0; frame < 60 * 20 && controller->isMoveTarget(); ++frame) Step();
        EXPECT_FALSE(controller->isMoveTarget()) << "the walk ended";
        return me->Position();
    }

    Shared<PlayerData> player;
    Shared<ObjectData> me;
    Ref<CharAnimator> controller;
};

TEST_F(AutoMoveTest, WalksToAnNpcOrAnAreaOnThisMapAndArrivesWithinTwoUnits) {
    // With -1 for the map the NPC's own row decides it, here map 1. Area 0 names no particular
    // spawn row.
    ASSERT_TRUE(controller->MoveNPC(kGuard, -1, 0));
    EXPECT_TRUE(controller->isMoveTarget());
    const Vec3 end = WalkToEnd();
    EXPECT_TRUE(controller->IsArriveAtTarget);
    EXPECT_NEAR(CommonUtil::Distance2D(end, {-5, 0, 5}), 2, 0.1f) << "it stops as soon as it is within 2";

    // NPC 9 has no row in the NPC table, so the map is given outright and area 2 picks the spawn
    // row whose middle is the target.
    ASSERT_TRUE(controller->MoveNPC(9, kHere, 2));
    EXPECT_NEAR(CommonUtil::Distance2D(WalkToEnd(), {5, 0, -5}), 2, 0.1f);
    EXPECT_TRUE(controller->IsArriveAtTarget);

    // A wide body is walked up to, not into: twice its row's width further short of its spot, whether the walk names
    // him alone or his own spawn row, as a quest's step does.
    for (const int area : {0, 3}) {
        SCOPED_TRACE(area);
        // Both passes start from the origin, 12 units from the boss, so that the second does not
        // begin where the first one stopped.
        me->gameObject->SetPosition(kZero);
        ASSERT_TRUE(controller->MoveNPC(kBoss, -1, area));
        // The usual 2 units plus twice the width of 1.5 make 5.
        EXPECT_NEAR(CommonUtil::Distance2D(WalkToEnd(), {0, 0, -12}), 5, 0.1f);
        EXPECT_TRUE(controller->IsArriveAtTarget);
    }

    // One whom the spawn table places nowhere stands at (0, 0, 0): that walk ends at once, where it began.
    UseTable<TXGameTable::XML_Respawn_Table>(R"(<respawn map="1"/>)");
    // The boss walk ended about 7 units from the origin (12 - 5), so the character is not already
    // standing within 2 of (0, 0, 0) when this request comes.
    const Vec3 before = me->Position();
    ASSERT_TRUE(controller->MoveNPC(kGuard, -1, 0));
    EXPECT_FALSE(controller->isMoveTarget());
    EXPECT_EQ(me->Position(), before);
}

TEST_F(AutoMoveTest, OnAnotherMapItWalksToTheExitThatLeadsThereWithoutArriving) {
    ASSERT_TRUE(controller->MoveNPC(8, -1, 0)) << "the NPC's own map is 4, reached by way of 3";
    EXPECT_NEAR(CommonUtil::Distance2D(WalkToEnd(), {10, 0, 0}), 2, 0.1f);
    EXPECT_FALSE(controller->IsArriveAtTarget) << "a portal on the way is no arrival";

    // A request without a route returns false and leaves no walk running.
    EXPECT_FALSE(controller->MoveNPC(kGuard, 12, 0)) << "no portal leads to map 12";
    EXPECT_FALSE(controller->isMoveTarget());

    Vec3 exit;
    // The answer is the first exit to take, not the last: from map 1 to map 4 the way goes through
    // map 3, so the position is that of the portal from 1 to 3.
    EXPECT_TRUE(controller->GetTeleportPos(kFar, exit));
    EXPECT_EQ(exit, Vec3(10, 0, 0));
    EXPECT_FALSE(controller->GetTeleportPos(kHere, exit)) << "already there";
}

TEST_F(AutoMoveTest, ASecondRequestReplacesTheFirstAndStoppingEndsItWithoutArrival) {
    controller->MoveToPos({10, 0, 10}, kHere);
    // Ten frames put the first walk under way, so the second request has to replace a running one.
    Step(10);
    controller->MoveToPos({-10, 0, -10}, kHere);
    EXPECT_FALSE(controller->IsArriveAtTarget);
    EXPECT_NEAR(CommonUtil::Distance2D(WalkToEnd(), {-10, 0, -10}), 2, 0.1f);
    EXPECT_TRUE(controller->IsArriveAtTarget);

    controller->MoveToPos({10, 0, 10}, kHere);
    Step(10);
    controller->StopMoveTarget();
    EXPECT_FALSE(controller->isMoveTarget());
    const Vec3 stopped = me->Position();
    // Further frames show that no leftover of the path moves the character after the stop.
    Step(10);
    EXPECT_EQ(me->Position(), stopped);
    EXPECT_FALSE(controller->IsArriveAtTarget);
}

TEST_F(AutoMoveTest, ATargetWithinTwoUnitsOrWithoutAPathCountsAsReached) {
    me->gameObject->SetPosition({2, 0, 0});
    // In space the distance would be about 5.4 (the root of 4 + 25), but height is left out, which
    // gives exactly 2. The limit is inclusive, so the character does not move at all.
    controller->MoveToPos({0, 5, 0}, kHere);
    EXPECT_FALSE(controller->isMoveTarget()) << "2 units away on the ground, whatever the height";
    EXPECT_TRUE(controller->IsArriveAtTarget);
    EXPECT_EQ(me->Position(), Vec3(2, 0, 0));

    controller->MoveToPos({100, 0, 100}, kHere);
    EXPECT_FALSE(controller->isMoveTarget()) << "no path leads off the ground";
    EXPECT_TRUE(controller->IsArriveAtTarget);
}

TEST_F(AutoMoveTest, TheServerMarkingTheCharacterDeadStopsTheWalk) {
    controller->MoveToPos({10, 0, 10}, kHere);
    Step(5);
    // The flag is set directly in the state, with no call to the controller; the walk has to
    // notice it by itself in the following frames.
    me->serverState |= CGSF_DEAD;
    Step(2);
    EXPECT_FALSE(controller->isMoveTarget());
    EXPECT_FALSE(controller->IsArriveAtTarget);
}

TEST_F(AutoMoveTest, AWallStopsOnlyACharacterUnderTheObstacleDebuff) {
    const Ref<Node> wall = Node::Create("Wall");
    wall->SetLayer(Layer("Obstacle"));
    wall->SetPosition({5, 0, 0});
    // The wall fills x from 4.9 to 5.1 and z from -15 to 15, so the straight way from the origin
    // to (10, 0, 0) crosses it.
    wall->Add<BoxCollider>()->size = {0.2f, 4, 30};

    controller->MoveToPos({10, 0, 0}, kHere);
    WalkToEnd();
    EXPECT_TRUE(controller->IsArriveAtTarget) << "without the debuff it walks through";

    // The first walk ended beyond the wall, so the character goes back to the near side before the
    // debuff is tried.
    me->gameObject->SetPosition(kZero);
    me->AddBuffState(BSF_OBSTACLE);
    controller->MoveToPos({10, 0, 0}, kHere);
    EXPECT_LT(WalkToEnd().x, 5) << "it stops in front of the wall";
    EXPECT_FALSE(controller->IsArriveAtTarget);
}

TEST_F(AutoMoveTest, ACollectibleHereIsWalkedToAndOnAnotherMapTheWaypointIs) {
    Spawn(R"(<CollectItemManager>
        <CollectItem bind="arrItems" itemNum="5" active="false"/>
        <CollectItem bind="arrItems" itemNum="5" position="-8 0 0"/>
      </CollectItemManager>)");
    // MoveItem returns the slot in arrItems, not the item number. Slot 0 has the right number but
    // is inactive, so slot 1 is chosen.
    EXPECT_EQ(controller->MoveItem(5, kHere), 1) << "the first one still standing";
    EXPECT_NEAR(CommonUtil::Distance2D(WalkToEnd(), {-8, 0, 0}), 2, 0.1f);
    EXPECT_EQ(controller->MoveItem(6, kHere), -1) << "none of that number: no walk";
    EXPECT_FALSE(controller->isMoveTarget());

    // The fixed waypoint toward other maps lies off this ground, so that walk ends at once, and without arriving.
    EXPECT_EQ(controller->MoveItem(5, kNext), -1);
    EXPECT_FALSE(controller->IsArriveAtTarget);
}

}  // namespace
}  // namespace halcyra::test
