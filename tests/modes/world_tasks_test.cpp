/*
 * Checks how each kind of world quest task decides that it is complete: reaching a place, changing
 * maps, collecting items and fighting through a stage. Tasks come from the same factory the game
 * uses, by way of Make. Some are driven by calling their methods directly, others by giving them
 * to the animator, which walks the player while the path finder shows the target. A walk and a
 * task can end at different moments, as the map change shows.
 */
#include "modes/quests/world_tasks.h"

#include "characters/char_animator.h"
#include "data/tables/map_tables.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "support/world_test.h"
#include "ui/hud/ui_game.h"

namespace halcyra::test {
namespace {

using TXGameTable::E_TASK_TYPE2;

constexpr int kHere = 1;
constexpr int kNext = 3;
constexpr int kStageMap = 12;
constexpr int kSlime = 101;

// The factory's task for a row that `fill` writes.
template <class Kind>
Shared<Kind> Make(E_TASK_TYPE2 kind, const std::function<void(QuestTaskBase::TaskRow&)>& fill) {
    QuestTaskBase::TaskRow row;
    row.task_type = kind;
    fill(row);
    // Kind has to be the class that CreateTask picks for `kind`, because the result is cast to it.
    return QuestTaskBase::CreateTask(row).As<Kind>();
}

// The player, its run speed of 5 and the portal table are what the walks depend on. The guide is
// spawned with them so that tests can read where it points.
class WorldTasksTest : public WorldTest {
protected:
    WorldTasksTest() {
        LayGround();
        player = AddLocalPlayer();
        player->SetMapID(kHere);
        me = player->objectData;
        me->runSpeed = 5;
        controller = me->animator;
        // Map 1's way to map 3 is at (10, 0, 0).
        UseTable<TXGameTable::XML_Portal_Table>(
            R"(<portal index="1" map="1"><portal_info><portal_data map="3" pos_x="10"/></portal_info></portal>)");
        guide = Spawn(R"(<PathFinder EffectList="Arrows"><Node name="Arrows"/></PathFinder>)")->Get<PathFinder>();
    }

