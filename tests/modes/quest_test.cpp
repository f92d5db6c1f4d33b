/*
 * Drives the quest manager with server updates and game events, such as kills, levels and equipped
 * items, and compares the exact quest requests that go out. Events pass from the manager to the
 * current task of a quest, and a full task either asks for the next step or, at the last one, asks
 * to complete. In single mode nothing is sent and the quest moves on by itself. The manager is one
 * shared instance, so the fixture empties it before each test, and Given throws away the messages
 * of its own setup.
 */
#include <fmt/format.h>

#include "characters/char_animator.h"
#include "data/tables/buff_table.h"
#include "data/tables/item_table.h"
#include "data/tables/quest_table.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "modes/quests/quest_tasks.h"
#include "modes/quests/world_tasks.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using TXGameTable::E_TASK_TYPE2;
using TXGameTable::XML_Quest2_Task_Info;

// The type as it stands in a request; quest 7, a sub quest, goes out with 2 instead.
constexpr int kMain = 1;

// Two kills; a destroy stage; a row of a kind that makes no task before a level; a sub quest.
constexpr const char* kQuests = R"(
  <quest index="1" quest_type="qt_main" next_quest="2">
    <task><task task_type="npc_kill" monster="101" monster_count="3"/><task task_type="npc_kill" monster="102" monster_count="2"/></task></quest>
  <quest index="2" quest_type="qt_main" next_quest="9">
    <task><task task_type="npc_destroy" monster="5" monster_count="1"/></task><reward><reward exp="5"/></reward></quest>
  <quest index="3" quest_type="qt_main">
    <task><task task_type="quest_start"/><task task_type="pc_LV" level="15"/></task></quest>
  <quest index="7" quest_type="qt_sub">
    <task><task task_type="npc_talk" npc="4"/></task></quest>)";

// Writes the lowest byte first, so 15 becomes 0f000000 and 258 becomes 02010000. The cast to
// unsigned keeps the shifts free of sign bits, which is why the top byte needs no mask.
std::string Le32(int value) {
    const auto bits = static_cast<uint32_t>(value);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", bits & 255, (bits >> 8) & 255, (bits >> 16) & 255, bits >> 24);
}

// One quest request as it goes out.
std::string Quest(QUEST_PROTOCOL code, int index, int step, int value, int type = kMain) {
    // The flag is 1 in complete and reward requests and 0 in the others. The text ends in a space
    // so that several requests can be joined with + and compared as one run, which checks their
    // order as well.
    const bool flag = code == QP_COMPLETE || code == QP_REWARD;
    return fmt::format("1200 1b {:02x} {:02x} {} {} {:02x} {} ", static_cast<int>(code), type, Le32(index), Le32(step),
                       flag ? 1 : 0, Le32(value));
}

class QuestTest : public WireTest {
protected:
    QuestTest() {
        UseTable<TXGameTable::XML_Quest2_Table>(kQuests);
        player = AddLocalPlayer();
        quests.RemoveAll();
    }

    // The state of a quest that the server has moved to `step`.
    Shared<QuestData> Given(int index, int step) {
        // The value starts at 0. The Step lets the quest send what it wants to at this step, and
        // the Sent call is there only to drop it, so that a test sees nothing but what it causes.
        // For an index that is not in the table the result is empty.
        quests.UpdateQuest(index, true, false, false, step, 0);
        Step();
        (void)Sent("");
        return quests.FindQuest(index);
    }

    Shared<PlayerData> player;
    QuestManager& quests = *QuestManager::instance;
};

