/*
 * Checks how a character runs quest tasks and gathers collectibles on its own. Tasks go through
 * RunningQuestTask, which holds one at a time in runQuestTask and stops the one before it;
 * StopQuest and a push of the stick clear it. Gathering is timed by stepping the world and is seen
 * in two places, the animator's current state and the active flag of the collectible's node.
 */
#include "characters/char_animator.h"
#include "engine/animation/animator.h"
#include "modes/quests/quest_task_base.h"
#include "presentation/effects/char_events.h"
#include "support/world_test.h"
#include "world/loot/collect_item_manager.h"

namespace halcyra::test {
namespace {

// Both states loop the same one-second clip, so nothing but the state's name tells them apart;
// Playing() returns that name. CollectStateMachine sits on "collect" alone.
constexpr std::string_view kBody = R"(
<Controller>
  <Parameter name="IsMove"/>
  <Clip name="still" length="1"/>
  <State name="idle" clip="still" loop="true"/>
  <State name="collect" clip="still" loop="true"><CollectStateMachine/></State>
</Controller>)";

// A task that runs until it is stopped, and counts how it was treated.
class WaitingTask : public QuestTaskBase {
public:
    void OnStart() override { ++starts; }
    void StopTask() override { ++stops; }
    Routine RunTask() override {
        // The routine never finishes by itself, so a task leaves runQuestTask in these tests
        // because it was stopped or replaced, not because it was done.
        for (;;) co_await NextFrame();
    }

    int starts = 0;
    int stops = 0;
};

class AutoPlayTest : public WorldTest {
protected:
    AutoPlayTest() {
        me = AddLocalPlayer()->objectData;
        controller = me->animator;
        Give(*me);
    }

    static void Give(ObjectData& character) {
        // The body is a child node of the character with its own Animator and its own decoded
        // graph, so two characters in one test do not share an animation state.
        const Ref<Node> body = Node::Create("Body", character.gameObject);
        character.animator->animator = body->Add<Animator>();
        character.animator->animator->SetController(StateGraph::Decode({.bytes = std::string(kBody)}));
        character.animator->SetCharEvent(body->Add<CharEvents>());
        character.animator->SetHash();
    }

    std::string_view Playing(const CharAnimator& character) const { return character.animator->CurrentState().name; }

    Shared<ObjectData> me;
    Ref<CharAnimator> controller;
};

TEST_F(AutoPlayTest, ANewTaskStopsTheOneBeforeAndStopQuestStopsBoth) {
    const auto first = MakeShared<WaitingTask>();
    const auto second = MakeShared<WaitingTask>();
    controller->RunningQuestTask(first);
    Step(2);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(controller->runQuestTask, first);

    controller->RunningQuestTask(second);
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(controller->runQuestTask, second);

    controller->StopQuest();
    EXPECT_EQ(second->stops, 1);
    EXPECT_FALSE(controller->runQuestTask);
    controller->StopQuest();
    EXPECT_EQ(second->stops, 1) << "nothing is left to stop";
}

TEST_F(AutoPlayTest, TheStickStopsAutoPlay) {
    const auto task = MakeShared<WaitingTask>();
    controller->RunningQuestTask(task);
    // A walk is started beside the task, so that one push of the stick has to end both.
    controller->MoveToPos({5, 0, 0}, 0);
    controller->Move({0, 1});
    EXPECT_EQ(task->stops, 1);
    EXPECT_FALSE(controller->runQuestTask);
    EXPECT_FALSE(controller->isMoveTarget());
}

TEST_F(AutoPlayTest, AGatheredCollectibleIsTakenAfterThreeSecondsAndComesBack) {
    const Ref<Node> map = Spawn(R"(<CollectItemManager>
        <CollectItem bind="arrItems" itemNum="8"/>
        <CollectItem bind="arrItems" itemNum="7"/>
      </CollectItemManager>)");
    const Ref<Node> herb = CollectItemManager::instance->arrItems[1];
    // The argument is a slot, not an item number: 1 means the second collectible, the one numbered
    // 7.
    controller->CollectItem(1);
    Step();
    EXPECT_EQ(Playing(*controller), "collect");
    // The checks at about 2.9 and 3.1 seconds enclose the moment of taking. The herb must still be
    // there at the first and be gone at the second.
    RunFor(2.9);
    EXPECT_TRUE(herb->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(herb->ActiveSelf()) << "taken";
    EXPECT_EQ(Playing(*controller), "idle");
    RunFor(3.5);
    EXPECT_TRUE(herb->ActiveSelf()) << "and back";
    (void)map;
}

TEST_F(AutoPlayTest, ACollectWithAnUnknownSlotOrByAnotherPlayerTakesNothing) {
    Spawn(R"(<CollectItemManager><CollectItem bind="arrItems" itemNum="8"/></CollectItemManager>)");
    const Ref<Node> herb = CollectItemManager::instance->arrItems[0];
    controller->CollectItem(4);
    // 3.2 seconds is longer than a gathering takes, so a wrong taking would have shown by now.
    RunFor(3.2);
    EXPECT_TRUE(herb->ActiveSelf()) << "slot 4 is not there";
    EXPECT_EQ(Playing(*controller), "idle");

    const Shared<ObjectData> other = AddPlayer(2)->objectData;
    Give(*other);
    // Slot 0 exists and holds the herb, so it is the character that makes the difference here and
    // not the slot.
    other->animator->CollectItem(0);
    RunFor(3.2);
    EXPECT_EQ(Playing(*other->animator), "idle");
    EXPECT_TRUE(herb->ActiveSelf()) << "another player's gathering takes nothing here";
}

}  // namespace
}  // namespace halcyra::test
