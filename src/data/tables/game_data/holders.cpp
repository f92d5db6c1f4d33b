#include "data/tables/game_data/holders.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_GameData_map::Describe(Type<XML_GameData_map>& type) {
    type.Base<XML_Base>();
    type.Field("tel", &XML_GameData_map::tel);
}

void XML_GameData_general::Describe(Type<XML_GameData_general>& type) {
    type.Base<XML_Base>();
    type.Field("const_value", &XML_GameData_general::const_value);
}

void XML_GameData_level::Describe(Type<XML_GameData_level>& type) {
    type.Base<XML_Base>();
    type.Field("exp", &XML_GameData_level::exp);
}

void XML_GameData_item_grade::Describe(Type<XML_GameData_item_grade>& type) {
    type.Base<XML_Base>();
    type.Field("item_grade_info", &XML_GameData_item_grade::item_grade_info);
}

void XML_GameData_item_enchant::Describe(Type<XML_GameData_item_enchant>& type) {
    type.Base<XML_Base>();
    type.Field("item_enchant_info", &XML_GameData_item_enchant::item_enchant_info);
}

void XML_GameData_item_levelup::Describe(Type<XML_GameData_item_levelup>& type) {
    type.Base<XML_Base>();
    type.Field("item_levelup_info", &XML_GameData_item_levelup::item_levelup_info);
}

void XML_GameData_item_sub_attr_info::Describe(Type<XML_GameData_item_sub_attr_info>& type) {
    type.Base<XML_Base>();
    type.Field("item_sub_attr", &XML_GameData_item_sub_attr_info::item_sub_attr);
}

void XML_GameData_gold_dungeon_info::Describe(Type<XML_GameData_gold_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("gold_dungeon", &XML_GameData_gold_dungeon_info::gold_dungeon);
}

void XML_GameData_exp_dungeon_info::Describe(Type<XML_GameData_exp_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("exp_dungeon", &XML_GameData_exp_dungeon_info::exp_dungeon);
}

void XML_GameData_day_dungeon_info::Describe(Type<XML_GameData_day_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("day_dungeon", &XML_GameData_day_dungeon_info::day_dungeon);
}

void XML_GameData_raid_dungeon_info::Describe(Type<XML_GameData_raid_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("raid_dungeon", &XML_GameData_raid_dungeon_info::raid_dungeon);
}

void XML_GameData_equip_dungeon_info::Describe(Type<XML_GameData_equip_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("equip_dungeon", &XML_GameData_equip_dungeon_info::equip_dungeon);
}

void XML_GameData_infinitytower_dungeon_info::Describe(Type<XML_GameData_infinitytower_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("infinitytower_dungeon", &XML_GameData_infinitytower_dungeon_info::infinitytower_dungeon);
}

void XML_GameData_infinity_honor_dungeon_info::Describe(Type<XML_GameData_infinity_honor_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("infinity_honor_dungeon", &XML_GameData_infinity_honor_dungeon_info::infinity_honor_dungeon);
}

void XML_GameData_elite_dungeon_info::Describe(Type<XML_GameData_elite_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("elite_dungeon", &XML_GameData_elite_dungeon_info::elite_dungeon);
}

void XML_GameData_shadow_dungeon_info::Describe(Type<XML_GameData_shadow_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("shadow_dungeon", &XML_GameData_shadow_dungeon_info::shadow_dungeon);
}

void XML_GameData_CombatRateList::Describe(Type<XML_GameData_CombatRateList>& type) {
    type.Base<XML_Base>();
    type.Field("combat_point", &XML_GameData_CombatRateList::combat_point);
}

void XML_GameData_Guardian_GradeList::Describe(Type<XML_GameData_Guardian_GradeList>& type) {
    type.Base<XML_Base>();
    type.Field("guardian_grade_info", &XML_GameData_Guardian_GradeList::guardian_grade_info);
}

void XML_GameData_Guardian_LevelupList::Describe(Type<XML_GameData_Guardian_LevelupList>& type) {
    type.Base<XML_Base>();
    type.Field("guardian_levelup_info", &XML_GameData_Guardian_LevelupList::guardian_levelup_info);
}

void XML_GameData_Guardian_CollectionList::Describe(Type<XML_GameData_Guardian_CollectionList>& type) {
    type.Base<XML_Base>();
    type.Field("guardian_collect_info", &XML_GameData_Guardian_CollectionList::guardian_collect_info);
}

void XML_GameData_pvpv_tier_info::Describe(Type<XML_GameData_pvpv_tier_info>& type) {
    type.Base<XML_Base>();
    type.Field("pvp_tier_info", &XML_GameData_pvpv_tier_info::pvp_tier_info);
}

void XML_GameData_System_Guide_DataList::Describe(Type<XML_GameData_System_Guide_DataList>& type) {
    type.Base<XML_Base>();
    type.Field("system_guide", &XML_GameData_System_Guide_DataList::system_guide);
}

void XML_GameData_achievement_levelup_infoList::Describe(Type<XML_GameData_achievement_levelup_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("achievement_levelup", &XML_GameData_achievement_levelup_infoList::achievement_levelup);
}

void XML_GameData_attendance_week_infoList::Describe(Type<XML_GameData_attendance_week_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("attendance_week", &XML_GameData_attendance_week_infoList::attendance_week);
}

void XML_GameData_attendance_month_infoList::Describe(Type<XML_GameData_attendance_month_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("attendance_month", &XML_GameData_attendance_month_infoList::attendance_month);
}