TEST_F(QuestTest, EachKindCountsTowardsItsRow) {
    struct Case {
        E_TASK_TYPE2 kind;
        int type;
        int maxValue;
    };
    // The fields hold different numbers, so a task that read the wrong one would show it: a talk
    // must take the npc, 4, and a movement the map, 8. Kinds whose goal is one single event have a
    // maximum of 1 whatever the counts in the row say, as npc_item_gain does with its item_count
    // of 3. Kinds without a target of their own have type 0.
    XML_Quest2_Task_Info base;
    base.map_id = 8;
    base.npc = 4;
    base.monster = 101;
    base.monster_count = 6;
    base.item = 10301;
    base.item_count = 3;
    base.level = 15;
    for (const Case& test : std::vector<Case>{{E_TASK_TYPE2::npc_kill, 101, 6},
                                              {E_TASK_TYPE2::npc_talk, 4, 1},
                                              {E_TASK_TYPE2::npc_item, 10301, 3},
                                              {E_TASK_TYPE2::npc_destroy, 101, 6},
                                              {E_TASK_TYPE2::item_use, 10301, 3},
                                              {E_TASK_TYPE2::item_delivery, 10301, 3},
                                              {E_TASK_TYPE2::item_equip, 0, 3},
                                              {E_TASK_TYPE2::pc_DGClear, 8, 1},
                                              {E_TASK_TYPE2::pc_LV, 0, 15},
                                              {E_TASK_TYPE2::pc_movement, 8, 1},
                                              {E_TASK_TYPE2::npc_item_gain, 10301, 1},
                                              {E_TASK_TYPE2::tutorial_complate, 0, 1}}) {
        XML_Quest2_Task_Info row = base;
        row.task_type = test.kind;
        const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row);
        ASSERT_TRUE(task) << static_cast<int>(test.kind);
        EXPECT_EQ(task->_type, test.type) << static_cast<int>(test.kind);
        EXPECT_EQ(task->MaxValue(), test.maxValue) << static_cast<int>(test.kind);
        EXPECT_EQ(task->taskInfo->item, 10301) << "the task keeps its own row";
    }
    XML_Quest2_Task_Info start = base;
    start.task_type = E_TASK_TYPE2::quest_start;
    // No task comes back for these, so whoever builds a list from rows must cope with an empty
    // result.
    EXPECT_FALSE(QuestTaskBase::CreateTask(start));
    start.task_type = static_cast<E_TASK_TYPE2>(15);
    EXPECT_FALSE(QuestTaskBase::CreateTask(start));
}

TEST(QuestTaskValue, StaysWithinItsMaximumAndFollowsIt) {
    QuestTaskBase task;
    task.SetMaxValue(5);
    task.SetCurValue(7);
    // 7 is cut to the maximum of 5 and marks the task complete; going back to 3 takes the mark
    // away again.
    EXPECT_EQ(task.CurValue(), 5);
    EXPECT_TRUE(task.complete);
    task.SetCurValue(3);
    EXPECT_EQ(task.CurValue(), 3);
    EXPECT_FALSE(task.complete);
    // With neither a row nor a quest attached, the text stays 0/0 while the value is 3 of 5.
    EXPECT_EQ(task.toString(), "0/0");
}

TEST_F(QuestTest, TheTaskListIsTheAcceptStepAndTheRows) {
    const Shared<QuestData> quest = Given(1, 1);
    // Two rows give three entries: entry 0 is the accept step and has no row, so step n of the
    // server is row n, counted from 1.
    ASSERT_EQ(quest->taskList.size(), 3u);
    EXPECT_FALSE(quest->taskList[0]->taskInfo);
    // The task refers back to its quest through a weak link, which has to be locked to be read.
    // The quest holds the task, so a strong link would keep both alive for ever.
    EXPECT_EQ(quest->taskList[1].As<QuestTaskKill>()->quest.Lock(), quest);
    EXPECT_EQ(quest->getTask(), quest->taskList[1]);
}

