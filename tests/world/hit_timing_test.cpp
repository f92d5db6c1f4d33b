/*
 * Plays a small combo on a real animator and checks that damage handed over early lands at the hit
 * time of its own step. A step's MotionEventState sets that time, and Hit hands the results to the
 * controller's skillEffect. The running skill number has to be set before the step begins, and the
 * results have to come before the hit time.
 */
#include "characters/behaviours/motion_event_state.h"
#include "characters/char_animator.h"
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

// Two steps of a combo, the second faded in while the first still plays.
constexpr std::string_view kBody = R"(
<Controller>
  <Clip name="swing" length="1"/>
  <State name="idle" clip="swing" loop="true"/>
  <State name="Attack1" clip="swing"><MotionEventState hitTime="0.2"/><To state="Attack2" after="0.5" fade="0.3"/></State>
  <State name="Attack2" clip="swing"><MotionEventState hitTime="0.5"/><To state="idle" after="0.95" fade="0.1"/></State>
</Controller>)";

constexpr int kFirstStep = 101;
constexpr int kSecondStep = 102;

class HitTimingTest : public WorldTest {
protected:
    HitTimingTest() {
        UseSampleContent();
        me = AddLocalPlayer()->objectData;
        monster = AddMonster(10, {0, 0, 1});
        // The animator sits on a child of the player and is given to the controller by hand. Its
        // graph is set before SetHash and the first step.
        const Ref<Node> body = Node::Create("Body", me->gameObject);
        controller = me->animator;
        controller->animator = body->Add<Animator>();
        controller->animator->SetController(StateGraph::Decode({.bytes = std::string(kBody)}));
        controller->SetHash();
        Step();
    }

    void Hit(int skill, int damage) {
        SkillResults results;
        // Results are filed under the number of the object they hit, and so the same number is
        // used as key and as target.
        results.Set(monster->nOID, {.target = monster->nOID, .damage = damage, .realDamage = damage});
        controller->skillEffect.AddSkillEffect(skill, 1, me->nOID, monster->nOID, SE_DAMAGE, std::move(results), false);
    }

    Shared<ObjectData> me;
    Shared<ObjectData> monster;
    Ref<CharAnimator> controller;
};

TEST_F(HitTimingTest, TheFadingStepLeavesTheNextOneBoundWithItsResults) {
    controller->runningSkillNum = kFirstStep;
    controller->animator->Play("Attack1");
    Hit(kFirstStep, 10);
    RunFor(0.3);
    EXPECT_EQ(monster->status.cur_hp, 90) << "at its hit time";

    controller->runningSkillNum = kSecondStep;
    // At 0.55 seconds the fade, from 0.5 to 0.8, is under way and both steps are active.
    RunFor(0.25);
    ASSERT_EQ(controller->animator->NextState().name, "Attack2") << "in the fade";
    RunFor(0.3);
    ASSERT_EQ(controller->animator->CurrentState().name, "Attack2");
    EXPECT_TRUE(controller->motionEventState()) << "the first step's end unbinds only itself";
    // At 0.85 seconds the second step, begun at 0.5, has played for about 0.35, short of its hit
    // time of 0.5.
    Hit(kSecondStep, 20);
    EXPECT_EQ(monster->status.cur_hp, 90) << "the second hit waits for its time";
    // The second step is now at about 0.65, so its 20 damage has landed on the remaining 90.
    RunFor(0.3);
    EXPECT_EQ(monster->status.cur_hp, 70);
}

// A skill that is stopped before its hit time still lands as its caster's: the monster takes it from the player, and is
// in battle with him.
TEST_F(HitTimingTest, AHitLandingAfterTheSkillStoppedIsStillTheCasters) {
    controller->runningSkillNum = kFirstStep;
    controller->animator->Play("Attack1");
    Step();
    Hit(kFirstStep, 10);
    // Stopped after a single step, well before the hit time of 0.2; the pending result must keep
    // its caster until then.
    controller->StopSkill();
    RunFor(0.3);
    EXPECT_EQ(monster->status.cur_hp, 90) << "at its hit time";
    EXPECT_TRUE(monster->isPlayerVsMonsterBattle());
}

}  // namespace
}  // namespace halcyra::test