void XML_GameData_attendance_keep_connection_infoList::Describe(
    Type<XML_GameData_attendance_keep_connection_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("attendance_keep_connection",
               &XML_GameData_attendance_keep_connection_infoList::attendance_keep_connection);
}

void XML_GameData_guild_level_infoList::Describe(Type<XML_GameData_guild_level_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("guild_level", &XML_GameData_guild_level_infoList::guild_level);
}

void XML_GameData_guild_buff_infoList::Describe(Type<XML_GameData_guild_buff_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("guild_buff", &XML_GameData_guild_buff_infoList::guild_buff);
}

void XML_GameData_guild_donation_infoList::Describe(Type<XML_GameData_guild_donation_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("guild_donation", &XML_GameData_guild_donation_infoList::guild_donation);
}

void XML_GameData_guild_raid_dungeon_infoList::Describe(Type<XML_GameData_guild_raid_dungeon_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("guild_raid_dungeon", &XML_GameData_guild_raid_dungeon_infoList::guild_raid_dungeon);
}

void XML_GameData_item_decomposition_infoList::Describe(Type<XML_GameData_item_decomposition_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("item_decomposition", &XML_GameData_item_decomposition_infoList::item_decomposition);
}

void XML_GameData_server_infoList::Describe(Type<XML_GameData_server_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("server_info", &XML_GameData_server_infoList::server_info);
}

void XML_GameData_castle_infoList::Describe(Type<XML_GameData_castle_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("castle", &XML_GameData_castle_infoList::castle);
}

void XML_GameData_castle_object_infoList::Describe(Type<XML_GameData_castle_object_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("castle_object", &XML_GameData_castle_object_infoList::castle_object);
}

void XML_GameData_rune_infoList::Describe(Type<XML_GameData_rune_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("rune_level", &XML_GameData_rune_infoList::rune_level);
}

void XML_GameData_rune_typeinfoList::Describe(Type<XML_GameData_rune_typeinfoList>& type) {
    type.Base<XML_Base>();
    type.Field("rune_type", &XML_GameData_rune_typeinfoList::rune_type);
}

void XML_GameData_etc_count_infoList::Describe(Type<XML_GameData_etc_count_infoList>& type) {
    type.Base<XML_Base>();
    type.Field("etc_count", &XML_GameData_etc_count_infoList::etc_count);
}

void XML_GameData::Describe(Type<XML_GameData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData::index);
    type.Field("map_teleport", &XML_GameData::map_teleport);
    type.Field("general_const_value", &XML_GameData::general_const_value);
    type.Field("level_up_exp", &XML_GameData::level_up_exp);
    type.Field("item_grade_info", &XML_GameData::item_grade_info);
    type.Field("item_enchant_info", &XML_GameData::item_enchant_info);
    type.Field("item_levelup_info", &XML_GameData::item_levelup_info);
    type.Field("item_sub_attr_info", &XML_GameData::item_sub_attr_info);
    type.Field("gold_dungeon_info", &XML_GameData::gold_dungeon_info);
    type.Field("exp_dungeon_info", &XML_GameData::exp_dungeon_info);
    type.Field("day_dungeon_info", &XML_GameData::day_dungeon_info);
    type.Field("raid_dungeon_info", &XML_GameData::raid_dungeon_info);
    type.Field("equip_dungeon_info", &XML_GameData::equip_dungeon_info);
    type.Field("infinitytower_dungeon_info", &XML_GameData::infinitytower_dungeon_info);
    type.Field("infinity_honor_dungeon_info", &XML_GameData::infinity_honor_dungeon_info);
    type.Field("elite_dungeon_info", &XML_GameData::elite_dungeon_info);
    type.Field("shadow_dungeon_info", &XML_GameData::shadow_dungeon_info);
    type.Field("status_combat", &XML_GameData::status_combat);
    type.Field("guardian_grade_info", &XML_GameData::guardian_grade_info);
    type.Field("guardian_levelup_info", &XML_GameData::guardian_levelup_info);
    type.Field("guardian_collection_info", &XML_GameData::guardian_collection_info);
    type.Field("pvp_tier_info", &XML_GameData::pvp_tier_info);
    type.Field("system_guide", &XML_GameData::system_guide);
    type.Field("achievement_levelup_info", &XML_GameData::achievement_levelup_info);
    type.Field("attendance_week_info", &XML_GameData::attendance_week_info);
    type.Field("attendance_month_info", &XML_GameData::attendance_month_info);
    type.Field("attendance_keep_connection_info", &XML_GameData::attendance_keep_connection_info);
    type.Field("guild_level_info", &XML_GameData::guild_level_info);
    type.Field("guild_buff_info", &XML_GameData::guild_buff_info);
    type.Field("guild_donation_info", &XML_GameData::guild_donation_info);
    type.Field("guild_raid_dungeon_info", &XML_GameData::guild_raid_dungeon_info);
    type.Field("item_decomposition_info", &XML_GameData::item_decomposition_info);
    type.Field("server_info", &XML_GameData::server_info);
    type.Field("castle_info", &XML_GameData::castle_info);
    type.Field("castle_object_info", &XML_GameData::castle_object_info);
    type.Field("rune_info", &XML_GameData::rune_info);
    type.Field("rune_type_info", &XML_GameData::rune_type_info);
    type.Field("etc_count_info", &XML_GameData::etc_count_info);
}

}  // namespace halcyra::TXGameTable