TEST_F(QuestTest, KillsCountThenMoveOnThenAskToComplete) {
    const Shared<QuestData> quest = Given(1, 1);
    // No task wants 999, so this kill neither counts nor sends anything; the check below would
    // show an extra request.
    quests.killMonster(999);
    quests.killMonster(101);
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 1, 1, 1)));
    quests.killMonster(101);
    quests.killMonster(101);
    // The third kill sends its value first, 3, and then the request for step 2, whose value starts
    // again at 0.
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 1, 1, 2) + Quest(QP_UPDATE_VALUE, 1, 1, 3) + Quest(QP_UPDATE, 1, 2, 0)));
    EXPECT_EQ(quest->step(), 2);

    quests.killMonster(102);
    quests.killMonster(102);
    // Step 2 is the last, so a full count asks to complete and keeps the step at 2 instead of
    // asking for a step 3.
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 1, 2, 1) + Quest(QP_UPDATE_VALUE, 1, 2, 2) + Quest(QP_COMPLETE, 1, 2, 2)));
    quests.killMonster(102);
    quests.killPlayer();
    EXPECT_TRUE(Sent("")) << "once complete, nothing more; a death sends nothing";
}

TEST_F(QuestTest, AServerStepIsAppliedOnceAndWithinTheList) {
    const Shared<QuestData> quest = Given(1, 1);
    // The quest stands at step 1 already, so the value 2 is not taken over.
    quest->SetValue(1, 2);
    EXPECT_EQ(quest->getTask()->CurValue(), 0) << "the step it is at already";
    // A new step does bring its value: 9 is cut to the 2 kills of the row, which fills the last
    // task.
    quest->SetValue(2, 9);
    EXPECT_EQ(quest->getTask()->CurValue(), 2);
    EXPECT_TRUE(Sent(Quest(QP_COMPLETE, 1, 2, 2))) << "a value above the target completes the task";

    const Shared<QuestData> fresh = Given(7, 1);
    // A negative step is raised to 0. Quest 7 has just two entries, 0 and 1, so step 5 lies past
    // the end and leaves the quest where it was.
    fresh->SetValue(-3, 0);
    EXPECT_EQ(fresh->step(), 0);
    fresh->SetValue(5, 1);
    EXPECT_EQ(fresh->step(), 0) << "a step past the end is ignored";
}

// The stage's result screen hands the quest in as it closes; a full count that no result showed (the app closed
// while it was up) is handed in by the quest when the server gives it back.
TEST_F(QuestTest, ADestroyStageReportsItsOwnEndFromItsResultOnly) {
    const Shared<QuestData> quest = Given(2, 1);
    const auto stage = quest->getTask().As<QuestTaskDestroy>();
    // Played on the stage map, which runs in single mode, the last kill ends the stage and shows its result.
    stage->isCreateNPC = true;
    Network_Send::instance->SetSingleMode(true);
    // The one kill of the row fills the count; CheckTask then only marks the stage finished, where
    // a kill task would go on to ask.
    stage->SetCurValue(1);
    quest->CheckTask();
    EXPECT_TRUE(stage->isFinish);
    EXPECT_TRUE(Sent("")) << "the result's close hands it in";
    // Single mode must be off before the second half, since a request expected there would not go
    // out in it.
    Network_Send::instance->SetSingleMode(false);

    // Removing the quest makes the next update build a new one, with a fresh task that has not
    // gone through a stage. It gets its full count of 1 from the server and asks to complete
    // during the update itself, with no frame between.
    quests.RemoveAll();
    quests.UpdateQuest(2, true, false, false, 1, 1);
    EXPECT_TRUE(Sent(Quest(QP_COMPLETE, 2, 1, 1)));
}

TEST_F(QuestTest, AKindWithoutATaskIsPassedOverInItsStep) {
    // Step 1 is the quest_start row, which makes no task. The update passes over it to step 2 at
    // once and tells the server so; its place in the list stays, or every later step would be off
    // by one.
    quests.UpdateQuest(3, true, false, false, 1, 0);
    const Shared<QuestData> quest = quests.FindQuest(3);
    ASSERT_EQ(quest->taskList.size(), 3u) << "the steps still count as the server's do";
    EXPECT_EQ(quest->step(), 2);
    EXPECT_TRUE(Sent(Quest(QP_UPDATE, 3, 2, 0)));
    quests.levelUP(15);
    // Reaching level 15 sends the level as the value and then completes, as step 2 is the last.
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 3, 2, 15) + Quest(QP_COMPLETE, 3, 2, 15)));
}

