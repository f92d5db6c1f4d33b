/*
 * Registers the fields of the spawn rows with the type descriptions, in three nests. Field
 * respawns go from the table to a map to its rows, and dungeon layouts do the same with longer
 * rows. Triggers go deeper: a trigger holds a step list, that holds steps, a step holds an execute
 * list, and that holds the actions. Respawn rows and actions both build on XML_SpawnArea, so a
 * field added there reaches all of them.
 */
#include "data/tables/spawn_tables.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

// The fields of both shapes are registered for each row, whichever shape it has; resp_type tells
// which of them count.
void XML_SpawnArea::Describe(Type<XML_SpawnArea>& type) {
    type.Base<XML_Base>();
    type.Field("resp_type", &XML_SpawnArea::resp_type);
    type.Field("circle_pos_x", &XML_SpawnArea::circle_pos_x);
    type.Field("circle_pos_y", &XML_SpawnArea::circle_pos_y);
    type.Field("circle_radius", &XML_SpawnArea::circle_radius);
    type.Field("dir", &XML_SpawnArea::dir);
    type.Field("top", &XML_SpawnArea::top);
    type.Field("right", &XML_SpawnArea::right);
    type.Field("bottom", &XML_SpawnArea::bottom);
    type.Field("left", &XML_SpawnArea::left);
    type.Field("isarea", &XML_SpawnArea::isarea);
    type.Field("max", &XML_SpawnArea::max);
    type.Field("npc", &XML_SpawnArea::npc);
}

void XML_Respawn_Npc::Describe(Type<XML_Respawn_Npc>& type) {
    // The direct parent is named here, not XML_Base. That ties the area's fields to a respawn row;
    // with XML_Base in its place the description would skip them.
    type.Base<XML_SpawnArea>();
    type.Field("area_num", &XML_Respawn_Npc::area_num);
    type.Field("moverange", &XML_Respawn_Npc::moverange);
    type.Field("cycle", &XML_Respawn_Npc::cycle);
    type.Field("min", &XML_Respawn_Npc::min);
}

void XML_Respawn_map::Describe(Type<XML_Respawn_map>& type) {
    type.Base<XML_Base>();
    type.Field("map", &XML_Respawn_map::map);
    type.Field("resp", &XML_Respawn_map::resp);
}

void XML_Respawn_Table::Describe(Type<XML_Respawn_Table>& type) {
    type.Base<XML_Base>();
    type.Field("respawn", &XML_Respawn_Table::respawn);
}

void XML_Respawn_Data::Describe(Type<XML_Respawn_Data>& type) {
    // The chain runs from here through XML_Respawn_Npc and XML_SpawnArea to XML_Base, so a dungeon
    // row carries the area and the respawn fields besides these five.
    type.Base<XML_Respawn_Npc>();
    type.Field("floor", &XML_Respawn_Data::floor);
    type.Field("wave", &XML_Respawn_Data::wave);
    type.Field("difficulty", &XML_Respawn_Data::difficulty);
    type.Field("dayofweek", &XML_Respawn_Data::dayofweek);
    type.Field("classtype", &XML_Respawn_Data::classtype);
}

void XML_Respawn_mapData::Describe(Type<XML_Respawn_mapData>& type) {
    type.Base<XML_Base>();
    type.Field("map", &XML_Respawn_mapData::map);
    type.Field("resp", &XML_Respawn_mapData::resp);
}

// The four dungeon tables derive from this struct and add no fields, so the one registration of
// respawn serves them all.
void XML_DungeonLayouts::Describe(Type<XML_DungeonLayouts>& type) {
    type.Base<XML_Base>();
    type.Field("respawn", &XML_DungeonLayouts::respawn);
}

void XML_Execute::Describe(Type<XML_Execute>& type) {
    // An action takes its place from the area but has no cycle, moverange or min, which belong to
    // respawn rows.
    type.Base<XML_SpawnArea>();
    type.Field("trigger_execute_type", &XML_Execute::trigger_execute_type);
    type.Field("sbit", &XML_Execute::sbit);
}

void XML_Execute_List::Describe(Type<XML_Execute_List>& type) {
    type.Base<XML_Base>();
    type.Field("execute", &XML_Execute_List::execute);
}

void XML_Step_Info::Describe(Type<XML_Step_Info>& type) {
    type.Base<XML_Base>();
    type.Field("step", &XML_Step_Info::step);
    type.Field("once", &XML_Step_Info::once);
    type.Field("door", &XML_Step_Info::door);
    type.Field("desc", &XML_Step_Info::desc);
    // The actions sit one level further down, in the execute member of the list;
    // XML_Step_Info::Actions leads past that level.
    type.Field("execute_list", &XML_Step_Info::execute_list);
}

void XML_Step_Info_List::Describe(Type<XML_Step_Info_List>& type) {
    type.Base<XML_Base>();
    type.Field("trigger_step_info", &XML_Step_Info_List::trigger_step_info);
}

void XML_Trigger::Describe(Type<XML_Trigger>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Trigger::index);
    type.Field("map", &XML_Trigger::map);
    type.Field("max_step", &XML_Trigger::max_step);
    type.Field("difficulty", &XML_Trigger::difficulty);
    type.Field("week", &XML_Trigger::week);
    type.Field("boss", &XML_Trigger::boss);
    type.Field("desc", &XML_Trigger::desc);
    // As with the actions of a step, a wrapper stands between the trigger and its steps, and
    // XML_Trigger::Steps leads past it.
    type.Field("trigger_step_info_list", &XML_Trigger::trigger_step_info_list);
}

void XML_Trigger_Table::Describe(Type<XML_Trigger_Table>& type) {
    type.Base<XML_Base>();
    type.Field("trigger", &XML_Trigger_Table::trigger);
}

}  // namespace halcyra::TXGameTable
