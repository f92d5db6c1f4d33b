/*
 * Names the members of the map, point and portal records, and decides which maps count as single
 * play. Map and point rows are flat, while a portal holds portal_info, whose elements hold
 * portal_data, the destinations. IsSinglePlay works from two loaded words, type and map_sub_type,
 * so ask it only after the row is filled: a default row has an empty type and gives false.
 */
#include "data/tables/map_tables.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Map::Describe(Type<XML_Map>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Map::index);
    type.Field("filename", &XML_Map::filename);
    type.Field("scene", &XML_Map::scene);
    type.Field("asset", &XML_Map::asset);
    type.Field("name", &XML_Map::name);
    // The parameter type hides the member of the same name in this function, so the member has to
    // be written as XML_Map::type. In IsSinglePlay plain type is the member.
    type.Field("type", &XML_Map::type);
    type.Field("map_sub_type", &XML_Map::map_sub_type);
    type.Field("front_map_index", &XML_Map::front_map_index);
    type.Field("next_map_index", &XML_Map::next_map_index);
    type.Field("dead_town_tel_index", &XML_Map::dead_town_tel_index);
    // This and the next two are separate ints, not an array, so each has its own line instead of
    // one Numbered call.
    type.Field("dead_tel_index", &XML_Map::dead_tel_index);
    type.Field("dead_tel_index_01", &XML_Map::dead_tel_index_01);
    type.Field("dead_tel_index_02", &XML_Map::dead_tel_index_02);
    type.Field("parallel", &XML_Map::parallel);
    type.Field("parallelnum", &XML_Map::parallelnum);
    type.Field("pvp", &XML_Map::pvp);
    // Whole numbers, as in XML_MapPoint, while portal positions are floats.
    type.Field("sp_x", &XML_Map::sp_x);
    type.Field("sp_y", &XML_Map::sp_y);
    type.Field("sp_z", &XML_Map::sp_z);
    type.Field("sp_dir", &XML_Map::sp_dir);
    type.Field("chapter", &XML_Map::chapter);
    type.Field("map_count", &XML_Map::map_count);
    type.Field("entrancelevel", &XML_Map::entrancelevel);
    type.Field("castle_id", &XML_Map::castle_id);
    type.Field("xver", &XML_Map::xver);
    type.Field("scene_path", &XML_Map::scene_path);
    type.Field("minimap_size_x", &XML_Map::minimap_size_x);
    type.Field("minimap_size_y", &XML_Map::minimap_size_y);
    type.Field("minimap_offset_x", &XML_Map::minimap_offset_x);
    type.Field("minimap_offset_y", &XML_Map::minimap_offset_y);
    type.Field("cameraX", &XML_Map::cameraX);
    type.Field("cameraY", &XML_Map::cameraY);
    // Text and member share this spelling; a change to the text alone still compiles but describes
    // another name.
    type.Field("camaeraDistance", &XML_Map::camaeraDistance);
    type.Field("cameraFar", &XML_Map::cameraFar);
    type.Field("entranceDirection", &XML_Map::entranceDirection);
    type.Field("light_path", &XML_Map::light_path);
    type.Field("camera_path", &XML_Map::camera_path);
    type.Field("Foot_sound", &XML_Map::Foot_sound);
    type.Field("minimapat", &XML_Map::minimapat);
    type.Field("world_boss", &XML_Map::world_boss);
    type.Field("world_boss_min_level", &XML_Map::world_boss_min_level);
    type.Field("world_boss_max_level", &XML_Map::world_boss_max_level);
    type.Field("world_boss_monster", &XML_Map::world_boss_monster);
    type.Field("buff_index_01", &XML_Map::buff_index_01);
    type.Field("buff_index_02", &XML_Map::buff_index_02);
    type.Field("trade_tax_dec", &XML_Map::trade_tax_dec);
}

void XML_Map_Table::Describe(Type<XML_Map_Table>& type) {
    type.Base<XML_Base>();
    type.Field("smap", &XML_Map_Table::smap);
}

void XML_MapPoint::Describe(Type<XML_MapPoint>& type) {
    type.Base<XML_Base>();
    // mainid takes no part in XML_MapPoint_Table::Find, which goes by index.
    type.Field("mainid", &XML_MapPoint::mainid);
    type.Field("index", &XML_MapPoint::index);
    type.Field("map", &XML_MapPoint::map);
    type.Field("x", &XML_MapPoint::x);
    type.Field("y", &XML_MapPoint::y);
    type.Field("z", &XML_MapPoint::z);
}

void XML_MapPoint_Table::Describe(Type<XML_MapPoint_Table>& type) {
    type.Base<XML_Base>();
    type.Field("tel", &XML_MapPoint_Table::tel);
}

void XML_Portal_Data::Describe(Type<XML_Portal_Data>& type) {
    type.Base<XML_Base>();
    // Where the portal leads; XML_Portal::map is a different value, the one FindByMap searches.
    type.Field("map", &XML_Portal_Data::map);
    type.Field("pos_x", &XML_Portal_Data::pos_x);
    type.Field("pos_y", &XML_Portal_Data::pos_y);
    type.Field("pos_z", &XML_Portal_Data::pos_z);
    type.Field("name", &XML_Portal_Data::name);
    type.Field("use_icon", &XML_Portal_Data::use_icon);
}

void XML_Portal_info::Describe(Type<XML_Portal_info>& type) {
    type.Base<XML_Base>();
    type.Field("portal_data", &XML_Portal_info::portal_data);
}

void XML_Portal::Describe(Type<XML_Portal>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Portal::index);
    type.Field("map", &XML_Portal::map);
    type.Field("portal_info", &XML_Portal::portal_info);
}

void XML_Portal_Table::Describe(Type<XML_Portal_Table>& type) {
    type.Base<XML_Base>();
    type.Field("portal", &XML_Portal_Table::portal);
}

// The comparisons are exact and case-sensitive. An instance with mst_castle gives false, one with
// an empty or unlisted sub type gives true, and a town gives false whatever its sub type. A new
// kind of shared instance must be added to this list, or it counts as single play.
bool XML_Map::IsSinglePlay() const {
    return type == "instance" && map_sub_type != "mst_raid_dungeon" && map_sub_type != "mst_guild_raid_dungeon" &&
           map_sub_type != "mst_castle";
}

}  // namespace halcyra::TXGameTable
