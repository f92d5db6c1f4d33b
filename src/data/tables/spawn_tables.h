// Where monsters appear: field spawns, dungeon layouts and the steps of raids.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// A circle or rectangle on the ground, in tenths of a world unit; its second axis is the world's z.
struct XML_SpawnArea : XML_Base {
    std::string resp_type;  // "respt_rectangle" or "respt_circle"
    int circle_pos_x = 0;
    // This is a position along the world's z, not its height. At tenths of a unit, 125 here means
    // 12.5 in the world.
    int circle_pos_y = 0;
    int circle_radius = 0;
    int dir = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
    int isarea = 0;  // 1: random points inside; 0: the circle's centre or the rectangle's left and bottom
    int max = 0;
    int npc = 0;

    // The comparison is exact. A row whose resp_type is empty or another word is neither circle
    // nor rectangle, so one test being false does not prove the other true.
    bool IsCircle() const { return resp_type == "respt_circle"; }
    bool IsRectangle() const { return resp_type == "respt_rectangle"; }

    static void Describe(Type<XML_SpawnArea>& type);
};

// Adds the respawn settings to an area. The upper count, max, is inherited from the area, while
// min is declared here.
struct XML_Respawn_Npc : XML_SpawnArea {
    int area_num = 0;
    int moverange = 0;
    int cycle = 0;  // seconds until the fallen return
    int min = 0;

    static void Describe(Type<XML_Respawn_Npc>& type);
};

struct XML_Respawn_map : XML_Base {
    int map = 0;
    std::vector<XML_Respawn_Npc> resp;

    static void Describe(Type<XML_Respawn_map>& type);
};

struct XML_Respawn_Table : XML_Base {
    std::vector<XML_Respawn_map> respawn;

    // The key is the map's number, not the place of the row in the list. Test the result before
    // use, as a map may have no row.
    Row<XML_Respawn_map> FindByMap(int map) const { return FindRow(respawn, &XML_Respawn_map::map, map); }

    static void Describe(Type<XML_Respawn_Table>& type);
};

// A field respawn row with five more values. Each starts at 0, so 0 is also what a row shows when
// nothing has set the value.
struct XML_Respawn_Data : XML_Respawn_Npc {
    int floor = 0;
    int wave = 0;
    int difficulty = 0;
    int dayofweek = 0;
    int classtype = 0;

    static void Describe(Type<XML_Respawn_Data>& type);
};

struct XML_Respawn_mapData : XML_Base {
    int map = 0;
    std::vector<XML_Respawn_Data> resp;

    static void Describe(Type<XML_Respawn_mapData>& type);
};

// The shape that the four dungeon-layout tables share.
struct XML_DungeonLayouts : XML_Base {
    std::vector<XML_Respawn_mapData> respawn;

    Row<XML_Respawn_mapData> FindByMap(int map) const { return FindRow(respawn, &XML_Respawn_mapData::map, map); }

    static void Describe(Type<XML_DungeonLayouts>& type);
};

// Adds nothing to the layout but must be a class of its own. TableSet keeps one table per class
// and KindOf finds the file name by class, so if two layouts shared a class, the second to load
// would be refused as loaded already.
struct XML_Plane_Dungeon_Table : XML_DungeonLayouts {};

struct XML_Plane2_Dungeon_Table : XML_DungeonLayouts {};

struct XML_Shadow_Dungeon_Table : XML_DungeonLayouts {};

struct XML_Single_Dungeon_Table : XML_DungeonLayouts {};

// The order matters: tet_spawn comes first and so has the value 0, which an XML_Execute starts
// with.
enum class E_EXECUTE_TYPE { tet_spawn, tet_raid_clear };

struct XML_Execute : XML_SpawnArea {
    // The empty braces give tet_spawn, so an action whose type is never set counts as a spawn.
    E_EXECUTE_TYPE trigger_execute_type{};
    int sbit = 0;

    static void Describe(Type<XML_Execute>& type);
};

struct XML_Execute_List : XML_Base {
    std::vector<XML_Execute> execute;

    static void Describe(Type<XML_Execute_List>& type);
};

struct XML_Step_Info : XML_Base {
    int step = 0;
    int once = 0;
    // Since doors count from 1, the default 0 names no door.
    int door = 0;  // the door that the step opens, from 1
    std::string desc;
    std::vector<XML_Execute_List> execute_list;

    // Spares callers the XML_Execute_List level. The result is a reference and not a copy, so it
    // must not be used after the table is gone.
    const std::vector<XML_Execute>& Actions() const { return HeldRows(execute_list, &XML_Execute_List::execute); }

    static void Describe(Type<XML_Step_Info>& type);
};

struct XML_Step_Info_List : XML_Base {
    std::vector<XML_Step_Info> trigger_step_info;

    static void Describe(Type<XML_Step_Info_List>& type);
};

struct XML_Trigger : XML_Base {
    int index = 0;
    int map = 0;
    int max_step = 0;
    int difficulty = 0;
    int week = 0;
    int boss = 0;
    std::string desc;
    std::vector<XML_Step_Info_List> trigger_step_info_list;

    // Gives the steps without their wrapper, on the same terms as XML_Step_Info::Actions.
    const std::vector<XML_Step_Info>& Steps() const {
        return HeldRows(trigger_step_info_list, &XML_Step_Info_List::trigger_step_info);
    }

    static void Describe(Type<XML_Trigger>& type);
};

struct XML_Trigger_Table : XML_Base {
    std::vector<XML_Trigger> trigger;

    // The key is the trigger's own index; map is a separate field and is not looked at.
    Row<XML_Trigger> Find(int index) const { return FindRow(trigger, &XML_Trigger::index, index); }

    static void Describe(Type<XML_Trigger_Table>& type);
};

}  // namespace halcyra::TXGameTable
