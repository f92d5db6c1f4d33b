/*
 * Binds the names in the quest data to the members of the row types, so that rows can be filled by
 * name. Each Describe registers XML_Base first and then its own members. The nesting runs from the
 * table to its quests, from a quest to holder rows for tasks, talks and rewards, and from each
 * holder to the rows proper. The quoted names belong to the data: a member can be renamed freely,
 * but its quoted name must stay as the data spells it.
 */
#include "data/tables/quest_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Quest2_Task_Info::Describe(Type<XML_Quest2_Task_Info>& type) {
    type.Base<XML_Base>();
    type.Field("task_type", &XML_Quest2_Task_Info::task_type);
    type.Field("taskstring", &XML_Quest2_Task_Info::taskstring);
    type.Field("contents_string", &XML_Quest2_Task_Info::contents_string);
    type.Field("map_id", &XML_Quest2_Task_Info::map_id);
    type.Field("npc", &XML_Quest2_Task_Info::npc);
    type.Field("move_map", &XML_Quest2_Task_Info::move_map);
    type.Field("monster", &XML_Quest2_Task_Info::monster);
    type.Field("monster_count", &XML_Quest2_Task_Info::monster_count);
    type.Field("item", &XML_Quest2_Task_Info::item);
    type.Field("item_main", &XML_Quest2_Task_Info::item_main);
    type.Field("item_sub", &XML_Quest2_Task_Info::item_sub);
    type.Field("item_count", &XML_Quest2_Task_Info::item_count);
    type.Field("level", &XML_Quest2_Task_Info::level);
    type.Field("pos_x", &XML_Quest2_Task_Info::pos_x);
    type.Field("pos_y", &XML_Quest2_Task_Info::pos_y);
    type.Field("pos_z", &XML_Quest2_Task_Info::pos_z);
    type.Field("area_num", &XML_Quest2_Task_Info::area_num);
    type.Field("item_object", &XML_Quest2_Task_Info::item_object);
    type.Field("tutorial", &XML_Quest2_Task_Info::tutorial);
    type.Field("scene", &XML_Quest2_Task_Info::scene);
    type.Field("bundle", &XML_Quest2_Task_Info::bundle);
    type.Field("accept_scene", &XML_Quest2_Task_Info::accept_scene);
    type.Field("accept_bundle", &XML_Quest2_Task_Info::accept_bundle);
}

void XML_Quest2_Task::Describe(Type<XML_Quest2_Task>& type) {
    type.Base<XML_Base>();
    // The name task occurs twice on the way down: a quest's task is a holder, and the holder's
    // task is the list of rows described above. Tasks needs both levels to find anything.
    type.Field("task", &XML_Quest2_Task::task);
}

void XML_Quest2_Task_Desc_Info::Describe(Type<XML_Quest2_Task_Desc_Info>& type) {
    type.Base<XML_Base>();
    type.Field("task_order", &XML_Quest2_Task_Desc_Info::task_order);
    type.Field("talk_start", &XML_Quest2_Task_Desc_Info::talk_start);
}

void XML_Quest2_Task_Desc::Describe(Type<XML_Quest2_Task_Desc>& type) {
    type.Base<XML_Base>();
    type.Field("task_desc", &XML_Quest2_Task_Desc::task_desc);
}

void XML_Quest2_Reward_Info::Describe(Type<XML_Quest2_Reward_Info>& type) {
    type.Base<XML_Base>();
    type.Field("exp", &XML_Quest2_Reward_Info::exp);
    type.Field("money", &XML_Quest2_Reward_Info::money);
    // The pattern takes a two-digit number that starts at 1, so item_index_01 to item_index_03
    // fill elements 0 to 2. The item_num names run the same way, which keeps an item and its
    // number at the same element.
    type.Numbered("item_index_{0:D2}", &XML_Quest2_Reward_Info::item_index, 1);
    type.Numbered("item_num_{0:D2}", &XML_Quest2_Reward_Info::item_num, 1);
}

void XML_Quest2_Reward::Describe(Type<XML_Quest2_Reward>& type) {
    type.Base<XML_Base>();
    type.Field("reward", &XML_Quest2_Reward::reward);
}

void XML_Quest2::Describe(Type<XML_Quest2>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Quest2::index);
    type.Field("quest_type", &XML_Quest2::quest_type);
    type.Field("quest_chapter", &XML_Quest2::quest_chapter);
    type.Field("npc_id_accept", &XML_Quest2::npc_id_accept);
    type.Field("namestring", &XML_Quest2::namestring);
    type.Field("next_quest", &XML_Quest2::next_quest);
    type.Field("lv", &XML_Quest2::lv);
    type.Field("task", &XML_Quest2::task);
    type.Field("task_desc", &XML_Quest2::task_desc);
    type.Field("reward", &XML_Quest2::reward);
}

void XML_Quest2_Table::Describe(Type<XML_Quest2_Table>& type) {
    type.Base<XML_Base>();
    type.Field("quest", &XML_Quest2_Table::quest);
}

}  // namespace halcyra::TXGameTable