TEST_F(QuestTest, AnUnknownQuestIsLeftAlone) {
    quests.UpdateQuest(42, true, false, true, 1, 0);
    EXPECT_FALSE(quests.FindQuest(42));
    EXPECT_EQ(quests.currQuestIndex, 0);
    EXPECT_TRUE(Sent(""));
}

TEST_F(QuestTest, ANewQuestTakesThePlaceOfItsTypeOnly) {
    Given(1, 1);
    Given(7, 1);
    // Quest 3 is a main quest like 1 and pushes it out; quest 7 is a sub quest and stays.
    Given(3, 1);
    EXPECT_FALSE(quests.FindQuest(1));
    EXPECT_TRUE(quests.FindQuest(7));
    EXPECT_EQ(quests.currMainQuestData(), quests.FindQuest(3));
}

TEST_F(QuestTest, TheAcceptStepAsksForTheFirstTask) {
    // Step 0 is the accept step, which has nothing to count, so the next frame asks for step 1.
    quests.UpdateQuest(1, true, false, false, 0, 0);
    Step();
    EXPECT_TRUE(Sent(Quest(QP_UPDATE, 1, 1, 0)));
    Network_Send::instance->SetSingleMode(true);
    quests.UpdateQuest(7, true, false, false, 0, 0);
    Step();
    EXPECT_EQ(quests.FindQuest(7)->step(), 1) << "in single mode the quest takes the step itself";
    EXPECT_TRUE(Sent(""));
}

TEST_F(QuestTest, AnUnknownRewardedQuestLeavesAndAsksForTheNextOne) {
    // The update says that quest 1 is already rewarded, so it is not kept; its next_quest, 2, is
    // asked for at step 0.
    quests.UpdateQuest(1, true, true, true, 2, 2);
    EXPECT_FALSE(quests.FindQuest(1));
    EXPECT_TRUE(Sent(Quest(QP_ACCEPT, 2, 0, 0)));

    const Shared<QuestData> stage = Given(2, 1);
    EXPECT_FALSE(quests.NextQuestCheck(stage)) << "quest 9 is not in the table";
    EXPECT_TRUE(Sent(""));
}

TEST_F(QuestTest, TheFirstQuestIsAskedForOnlyWhenNoneCame) {
    // The flag is set before initQuest, which only marks the first quest as wanted; the request
    // itself waits for a frame in which the flag is off.
    game->isFirstConnectGame = true;
    quests.initQuest();
    Step(3);
    EXPECT_TRUE(Sent("")) << "not before the opening has played";
    game->isFirstConnectGame = false;
    Step();
    EXPECT_TRUE(Sent(Quest(QP_ACCEPT, 1, 0, 0)));

    // Any quest in the list stops the request, even a sub quest as here with no main quest beside
    // it.
    Given(7, 1);
    quests.initQuest();
    Step();
    EXPECT_TRUE(Sent(""));
}

TEST_F(QuestTest, EquippingCountsAnyWeaponOrTheSameKind) {
    UseTable<TXGameTable::XML_Item_Table>(R"(
      <item index="25" main_type="ic_Weapon" sub_type="isc_longsword"/>
      <item index="101" main_type="ic_Armor" sub_type="isc_head"/>
      <item index="111" main_type="ic_Armor" sub_type="isc_chest"/>)");
    const auto Counts = [](const char* main, const char* sub, int item) {
        QuestTaskItemEquip task;
        task._item_main = main;
        task._item_sub = sub;
        task.SetMaxValue(1);
        return task.itemEquip(item);
    };
    // Item 25 is a longsword and the task names a gun, yet it counts, because for weapons the main
    // type is enough. Armor must match the sub type too, so the chest piece 111 does not pass for
    // a head piece. Item 999 has no row and counts for nothing.
    EXPECT_TRUE(Counts("ic_Weapon", "isc_gun", 25));
    EXPECT_TRUE(Counts("ic_Armor", "isc_head", 101));
    EXPECT_FALSE(Counts("ic_Armor", "isc_head", 111));
    EXPECT_FALSE(Counts("ic_Weapon", "", 999));
}

