// The elements that wrap each list of rows in the game-data file. Readers use `XML_GameData_Table` instead.
#pragma once

#include "data/tables/game_data/dungeon_rows.h"
#include "data/tables/game_data/guild_rows.h"
#include "data/tables/game_data/progress_rows.h"
#include "data/tables/game_data/rule_rows.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_GameData_map : XML_Base {
    std::vector<XML_GameData_map_teleport> tel;

    static void Describe(Type<XML_GameData_map>& type);
};

struct XML_GameData_general : XML_Base {
    std::vector<XML_GameData_general_const_value> const_value;

    static void Describe(Type<XML_GameData_general>& type);
};

struct XML_GameData_level : XML_Base {
    std::vector<XML_GameData_level_exp> exp;

    static void Describe(Type<XML_GameData_level>& type);
};

struct XML_GameData_item_grade : XML_Base {
    std::vector<XML_GameData_item_grade_infoData> item_grade_info;

    static void Describe(Type<XML_GameData_item_grade>& type);
};

struct XML_GameData_item_enchant : XML_Base {
    std::vector<XML_GameData_item_enchant_infoData> item_enchant_info;

    static void Describe(Type<XML_GameData_item_enchant>& type);
};

struct XML_GameData_item_levelup : XML_Base {
    std::vector<XML_GameData_levelup_infoData> item_levelup_info;

    static void Describe(Type<XML_GameData_item_levelup>& type);
};

struct XML_GameData_item_sub_attr_info : XML_Base {
    std::vector<XML_GameData_item_sub_attr_infoData> item_sub_attr;

    static void Describe(Type<XML_GameData_item_sub_attr_info>& type);
};

struct XML_GameData_gold_dungeon_info : XML_Base {
    std::vector<XML_GameData_gold_dungeonData> gold_dungeon;

    static void Describe(Type<XML_GameData_gold_dungeon_info>& type);
};

struct XML_GameData_exp_dungeon_info : XML_Base {
    std::vector<XML_GameData_exp_dungeonData> exp_dungeon;

    static void Describe(Type<XML_GameData_exp_dungeon_info>& type);
};

struct XML_GameData_day_dungeon_info : XML_Base {
    std::vector<XML_GameData_day_dungeonData> day_dungeon;

    static void Describe(Type<XML_GameData_day_dungeon_info>& type);
};

struct XML_GameData_raid_dungeon_info : XML_Base {
    std::vector<XML_GameData_raid_dungeonData> raid_dungeon;

    static void Describe(Type<XML_GameData_raid_dungeon_info>& type);
};

struct XML_GameData_equip_dungeon_info : XML_Base {
    std::vector<XML_GameData_equip_dungeonData> equip_dungeon;

    static void Describe(Type<XML_GameData_equip_dungeon_info>& type);
};

struct XML_GameData_infinitytower_dungeon_info : XML_Base {
    std::vector<XML_GameData_infinityTower_dungeonData> infinitytower_dungeon;

    static void Describe(Type<XML_GameData_infinitytower_dungeon_info>& type);
};

struct XML_GameData_infinity_honor_dungeon_info : XML_Base {
    std::vector<XML_GameData_infinity_honor_dungeonData> infinity_honor_dungeon;

    static void Describe(Type<XML_GameData_infinity_honor_dungeon_info>& type);
};

struct XML_GameData_elite_dungeon_info : XML_Base {
    std::vector<XML_GameData_elite_dungeonData> elite_dungeon;

    static void Describe(Type<XML_GameData_elite_dungeon_info>& type);
};

struct XML_GameData_shadow_dungeon_info : XML_Base {
    std::vector<XML_GameData_shadow_dungeonData> shadow_dungeon;

    static void Describe(Type<XML_GameData_shadow_dungeon_info>& type);
};

struct XML_GameData_CombatRateList : XML_Base {
    std::vector<XML_GameData_CombatRateData> combat_point;

    static void Describe(Type<XML_GameData_CombatRateList>& type);
};

struct XML_GameData_Guardian_GradeList : XML_Base {
    std::vector<XML_GameData_guardian_grade_infoData> guardian_grade_info;

    static void Describe(Type<XML_GameData_Guardian_GradeList>& type);
};

struct XML_GameData_Guardian_LevelupList : XML_Base {
    std::vector<XML_GameData_guardian_levelup_infoData> guardian_levelup_info;

    static void Describe(Type<XML_GameData_Guardian_LevelupList>& type);
};

struct XML_GameData_Guardian_CollectionList : XML_Base {
    std::vector<XML_GameData_guardian_collection_infoData> guardian_collect_info;

    static void Describe(Type<XML_GameData_Guardian_CollectionList>& type);
};

struct XML_GameData_pvpv_tier_info : XML_Base {
    std::vector<XML_GameData_pvpv_tier_infoData> pvp_tier_info;

    static void Describe(Type<XML_GameData_pvpv_tier_info>& type);
};

struct XML_GameData_System_Guide_DataList : XML_Base {
    std::vector<XML_GameData_System_Guide_Data> system_guide;

    static void Describe(Type<XML_GameData_System_Guide_DataList>& type);
};

struct XML_GameData_achievement_levelup_infoList : XML_Base {
    std::vector<XML_GameData_achievement_levelup_info> achievement_levelup;

    static void Describe(Type<XML_GameData_achievement_levelup_infoList>& type);
};

struct XML_GameData_attendance_week_infoList : XML_Base {
    std::vector<XML_GameData_attendance_week_info> attendance_week;

    static void Describe(Type<XML_GameData_attendance_week_infoList>& type);
};

struct XML_GameData_attendance_month_infoList : XML_Base {
    std::vector<XML_GameData_attendance_month_info> attendance_month;

