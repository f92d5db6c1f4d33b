/*
 * Walks the local player in and out of a portal's range and compares the teleport requests that go
 * out, then checks the portal's look and the water trigger. The portal looks at the player's place
 * once a frame, so a move counts only after the Step that StandAt runs. Sent compares what has
 * gone out since it was last asked and then starts afresh, so the order of these checks matters.
 */
#include "modes/autoplay/map_triggers.h"
#include "modes/autoplay/portal_object.h"

#include "characters/char_animator.h"
#include "engine/physics/collider.h"
#include "presentation/effects/char_events.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// C2G_ETC, the teleport by index, and the index 3.
constexpr std::string_view kTeleportToThree = "0800 19 3C 03000000";

class PortalTest : public WireTest {
protected:
    PortalTest() { me = AddLocalPlayer()->objectData; }

    Ref<PortalObject> PortalAt(Vec3 place) {
        const Ref<Node> node = Spawn(R"(<PortalObject range="2" mapID="3"/>)");
        // The portal is moved before the test runs another frame, so its first look at the player
        // is from its final place.
        node->SetPosition(place);
        return node->Get<PortalObject>();
    }

    void StandAt(Vec3 place) {
        me->gameObject->SetPosition(place);
        Step();
    }

    Shared<ObjectData> me;
};

TEST_F(PortalTest, SteppingInAsksOnceAndOnlyLeavingArmsItAgain) {
    PortalAt({10, 0, 0});
    // This frame finds the player outside, which arms the portal; without it the first step in
    // would count as arriving inside.
    Step();
    // Height is left out: (8, 5, 0) is 2 from the portal on the plane, just outside, and 8.5 is
    // 1.5 from it, inside.
    StandAt({8, 5, 0});
    EXPECT_TRUE(Sent("")) << "exactly at the range, on the ground plane, is outside";

    StandAt({8.5f, 5, 0});
    EXPECT_TRUE(Sent(kTeleportToThree));
    EXPECT_FALSE(me->animator->isUsePad) << "the stick rests until the teleport is answered";
    StandAt({9.5f, 0, 0});
    EXPECT_TRUE(Sent("")) << "staying inside asks nothing more";

    StandAt({5, 0, 0});
    StandAt({10, 0, 0});
    EXPECT_TRUE(Sent(kTeleportToThree)) << "coming back asks again";
}

TEST_F(PortalTest, APlayerWhoArrivesInsideMustLeaveFirst) {
    StandAt({10, 0, 1});
    PortalAt({10, 0, 0});
    // Several frames, since one quiet frame would not rule out a request that comes a little
    // later.
    Step(3);
    EXPECT_TRUE(Sent(""));
    StandAt({0, 0, 0});
    StandAt({10, 0, 1});
    EXPECT_TRUE(Sent(kTeleportToThree));
}

TEST_F(PortalTest, TheLookOpensWithinTenUnitsWhateverTheRange) {
    const Ref<Node> portal = Spawn(R"(<Node>
        <PortalObject range="2" mapID="3"/>
        <Component type="PortalObjectAni"/>
        <Component type="Animator"/>
        <Node name="Open" bind="enterObj"/>
        <Node name="Shut" bind="exitObj"/>
      </Node>)");
    const Ref<Node> open = portal->FindInTree("Open");
    const Ref<Node> shut = portal->FindInTree("Shut");
    // The portal stands at the origin, so 9.9 opens the look and 10 shuts it again, with the range
    // still at 2.
    StandAt({9.9f, 0, 0});
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(shut->ActiveSelf());
    StandAt({10, 0, 0});
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(shut->ActiveSelf());
    // The player never came within 2, so opening the look asks for no teleport.
    EXPECT_TRUE(Sent(""));
}

TEST_F(PortalTest, WaterTellsEveryCharacterThatWadesIn) {
    const Ref<Node> pond = Spawn(
        R"(<WaterTrigger waterHeight="-0.4"><Component type="BoxCollider" trigger="true" size="4 2 4"/></WaterTrigger>)");
    // The wolf starts well outside the box, which reaches 2 units from the origin along x and z.
    const Shared<ObjectData> wolf = AddMonster(20, {10, 0, 0});
    const Ref<CharEvents> events = Node::Create("Model", wolf->gameObject)->Add<CharEvents>();
    // The events sit on the model below the character, while the collider is on the character
    // itself; the animator's link joins the two.
    wolf->animator->SetCharEvent(events);
    wolf->gameObject->Add<CharacterCollider>();
    RunFor(0.05);
    EXPECT_FALSE(events->isInsideWater);

    wolf->gameObject->SetPosition(kZero);
    RunFor(0.05);
    EXPECT_TRUE(events->isInsideWater);
    EXPECT_EQ(events->waterHeight, -0.4f);
    wolf->gameObject->SetPosition({10, 0, 0});
    RunFor(0.05);
    EXPECT_FALSE(events->isInsideWater);
    (void)pond;
}

}  // namespace
}  // namespace halcyra::test