// A weapon cannot be taken off: a hero who already wears the best weapon of the bag when the step comes has it
// counted, and one with a better weapon in the bag is left to put that on.
TEST_F(QuestTest, AnEquipStepCountsTheWornWeaponOnlyWhenTheBagHasNoBetterOne) {
    constexpr int kSword = 25;
    constexpr int kBetterSword = 26;
    UseTable<TXGameTable::XML_Item_Table>(R"(
      <item index="25" main_type="ic_Weapon" sub_type="isc_longsword" use_class="all" slot_type="st_weapon"/>
      <item index="26" main_type="ic_Weapon" sub_type="isc_longsword" use_class="all" slot_type="st_weapon"/>
      <item index="101" main_type="ic_Armor" sub_type="isc_head" use_class="all" slot_type="st_head"/>)");
    // This table takes the place of the shared one for this test. The level step after the equip
    // step gives the quest somewhere to stand, so a counted weapon shows as step 2 and not as a
    // completed quest.
    UseTable<TXGameTable::XML_Quest2_Table>(R"(<quest index="4" quest_type="qt_main">
      <task><task task_type="item_equip" item_main="ic_Weapon" item_count="1"/><task task_type="pc_LV" level="50"/>
      </task></quest>)");
    struct Owned {
        int index;
        int battlePoint;
        bool worn;
    };
    struct Case {
        const char* name;
        std::vector<Owned> owned;
        int step;  // where the quest stands after a frame at step 1
    };
    // Battle points decide which weapon is better, 200 against 100. The helmet has more than both,
    // 300, but is no weapon and so fills nothing.
    const Case cases[] = {
        {"a better weapon in the bag", {{kSword, 100, true}, {kBetterSword, 200, false}}, 1},
        {"the best weapon worn", {{kBetterSword, 200, true}, {kSword, 100, false}}, 2},
        {"the only weapon worn", {{kSword, 100, true}}, 2},
        {"a helmet worn, no weapon", {{101, 300, true}}, 1},
    };
    for (const Case& test : cases) {
        player->itemList.clear();
        player->activeItemList.clear();
        for (const auto [index, battlePoint, worn] : test.owned) {
            const auto item = MakeShared<ItemData>(index);
            // The id is taken from the list size before the item goes in, so the items of a case
            // get 1, 2 and so on and none replaces another.
            item->itemUID = static_cast<int64_t>(player->itemList.size()) + 1;
            item->BattlePoint = battlePoint;
            item->SetInventory(worn ? IT_WEAR : IT_BASE);
            player->itemList.Set(item->itemUID, item);
            // A worn item has to stand in both lists and carry IT_WEAR, so that the state agrees
            // with itself whichever of them is read.
            if (worn) player->activeItemList.push_back(item);
        }
        // The quest of the case before may stand at step 2 already, so it is dropped and given
        // anew at step 1.
        quests.RemoveAll();
        quests.UpdateQuest(4, true, false, false, 1, 0);
        // What both frames send is compared together, so a weapon counted again in the second one
        // would fail the check.
        Step();
        Step();
        const Shared<QuestData> quest = quests.FindQuest(4);
        EXPECT_EQ(quest->step(), test.step) << test.name;
        EXPECT_TRUE(Sent(test.step == 1 ? "" : Quest(QP_UPDATE_VALUE, 4, 1, 1) + Quest(QP_UPDATE, 4, 2, 0)))
            << test.name;
    }
    // The quest is still the one from the last case, the helmet without a weapon, so it waits at
    // step 1. The call passes an item index directly, and that weapon need not be in the player's
    // list.
    quests.itemEquip(kBetterSword);
    EXPECT_EQ(quests.FindQuest(4)->step(), 2) << "putting the better one on counts as before";
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 4, 1, 1) + Quest(QP_UPDATE, 4, 2, 0)));
}