    Shared<PlayerData> player;
    Shared<ObjectData> me;
    Ref<CharAnimator> controller;
    Ref<PathFinder> guide;
};

TEST_F(WorldTasksTest, APlaceIsReachedByHandWithinOneUnitAndByTheWalkWithinTwo) {
    const auto task = Make<QuestTaskMovePos>(E_TASK_TYPE2::pc_movepos, [](auto& row) {
        row.map_id = -1;
        row.pos_x = 8;
    });
    task->OnStart();
    EXPECT_LT(Distance(guide->target(), {8, 0, 0}), 0.01f) << "on this map the guide points at the place";

    // The place is at x = 8, so 6.9 is 1.1 away and too far, while 7.1 is 0.9 away and near
    // enough.
    me->gameObject->SetPosition({6.9f, 0, 0});
    task->OnUpdate();
    EXPECT_FALSE(task->complete);
    me->gameObject->SetPosition({7.1f, 0, 0});
    task->OnUpdate();
    EXPECT_TRUE(task->complete) << "by hand, within 1";

    me->gameObject->SetPosition({-5, 0, 0});
    // A new task is needed, since the first one is already complete.
    const auto walked = Make<QuestTaskMovePos>(E_TASK_TYPE2::pc_movepos, [](auto& row) {
        row.map_id = -1;
        row.pos_x = 8;
    });
    controller->RunningQuestTask(walked);
    // From -5 to the stop at 6 is 11 units, 2.2 seconds at speed 5, so five seconds are ample.
    RunFor(5);
    EXPECT_TRUE(walked->complete);
    EXPECT_NEAR(me->Position().x, 6, 0.1f) << "the walk stops 2 short";
}

TEST_F(WorldTasksTest, AnotherMapIsReachedThroughItsExitAndCountsOnArrivalThere) {
    const auto task = Make<QuestTaskMoveMap>(E_TASK_TYPE2::pc_movement, [](auto& row) { row.map_id = kNext; });
    controller->RunningQuestTask(task);
    // The target on this map is the portal that leads to map 3, taken from the portal table.
    EXPECT_EQ(guide->target(), Vec3(10, 0, 0));
    RunFor(3);
    EXPECT_TRUE(controller->IsArriveAtTarget) << "at the portal";
    EXPECT_EQ(QuestManager::instance->runningPlayerTask, task) << "kept for the map load";
    EXPECT_FALSE(task->complete);

    // MoveMap is called by hand in place of a map load. It returns true only for the call that
    // completes the task, so the wrong map and a repeat both give false.
    EXPECT_FALSE(task->MoveMap(kHere));
    EXPECT_TRUE(task->MoveMap(kNext));
    EXPECT_TRUE(task->complete);
    EXPECT_FALSE(QuestManager::instance->runningPlayerTask);
    EXPECT_FALSE(task->MoveMap(kNext)) << "once";
}

TEST_F(WorldTasksTest, AMapsArrivalSceneThatIsNotThereStillCompletesTheTask) {
    const auto task = Make<QuestTaskMoveMap>(E_TASK_TYPE2::pc_movement, [](auto& row) {
        row.map_id = kNext;
        row.scene = "NoSuchScene";
        row.bundle = "tb_none";
    });
    // The map is the right one, but false says that completion is still to come; it follows within
    // the next half second, even though the scene cannot be loaded.
    EXPECT_FALSE(task->MoveMap(kNext)) << "the scene plays first";
    RunFor(0.5);
    EXPECT_TRUE(task->complete);
    // If the game UI exists, it must be visible again after the failed scene.
    EXPECT_TRUE(UIGame::instance == nullptr || UIGame::instance->GetNode().ActiveSelf());
}

TEST_F(WorldTasksTest, ACollectCountsOnlyItsOwnItem) {
    const auto task = Make<QuestTaskCollect>(E_TASK_TYPE2::item_collect, [](auto& row) {
        row.map_id = kHere;
        row.item = 7;
        row.item_count = 2;
    });
    EXPECT_FALSE(task->ItemCollect(8));
    EXPECT_TRUE(task->ItemCollect(7));
    EXPECT_EQ(task->toString(), "1/2");
    EXPECT_TRUE(task->ItemCollect(7));
    EXPECT_TRUE(task->complete);
    // The return value tells whether the item was counted, so it turns false once 2/2 is reached,
    // even for the right item.
    EXPECT_FALSE(task->ItemCollect(7)) << "a complete task counts no more";
}

TEST_F(WorldTasksTest, TheStageResultOpensOnceAndOnlyWhenTheStageIsUnderWay) {
    const auto task = Make<QuestTaskDestroy>(E_TASK_TYPE2::npc_destroy, [](auto& row) {
        row.map_id = kHere;
        row.move_map = kStageMap;
        row.monster = kSlime;
        row.monster_count = 3;
    });
    Network_Send::instance->SetSingleMode(true);
    task->killPlayer();
    EXPECT_FALSE(task->isFinish) << "a death before the stage is set up opens nothing";

    // Set by hand instead of building the stage; without it the death above had no effect.
    task->isCreateNPC = true;
    EXPECT_TRUE(task->NpcKill(kSlime));
    EXPECT_FALSE(task->NpcKill(102));
    EXPECT_EQ(task->toString(), "1/3");
    task->killPlayer();
    // One kill of three is counted, so it is the death and not the goal that finishes the stage.
    EXPECT_TRUE(task->isFinish);
    // The flag that a death needs is cleared again, which leaves the second death nothing to act
    // on.
    EXPECT_FALSE(task->isCreateNPC);
    task->killPlayer();
    EXPECT_TRUE(task->isFinish) << "a second death changes nothing";
}

}  // namespace
}  // namespace halcyra::test
