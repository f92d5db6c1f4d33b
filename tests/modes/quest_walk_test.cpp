/*
 * Walks the local player's animator through quest tasks that QuestTaskBase::CreateTask builds from
 * table rows, and checks when the walk ends and whether the task completes with it. The fixture
 * supplies the ground, the player and the tables that place one npc. Each test hands a task to
 * RunningQuestTask and then steps the world, because the result shows in the animator's flags and
 * in the task only as frames pass.
 */
#include "characters/char_animator.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "engine/physics/collider.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_tasks.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using TXGameTable::E_TASK_TYPE2;

constexpr int kHere = 1;
constexpr int kGuard = 7;

class QuestWalkTest : public WorldTest {
protected:
    QuestWalkTest() {
        LayGround();
        player = AddLocalPlayer();
        player->SetMapID(kHere);
        player->objectData->runSpeed = 5;
        player->objectData->gameObject->Add<CharacterCollider>();
        controller = player->objectData->animator;
        // The npc row, its respawn row and the rows from Talk all name map 1, the map the player
        // is on.
        UseTable<TXGameTable::XML_Npc_Table>(R"(<npc index="7" map_id="1"/>)");
        UseTable<TXGameTable::XML_Respawn_Table>(R"(<respawn map="1">
            <resp npc="7" resp_type="respt_circle" circle_pos_x="-50" circle_pos_y="50"/></respawn>)");
    }

    static Shared<QuestTaskBase> Talk(std::string scene) {
        TXGameTable::XML_Quest2_Task_Info row;
        row.task_type = E_TASK_TYPE2::npc_talk;
        row.map_id = kHere;
        row.npc = kGuard;
        row.scene = std::move(scene);
        row.bundle = "tb_scene_nowhere";
        return QuestTaskBase::CreateTask(row);
    }

    // Stops when the animator clears runQuestTask or after 60 * 20 = 1200 frames, so a walk
    // without an end fails the expectations instead of hanging the run.
    void RunUntilDone(const Shared<QuestTaskBase>& task) {
        controller->RunningQuestTask(task);
        for (int frame = 0; frame < 60 * 20 && controller->runQuestTask; ++frame) Step();
    }

    Shared<PlayerData> player;
    Ref<CharAnimator> controller;
};

TEST_F(QuestWalkTest, ATalkIsDoneOnArrivalWhenItsSceneIsMissingOrNone) {
    // Both passes share one fixture, so the second talk starts wherever the first walk left the
    // player.
    for (const char* scene : {"", "Talk_Nowhere"}) {
        const Shared<QuestTaskBase> task = Talk(scene);
        RunUntilDone(task);
        EXPECT_TRUE(controller->IsArriveAtTarget) << scene;
        EXPECT_TRUE(task->complete) << scene;
        EXPECT_FALSE(QuestManager::instance->runningPlayerTask) << "the walk is over";
    }
}

TEST_F(QuestWalkTest, AKillTaskWithoutAMapFightsWhereThePlayerStands) {
    TXGameTable::XML_Quest2_Task_Info row;
    row.task_type = E_TASK_TYPE2::npc_kill;
    // With -1 as the map there is no destination: one step ends the walk, yet the task stays open
    // for its two kills.
    row.map_id = -1;
    row.monster = 101;
    row.monster_count = 2;
    const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row);
    controller->RunningQuestTask(task);
    Step();
    EXPECT_FALSE(controller->runQuestTask) << "no walk to make";
    EXPECT_FALSE(controller->isMoveTarget());
    EXPECT_FALSE(task->complete);
}

}  // namespace
}  // namespace halcyra::test