TEST_F(QuestTest, ALevelTaskShowsNoCountAndCompletesAtItsLevel) {
    QuestTaskLevelUP task;
    task.SetMaxValue(15);
    // Below the target the level itself is the value, 12; level 20 is cut to the target of 15 and
    // completes the task.
    EXPECT_FALSE(task.LevelUP(12));
    EXPECT_EQ(task.CurValue(), 12);
    EXPECT_EQ(task.toString(), "");
    EXPECT_TRUE(task.LevelUP(20));
    EXPECT_EQ(task.CurValue(), 15);
}

TEST_F(QuestTest, AQuestBoosterCountsEachKillAsItsCountUpToTheTarget) {
    UseTable<TXGameTable::XML_Buff_Table>(R"(<buff index="7" special_effect="11" buff_by_type="bbt_item">
        <buff_level><level level="1" buff_time="300" quest_count="2"/></buff_level></buff>)");
    // With a quest_count of 2 the first kill takes the value from 0 to 2 and the second would make
    // it 4, which the target cuts to 3. The request carries 3 as well, followed by the one for the
    // next step.
    player->objectData->AddBuff(7, 300, 1);
    const Shared<QuestData> quest = Given(1, 1);
    quests.killMonster(101);
    EXPECT_EQ(quest->getTask()->CurValue(), 2);
    quests.killMonster(101);
    EXPECT_EQ(quest->step(), 2) << "3 of 3, not 4";
    EXPECT_TRUE(Sent(Quest(QP_UPDATE_VALUE, 1, 1, 2) + Quest(QP_UPDATE_VALUE, 1, 1, 3) + Quest(QP_UPDATE, 1, 2, 0)));
}

// The server holds a quest that is finished inside a client-simulated dungeon, so its reward is asked for once the
// player is back from the run rather than applied on the spot, where nothing would give it.
TEST_F(QuestTest, AQuestFinishedInADungeonAsksForItsRewardOnceThePlayerIsBack) {
    // Without the game flow the run does not wait for a map.
    game->GetNode().DestroyNow();
    const Ref<Node> run = Node::Create("Dungeon");
    run->Add<DungeonBase>();
    // The dungeon switches single mode on as it starts, which needs this frame; the check makes
    // sure that the silence below really comes from that mode.
    Step();
    ASSERT_TRUE(Network_Send::instance->singleMode());
    // The quest arrives complete but not yet rewarded, the state in which a reward is still to be
    // asked for.
    quests.UpdateQuest(7, true, true, false, 1, 1);
    const Shared<QuestData> quest = quests.FindQuest(7);
    player->objectData->animator->RunningQuestComplete(quest);
    Step(3);
    EXPECT_TRUE(Sent(""));
    EXPECT_FALSE(quest->isReward);

    run->DestroyNow();
    // Whatever leaving the dungeon sent is dropped here, so that the reward request stands alone
    // in the next check.
    peer.TakeReceived();
    Step(2);
    // Quest 7 is a sub quest, hence the type 2; its step and value are the ones the update gave.
    EXPECT_TRUE(Sent(Quest(QP_REWARD, 7, 1, 1, 2)));
    EXPECT_TRUE(quest->isSendReward);
}

TEST_F(QuestTest, ATalkEndReachesTheQuestThatWaitsForIt) {
    const Shared<QuestData> quest = Given(1, 1);
    // The waiting quest is set by hand in place of a real talk request. The first talk end writes
    // its index into the quest and clears the wait, so the second finds no quest to reach and 101
    // stays.
    quests._reqTalkQuest = quest;
    quests.OnRecvCompleteTalk(101);
    EXPECT_EQ(quest->lastTalkIndex, 101);
    EXPECT_FALSE(quests._reqTalkQuest);
    quests.OnRecvCompleteTalk(102);
    EXPECT_EQ(quest->lastTalkIndex, 101);
}

}  // namespace
}  // namespace halcyra::test
