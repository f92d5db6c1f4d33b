/*
 * Turns quest table rows into tasks, keeps their count and plays the scenes that a row names.
 * CreateTask goes through the factory, which picks the class by task type, sets the target and the
 * maximum, and then gives the task its own copy of the row. Events later raise the value through
 * SetCurValue, which alone decides here whether the task is complete. The two scene routines read
 * the row through taskInfo and end early when it names no scene.
 */
#include "modes/quests/quest_task_base.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "modes/quests/quest_tasks.h"
#include "modes/quests/world_tasks.h"
#include "ui/hud/ui_levelup_show.h"
#include "world/cut_scene.h"
#include "world/object_buff.h"
#include "world/object_manager.h"

namespace halcyra {

using TXGameTable::E_TASK_TYPE2;

// Sets what each kind counts toward, from the row.
class QuestTaskFactory {
public:
    // Null when the kind makes no task. taskInfo points into the task itself, so the caller's row
    // may go away afterwards, but a copied task would still point at the first one's row.
    static Shared<QuestTaskBase> Make(const QuestTaskBase::TaskRow& row) {
        Shared<QuestTaskBase> task = MakeKind(row);
        if (!task) return nullptr;
        task->row_ = row;
        task->taskInfo = &task->row_;
        task->taskName = ObjectManager::instance->getText(row.taskstring);
        return task;
    }

private:
    // SetMaxValue leaves complete alone, so even a task with a maximum of 0 starts incomplete
    // until the first SetCurValue.
    static Shared<QuestTaskBase> WithTarget(Shared<QuestTaskBase> task, int type, int maxValue) {
        task->_type = type;
        task->SetMaxValue(maxValue);
        return task;
    }

    // The meaning of _type depends on the kind: a monster, NPC, item or map number, or 0 where the
    // events are matched by something else.
    static Shared<QuestTaskBase> MakeKind(const QuestTaskBase::TaskRow& row) {
        switch (row.task_type) {
            case E_TASK_TYPE2::npc_kill: {
                Shared<QuestTaskBase> task = WithTarget(MakeShared<QuestTaskKill>(), row.monster, row.monster_count);
                task->_areaNum = row.area_num;
                return task;
            }
            case E_TASK_TYPE2::npc_talk: return WithTarget(MakeShared<QuestTaskTalk>(), row.npc, 1);
            case E_TASK_TYPE2::npc_item: return WithTarget(MakeShared<QuestTaskItemGain>(), row.item, row.item_count);
            case E_TASK_TYPE2::npc_destroy:
                return WithTarget(MakeShared<QuestTaskDestroy>(), row.monster, row.monster_count);
            case E_TASK_TYPE2::item_use: return WithTarget(MakeShared<QuestTaskItemUse>(), row.item, row.item_count);
            case E_TASK_TYPE2::item_collect:
                return WithTarget(MakeShared<QuestTaskCollect>(), row.item, row.item_count);
            case E_TASK_TYPE2::item_delivery:
                return WithTarget(MakeShared<QuestTaskDelivery>(), row.item, row.item_count);
            // Any item of the right main and sub type counts, so there is no single item number to
            // store.
            case E_TASK_TYPE2::item_equip: {
                Shared<QuestTaskBase> task = WithTarget(MakeShared<QuestTaskItemEquip>(), 0, row.item_count);
                task->_item_main = row.item_main;
                task->_item_sub = row.item_sub;
                return task;
            }
            case E_TASK_TYPE2::pc_DGClear: return WithTarget(MakeShared<QuestTaskDungeonClear>(), row.map_id, 1);
            // The maximum is the level itself and the value is the player's level: with 20 in the
            // row, level 15 stands at 15 of 20 and level 20 completes it.
            case E_TASK_TYPE2::pc_LV: return WithTarget(MakeShared<QuestTaskLevelUP>(), 0, row.level);
            case E_TASK_TYPE2::pc_movement: return WithTarget(MakeShared<QuestTaskMoveMap>(), row.map_id, 1);
            case E_TASK_TYPE2::pc_movepos: return WithTarget(MakeShared<QuestTaskMovePos>(), 0, 1);
            case E_TASK_TYPE2::npc_item_gain: return WithTarget(MakeShared<QuestNpcItemGain>(), row.item, 1);
            case E_TASK_TYPE2::tutorial_complate: return WithTarget(MakeShared<QuestTutorial>(), 0, 1);
            case E_TASK_TYPE2::quest_start: return nullptr;
        }
        return nullptr;
    }
};

Shared<QuestTaskBase> QuestTaskBase::CreateTask(const TaskRow& task) {
    return QuestTaskFactory::Make(task);
}

// With a maximum of 5, a value of 7 is stored as 5 and completes the task; a later 3 clears
// complete again. Negative values are not raised to 0.
void QuestTaskBase::SetCurValue(int value) {
    _CurValue = std::min(value, _MaxValue);
    complete = value >= _MaxValue;
}

bool QuestTaskBase::AddBoosted() {
    const Shared<ObjectData> player = LocalObject();
    const Shared<ObjectBuff> booster = player ? player->getQuestBoosterBuff() : nullptr;
    const int before = _CurValue;
    // With a booster count of 3 and a maximum of 4, a value of 2 becomes 4. Once at the maximum,
    // nothing changes and the answer is false.
    SetCurValue(_CurValue + (booster ? booster->questCount : 1));
    return _CurValue != before;
}

Routine QuestTaskBase::RunTask() {
    co_return;
}

Routine QuestTaskBase::RunComplete() {
    co_return;
}

Routine QuestTaskBase::RunDirector() {
    // Tested before EndShow, so a row without an accept scene does not cut the level-up show
    // short.
    if (!taskInfo || taskInfo->accept_scene.empty()) co_return;
    if (UILevelupShow::instance) UILevelupShow::instance->EndShow();
    // Copied because the routine is suspended during the load and reads the position afterwards.
    const TaskRow row = *taskInfo;
    CutScene scene;
    co_await scene.Load({.bundle = row.accept_bundle, .scene = row.accept_scene});
    const Ref<Timeline> director = scene.FindDirector();
    if (!director) co_return;
    // Moves the parent, so whatever hangs beside the timeline moves with it; a timeline on a root
    // node stays where it is.
    if (const Ref<Node> parent = director->GetNode().Parent()) parent->SetPosition({row.pos_x, row.pos_y, row.pos_z});
    co_await scene.WaitUntilPlayed();
    scene.Unload();
}

// A row without a scene ends this at once, so the kill, item gain and delivery tasks run it
// without looking at the row first.
Routine QuestTaskBase::RunMoviePlay() {
    if (!taskInfo || taskInfo->scene.empty()) co_return;
    const TaskRow row = *taskInfo;
    CutScene scene;
    co_await scene.Load({.bundle = row.bundle, .scene = row.scene});
    if (!scene.IsLoaded()) co_return;
    co_await NextFrame();
    if (!scene.FindDirector()) co_return;
    co_await scene.WaitUntilPlayed();
    scene.Unload();
}

}  // namespace halcyra
