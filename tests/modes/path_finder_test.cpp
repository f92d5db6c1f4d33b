/*
 * Gives a path finder goals on flat test ground and reads back the arrows it laid, the goal mark
 * and whether the trail shows. SetTarget lays the trail at once, while showing, hiding and laying
 * it again for a moving player happen in the frames that Step runs. The tests read the finder's
 * own arrow list, which runs from the goal back to the start.
 */
#include "modes/autoplay/path_finder.h"

#include "characters/char_animator.h"
#include "modes/quests/quest_task_base.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class PathFinderTest : public WorldTest {
protected:
    PathFinderTest() {
        LayGround();
        me = AddLocalPlayer()->objectData;
        guide = Spawn(R"(<PathFinder EffectList="Arrows"><Node name="Arrows"/><Node name="Goal"/></PathFinder>)")
                    ->Get<PathFinder>();
        // The goal mark and the arrow node are set by hand. The arrow node itself stays inactive
        // and is not in the list that the tests count.
        guide->targetObj = guide->GetNode().FindInTree("Goal");
        guide->ArrowObj = Node::Create("Arrow");
        guide->ArrowObj->SetActive(false);
    }

    // Where the arrows stand, from the goal back to the start.
    std::vector<Vec3> Arrows() const {
        std::vector<Vec3> places;
        for (const Ref<Node>& arrow : guide->_pathObj) places.push_back(arrow->Position());
        return places;
    }

    int ShownArrows() const {
        return static_cast<int>(
            std::ranges::count_if(guide->_pathObj, [](const Ref<Node>& arrow) { return arrow->ActiveSelf(); }));
    }

    // A plain base task is enough: showing the trail depends on a task being there, not on its
    // kind.
    void LeadTheWay() { me->animator->runQuestTask = MakeShared<QuestTaskBase>(); }

    Shared<ObjectData> me;
    Ref<PathFinder> guide;
};

TEST_F(PathFinderTest, ArrowsStandTwoUnitsApartFromTheGoalBackAndLieJustAboveTheGround) {
    guide->SetTarget({5, 0, 0});
    // From the goal at 5 the steps of 2 give 5, 3 and 1; the next would be -1, behind the start.
    const std::vector<Vec3> expected{{5, 0.3f, 0}, {3, 0.3f, 0}, {1, 0.3f, 0}};
    ASSERT_EQ(Arrows().size(), expected.size()) << "the start itself gets none";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_LT(Distance(Arrows()[i], expected[i]), 1e-3f) << i;
    EXPECT_TRUE(guide->targetObj->ActiveSelf());
    EXPECT_EQ(guide->targetObj->Position(), Vec3(5, 0, 0));

    // Across a corner the spacing is kept along the path.
    guide->SetTarget({3, 0, 12});
    // The distance is about 12.37, half of it 6.18, so 7 arrows.
    EXPECT_EQ(Arrows().size(), static_cast<size_t>(std::ceil(Distance(kZero, Vec3(3, 0, 12)) / 2)));
}

TEST_F(PathFinderTest, TheSameGoalLaysNothingNewAndClearingRemovesTheTrail) {
    guide->SetTarget({5, 0, 0});
    // The reference serves twice: it shows that the same node stays first, and later it turns
    // false once that node is destroyed.
    const Ref<Node> first = guide->_pathObj.front();
    me->gameObject->SetPosition({-4, 0, 0});
    guide->SetTarget({5, 0, 0});
    EXPECT_EQ(guide->_pathObj.front(), first);
    EXPECT_EQ(Arrows().size(), 3u) << "not laid again from the new place";

    guide->SetTarget({0, 0, 7});
    EXPECT_EQ(Arrows().size(), 5u) << "8.06 units from (-4, 0, 0)";
    EXPECT_TRUE(first) << "a new trail reuses the old arrows";

    guide->Clear();
    // The check comes a frame after Clear, so a destruction put off until the end of the frame
    // counts too.
    Step();
    EXPECT_TRUE(guide->_pathObj.empty());
    EXPECT_FALSE(first) << "clearing destroys them";
    EXPECT_EQ(guide->target(), kZero);
    EXPECT_FALSE(guide->targetObj->ActiveSelf());
}

TEST_F(PathFinderTest, AnUnreachableGoalKeepsTheOldTrailAndMarksTheNewGoal) {
    guide->SetTarget({5, 0, 0});
    const Vec3 offTheGround{100, 0, 100};
    // No path leads there, so arrows and mark part ways: the three arrows still end at 5 while the
    // mark moves on.
    guide->SetTarget(offTheGround);
    EXPECT_EQ(Arrows().size(), 3u);
    EXPECT_EQ(guide->targetObj->Position(), offTheGround);
}

TEST_F(PathFinderTest, TheTrailShowsWhileATaskLeadsThePlayerAndFollowsThePlayer) {
    guide->SetTarget({10, 0, 0});
    Step();
    EXPECT_FALSE(guide->EffectList->ActiveSelf()) << "no task leads the player";

    LeadTheWay();
    Step();
    EXPECT_TRUE(guide->EffectList->ActiveSelf());

    // Past the middle, the arrows behind are hidden.
    me->gameObject->SetPosition({6.2f, 0, 0});
    Step();
    EXPECT_EQ(ShownArrows(), 3) << "10, 8 and 6 are ahead";

    // Far off the trail, it is laid again from where the player stands.
    me->gameObject->SetPosition({6, 0, 10});
    Step();
    // The path points run from the start, unlike the arrows, so the front one is the player's new
    // place.
    EXPECT_LT(Distance(guide->arrPos.front(), Vec3(6, 0, 10)), 0.01f);

    // The task is still set here, so arriving alone hides the trail.
    me->animator->IsArriveAtTarget = true;
    Step();
    EXPECT_FALSE(guide->EffectList->ActiveSelf()) << "arrived";
}

}  // namespace
}  // namespace halcyra::test
