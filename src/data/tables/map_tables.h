// The maps, their named points and the portals between them.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Map : XML_Base {
    int index = 0;
    std::string filename;  // dungeon screens find their map by it
    std::string scene;
    std::string asset;  // the scene's bundle, without its suffix
    std::string name;
    std::string type;  // "outdoor", "town" or "instance"
    std::string map_sub_type;
    int front_map_index = 0;
    int next_map_index = 0;
    int dead_town_tel_index = 0;  // revival point in town
    int dead_tel_index = 0;       // revival point on this map
    int dead_tel_index_01 = 0;
    int dead_tel_index_02 = 0;
    int parallel = 0;
    int parallelnum = 0;
    int pvp = 0;
    int sp_x = 0;
    int sp_y = 0;
    int sp_z = 0;
    int sp_dir = 0;
    int chapter = 0;
    int map_count = 0;
    int entrancelevel = 0;
    int castle_id = 0;
    std::string xver;
    std::string scene_path;
    int minimap_size_x = 0;  // the map's extent in world units
    int minimap_size_y = 0;
    int minimap_offset_x = 0;  // minimap pixels
    int minimap_offset_y = 0;
    float cameraX = 0;
    float cameraY = 0;
    float camaeraDistance = 0;
    float cameraFar = 0;
    std::string entranceDirection;  // entrance cut scene
    std::string light_path;
    std::string camera_path;
    int Foot_sound = 0;
    std::string minimapat;  // atlas and sprite of the minimap picture
    int world_boss = 0;
    int world_boss_min_level = 0;
    int world_boss_max_level = 0;
    int world_boss_monster = 0;
    int buff_index_01 = 0;
    int buff_index_02 = 0;
    int trade_tax_dec = 0;

    // An instance map that the client simulates by itself: any but the party and guild raids.
    bool IsSinglePlay() const;

    static void Describe(Type<XML_Map>& type);
};

struct XML_Map_Table : XML_Base {
    std::vector<XML_Map> smap;

    Row<XML_Map> Find(int index) const { return FindRow(smap, &XML_Map::index, index); }
    void Complete() override { WarnOfRepeatedKeys(smap, &XML_Map::index); }

    static void Describe(Type<XML_Map_Table>& type);
};

struct XML_MapPoint : XML_Base {
    int mainid = 0;
    int index = 0;
    int map = 0;
    int x = 0;
    int y = 0;
    int z = 0;

    static void Describe(Type<XML_MapPoint>& type);
};

struct XML_MapPoint_Table : XML_Base {
    std::vector<XML_MapPoint> tel;

    Row<XML_MapPoint> Find(int index) const { return FindRow(tel, &XML_MapPoint::index, index); }
    void Complete() override { WarnOfRepeatedKeys(tel, &XML_MapPoint::index); }

    static void Describe(Type<XML_MapPoint_Table>& type);
};

struct XML_Portal_Data : XML_Base {
    int map = 0;      // destination
    float pos_x = 0;  // world units
    float pos_y = 0;
    float pos_z = 0;
    std::string name;
    std::string use_icon;

    static void Describe(Type<XML_Portal_Data>& type);
};

struct XML_Portal_info : XML_Base {
    std::vector<XML_Portal_Data> portal_data;

    static void Describe(Type<XML_Portal_info>& type);
};

struct XML_Portal : XML_Base {
    int index = 0;
    int map = 0;
    std::vector<XML_Portal_info> portal_info;

    const std::vector<XML_Portal_Data>& Destinations() const {
        return HeldRows(portal_info, &XML_Portal_info::portal_data);
    }

    static void Describe(Type<XML_Portal>& type);
};

struct XML_Portal_Table : XML_Base {
    std::vector<XML_Portal> portal;

    Row<XML_Portal> Find(int index) const { return FindRow(portal, &XML_Portal::index, index); }
    void Complete() override { WarnOfRepeatedKeys(portal, &XML_Portal::index); }
    Row<XML_Portal> FindByMap(int map) const { return FindRow(portal, &XML_Portal::map, map); }

    static void Describe(Type<XML_Portal_Table>& type);
};

}  // namespace halcyra::TXGameTable
