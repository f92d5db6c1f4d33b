/*
 * Lets auto battle steer the local player over real ground and checks where it walks, whom it
 * targets and when it attacks. The fixture gives the player a body with a minimal state graph,
 * since the controller works through an animator. Tests set positions and targets by hand, let the
 * world run for some frames or seconds, and read the result from the controller's own fields.
 */
#include "characters/char_animator.h"
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

// Two looping states over one still clip: the tests look at positions and targets, not at poses.
constexpr std::string_view kBody = R"(
<Controller>
  <Parameter name="IsMove"/>
  <Clip name="still" length="1"/>
  <State name="idle" clip="still" loop="true"/>
  <State name="run" clip="still" loop="true"/>
</Controller>)";

class AutoBattleTest : public WorldTest {
protected:
    AutoBattleTest() {
        LayGround();
        game->gameData.pkLimitLevel = 10;
        me = AddLocalPlayer()->objectData;
        controller = me->animator;
        controller->animator = Node::Create("Body", me->gameObject)->Add<Animator>();
        controller->animator->SetController(StateGraph::Decode({.bytes = std::string(kBody)}));
        controller->SetHash();
        me->runSpeed = 5;
    }

    Shared<ObjectData> me;
    Ref<CharAnimator> controller;
};

TEST_F(AutoBattleTest, WithNothingToFightItWalksBackAsNearAsTheGroundAllows) {
    me->gameObject->SetPosition(kIsland);
    controller->SetActiveAuto(true);
    Step(2);
    // Switching auto battle on takes the current position as the place to return to.
    ASSERT_EQ(controller->autoStartPos, kIsland);

    // Carried off to ground from which the starting point cannot be reached.
    me->gameObject->SetPosition({0, 0, -10});
    RunFor(10);
    EXPECT_GT(me->Position().z, 14) << "it went as far as it could";
    // The unreachable start is replaced by the place where the walk ended. The second walk below
    // therefore has a goal that it can reach.
    EXPECT_EQ(controller->autoStartPos, me->Position()) << "and keeps to that place from then on";

    // From there a reachable start is walked back to.
    me->gameObject->SetPosition({0, 0, -10});
    RunFor(10);
    EXPECT_LT(Distance(me->Position(), controller->autoStartPos), 0.6f);
}

TEST_F(AutoBattleTest, AClassWithoutACombo) {
    // The test means nothing for a class that has normal attacks, so it stops here if the list is
    // not empty.
    ASSERT_TRUE(LocalPlayer()->normalAttackList.empty());
    AddMonster(10, {0, 0, 1});
    controller->OnAttack(false);
    RunFor(0.5);
    EXPECT_FALSE(controller->IsRunningAttack()) << "does nothing, and stays free";
    EXPECT_TRUE(controller->isUsePad);

    controller->SetActiveAuto(true);
    RunFor(0.5);
    EXPECT_FALSE(controller->IsRunningAttack());
}

TEST_F(AutoBattleTest, LetsGoOfATalkPartnerForTheNearestEnemy) {
    const Shared<ObjectData> craftsman = AddMonster(10, {0, 0, 1});
    // Made as a monster and then turned into an NPC, which stands nearer than the enemy added
    // later.
    craftsman->isMonster = false;
    craftsman->isNPC = true;
    controller->SetUserSelectTargetData(craftsman);

    controller->SetActiveAuto(true);
    Step(3);
    EXPECT_EQ(controller->targetData(), nullptr) << "nothing else is near, so it stands";
    EXPECT_EQ(controller->userSelectTargetData(), nullptr);
    EXPECT_FALSE(controller->IsRunningAttack());

    const Shared<ObjectData> monster = AddMonster(11, {0, 0, 3});
    controller->SetUserSelectTargetData(craftsman);
    Step(3);
    // The enemy at 3 is chosen over the craftsman at 1, although she is nearer and was picked by a
    // tap.
    EXPECT_EQ(controller->targetData(), monster);

    controller->SetActiveAuto(false);
    controller->SetUserSelectTargetData(craftsman);
    controller->CheckTarget();
    EXPECT_EQ(controller->targetData(), craftsman) << "without auto battle a tap still picks her";
}

}  // namespace
}  // namespace halcyra::test
