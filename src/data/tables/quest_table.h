// The quest table: every quest's tasks, talk scenes and reward. Texts are quest-string numbers.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// qt_none is 0, the value that quest_type starts with.
enum class E_QUEST_TYPE { qt_none, qt_main, qt_sub };

// npc_kill comes first and so has the value 0, which makes it the starting task type of a new row.
// An entry added above it would change that default and shift every other value.
enum class E_TASK_TYPE2 {
    npc_kill,
    npc_talk,
    npc_item,
    npc_destroy,
    item_use,
    item_collect,
    item_delivery,
    item_equip,
    pc_DGClear,
    pc_LV,
    pc_movement,
    pc_movepos,
    quest_start,
    npc_item_gain,
    tutorial_complate,
};

struct XML_Quest2_Task_Info : XML_Base {
    E_TASK_TYPE2 task_type{};
    int taskstring = 0;
    int contents_string = 0;
    int map_id = 0;
    int npc = 0;
    int move_map = 0;
    int monster = 0;
    int monster_count = 0;
    int item = 0;
    std::string item_main;
    std::string item_sub;
    int item_count = 0;
    int level = 0;
    float pos_x = 0;
    float pos_y = 0;
    float pos_z = 0;
    int area_num = 0;  // a spawn area of the task's map
    std::string item_object;
    int tutorial = 0;
    std::string scene;
    std::string bundle;
    std::string accept_scene;
    std::string accept_bundle;

    static void Describe(Type<XML_Quest2_Task_Info>& type);
};

struct XML_Quest2_Task : XML_Base {
    std::vector<XML_Quest2_Task_Info> task;

    static void Describe(Type<XML_Quest2_Task>& type);
};

struct XML_Quest2_Task_Desc_Info : XML_Base {
    int task_order = 0;
    int talk_start = 0;

    static void Describe(Type<XML_Quest2_Task_Desc_Info>& type);
};

struct XML_Quest2_Task_Desc : XML_Base {
    std::vector<XML_Quest2_Task_Desc_Info> task_desc;

    static void Describe(Type<XML_Quest2_Task_Desc>& type);
};

struct XML_Quest2_Reward_Info : XML_Base {
    int exp = 0;
    int money = 0;
    // Element i here belongs with element i of item_num, so the two arrays keep the same length.
    std::array<int, 3> item_index{};
    std::array<int, 3> item_num{};

    static void Describe(Type<XML_Quest2_Reward_Info>& type);
};

struct XML_Quest2_Reward : XML_Base {
    std::vector<XML_Quest2_Reward_Info> reward;

    static void Describe(Type<XML_Quest2_Reward>& type);
};

struct XML_Quest2 : XML_Base {
    int index = 0;
    E_QUEST_TYPE quest_type{};
    int quest_chapter = 0;
    int npc_id_accept = 0;
    int namestring = 0;
    int next_quest = 0;  // 0 for none
    int lv = 0;
    std::vector<XML_Quest2_Task> task;
    std::vector<XML_Quest2_Task_Desc> task_desc;
    std::vector<XML_Quest2_Reward> reward;

    // Gives the rows of the first holder only: with holders of 3 and 2 tasks it returns the 3. The
    // reference leads into this quest, or to a shared empty list when there is no holder, so don't
    // keep it beyond the quest.
    const std::vector<XML_Quest2_Task_Info>& Tasks() const { return HeldRows(task, &XML_Quest2_Task::task); }
    const std::vector<XML_Quest2_Task_Desc_Info>& Talks() const {
        return HeldRows(task_desc, &XML_Quest2_Task_Desc::task_desc);
    }
    // Empty both without a holder and when the first holder has no rows, so test the Row before
    // use. Further reward rows are not reached from here.
    Row<XML_Quest2_Reward_Info> Reward() const { return FirstRow(HeldRows(reward, &XML_Quest2_Reward::reward)); }

    static void Describe(Type<XML_Quest2>& type);
};

struct XML_Quest2_Table : XML_Base {
    std::vector<XML_Quest2> quest;

    Row<XML_Quest2> Find(int index) const { return FindRow(quest, &XML_Quest2::index, index); }
    // Builds no index, as Find searches the list itself; it only reports. Three quests with index
    // 7 give two warnings, and Find(7) returns the first of them.
    void Complete() override { WarnOfRepeatedKeys(quest, &XML_Quest2::index); }

    static void Describe(Type<XML_Quest2_Table>& type);
};

}  // namespace halcyra::TXGameTable