    static void Describe(Type<XML_GameData_attendance_month_infoList>& type);
};

struct XML_GameData_attendance_keep_connection_infoList : XML_Base {
    std::vector<XML_GameData_attendance_keep_connection_info> attendance_keep_connection;

    static void Describe(Type<XML_GameData_attendance_keep_connection_infoList>& type);
};

struct XML_GameData_guild_level_infoList : XML_Base {
    std::vector<XML_GameData_guild_level_info> guild_level;

    static void Describe(Type<XML_GameData_guild_level_infoList>& type);
};

struct XML_GameData_guild_buff_infoList : XML_Base {
    std::vector<XML_GameData_guild_buff_info> guild_buff;

    static void Describe(Type<XML_GameData_guild_buff_infoList>& type);
};

struct XML_GameData_guild_donation_infoList : XML_Base {
    std::vector<XML_GameData_guild_donation_info> guild_donation;

    static void Describe(Type<XML_GameData_guild_donation_infoList>& type);
};

struct XML_GameData_guild_raid_dungeon_infoList : XML_Base {
    std::vector<XML_GameData_guild_raid_dungeon_info> guild_raid_dungeon;

    static void Describe(Type<XML_GameData_guild_raid_dungeon_infoList>& type);
};

struct XML_GameData_item_decomposition_infoList : XML_Base {
    std::vector<XML_GameData_item_decomposition_info> item_decomposition;

    static void Describe(Type<XML_GameData_item_decomposition_infoList>& type);
};

struct XML_GameData_server_infoList : XML_Base {
    std::vector<XML_GameData_server_info> server_info;

    static void Describe(Type<XML_GameData_server_infoList>& type);
};

struct XML_GameData_castle_infoList : XML_Base {
    std::vector<XML_GameData_castle_info> castle;

    static void Describe(Type<XML_GameData_castle_infoList>& type);
};

struct XML_GameData_castle_object_infoList : XML_Base {
    std::vector<XML_GameData_castle_object_info> castle_object;

    static void Describe(Type<XML_GameData_castle_object_infoList>& type);
};

struct XML_GameData_rune_infoList : XML_Base {
    std::vector<XML_GameData_rune_info> rune_level;

    static void Describe(Type<XML_GameData_rune_infoList>& type);
};

struct XML_GameData_rune_typeinfoList : XML_Base {
    std::vector<XML_GameData_rune_typeinfo> rune_type;

    static void Describe(Type<XML_GameData_rune_typeinfoList>& type);
};

struct XML_GameData_etc_count_infoList : XML_Base {
    std::vector<XML_GameData_etc_count_info> etc_count;

    static void Describe(Type<XML_GameData_etc_count_infoList>& type);
};

struct XML_GameData : XML_Base {
    int index = 0;
    std::vector<XML_GameData_map> map_teleport;
    std::vector<XML_GameData_general> general_const_value;
    std::vector<XML_GameData_level> level_up_exp;
    std::vector<XML_GameData_item_grade> item_grade_info;
    std::vector<XML_GameData_item_enchant> item_enchant_info;
    std::vector<XML_GameData_item_levelup> item_levelup_info;
    std::vector<XML_GameData_item_sub_attr_info> item_sub_attr_info;
    std::vector<XML_GameData_gold_dungeon_info> gold_dungeon_info;
    std::vector<XML_GameData_exp_dungeon_info> exp_dungeon_info;
    std::vector<XML_GameData_day_dungeon_info> day_dungeon_info;
    std::vector<XML_GameData_raid_dungeon_info> raid_dungeon_info;
    std::vector<XML_GameData_equip_dungeon_info> equip_dungeon_info;
    std::vector<XML_GameData_infinitytower_dungeon_info> infinitytower_dungeon_info;
    std::vector<XML_GameData_infinity_honor_dungeon_info> infinity_honor_dungeon_info;
    std::vector<XML_GameData_elite_dungeon_info> elite_dungeon_info;
    std::vector<XML_GameData_shadow_dungeon_info> shadow_dungeon_info;
    std::vector<XML_GameData_CombatRateList> status_combat;
    std::vector<XML_GameData_Guardian_GradeList> guardian_grade_info;
    std::vector<XML_GameData_Guardian_LevelupList> guardian_levelup_info;
    std::vector<XML_GameData_Guardian_CollectionList> guardian_collection_info;
    std::vector<XML_GameData_pvpv_tier_info> pvp_tier_info;
    std::vector<XML_GameData_System_Guide_DataList> system_guide;
    std::vector<XML_GameData_achievement_levelup_infoList> achievement_levelup_info;
    std::vector<XML_GameData_attendance_week_infoList> attendance_week_info;
    std::vector<XML_GameData_attendance_month_infoList> attendance_month_info;
    std::vector<XML_GameData_attendance_keep_connection_infoList> attendance_keep_connection_info;
    std::vector<XML_GameData_guild_level_infoList> guild_level_info;
    std::vector<XML_GameData_guild_buff_infoList> guild_buff_info;
    std::vector<XML_GameData_guild_donation_infoList> guild_donation_info;
    std::vector<XML_GameData_guild_raid_dungeon_infoList> guild_raid_dungeon_info;
    std::vector<XML_GameData_item_decomposition_infoList> item_decomposition_info;
    std::vector<XML_GameData_server_infoList> server_info;
    std::vector<XML_GameData_castle_infoList> castle_info;
    std::vector<XML_GameData_castle_object_infoList> castle_object_info;
    std::vector<XML_GameData_rune_infoList> rune_info;
    std::vector<XML_GameData_rune_typeinfoList> rune_type_info;
    std::vector<XML_GameData_etc_count_infoList> etc_count_info;

    static void Describe(Type<XML_GameData>& type);
};

}  // namespace halcyra::TXGameTable
