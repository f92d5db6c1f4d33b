/*
 * Throws the local player about with knock-backs and pulls and checks where he lands and when he
 * can steer again. Either movement switches isUsePad off at once and has to switch it back on,
 * whether it runs out or is interrupted.
 */
#include "characters/char_animator.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class ForcedMovementTest : public WorldTest {
protected:
    ForcedMovementTest() { LayGround(); }
};

TEST_F(ForcedMovementTest, KnockBacksAndPullsGiveTheStickBackHoweverTheyEnd) {
    const auto push = [](CharAnimator& me, const Shared<ObjectData>& attacker) { me.KnockBack(attacker, 30); };
    const auto pull = [](CharAnimator& me, const Shared<ObjectData>& attacker) { me.HitSpecialSkill(1, attacker); };
    const struct {
        const char* name;
        std::function<void(CharAnimator&, const Shared<ObjectData>&)> move;
        double heldFor;  // seconds that the stick stays dead when nothing interrupts
    } cases[] = {{"knock-back", push, 2}, {"pull", pull, 0.33}};

    for (const auto& c : cases) {
        // A new player for each case, so no hold from the previous movement can refuse the next
        // one.
        registry->RemovePlayerAll();
        const Shared<ObjectData> me = AddLocalPlayer()->objectData;
        const Shared<ObjectData> attacker = AddMonster(50, {0, 0, 8});
        CharAnimator& controller = *me->animator;

        c.move(controller, attacker);
        EXPECT_FALSE(controller.isUsePad) << c.name;
        RunFor(c.heldFor + 0.1);
        EXPECT_TRUE(controller.isUsePad) << c.name;
        EXPECT_FALSE(me->HasBuffState(BSF_PULL)) << c.name;

        c.move(controller, attacker);
        Step();
        // Switching the object off cuts the movement short after one frame; the stick and the pull
        // state must be restored without its normal end.
        me->gameObject->SetActive(false);
        me->gameObject->SetActive(true);
        EXPECT_TRUE(controller.isUsePad) << c.name << ", cut short";
        EXPECT_FALSE(me->HasBuffState(BSF_PULL)) << c.name << ", cut short";
        // Frees the number 50 for the attacker of the next case.
        registry->RemoveObject(50);
    }
}

TEST_F(ForcedMovementTest, AKnockBackPushesAwayFromTheAttackerAndNoFurtherThanTheGround) {
    const Shared<ObjectData> me = AddLocalPlayer()->objectData;
    const Shared<ObjectData> attacker = AddMonster(50, {0, 0, 2});
    me->animator->KnockBack(attacker, 30);
    RunFor(0.6);
    // A strength of 30 pushes three units, away from the attacker on the positive side.
    EXPECT_NEAR(me->Position().z, -3, 0.05f);

    me->animator->KnockBack(attacker, 30);
    RunFor(0.6);
    EXPECT_NEAR(me->Position().z, -3, 0.05f) << "refused while the last one holds";
    // The first push holds the player for two seconds; 2.7 have passed when the next one comes.
    RunFor(1.5);
    // Ten times the strength would carry him thirty units, far beyond the ground.
    me->animator->KnockBack(attacker, 300);
    RunFor(0.6);
    EXPECT_GT(me->Position().z, -15.1f) << "the edge of the ground stops it";
    EXPECT_LT(me->Position().z, -14);
}

}  // namespace
}  // namespace halcyra::test
