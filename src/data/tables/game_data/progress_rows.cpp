#include "data/tables/game_data/progress_rows.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_GameData_guardian_grade_infoData::Describe(Type<XML_GameData_guardian_grade_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guardian_grade_infoData::index);
    type.Field("grade", &XML_GameData_guardian_grade_infoData::grade);
    type.Field("guardian_max_level", &XML_GameData_guardian_grade_infoData::guardian_max_level);
    type.Field("guardian_gradeup_cost_gold", &XML_GameData_guardian_grade_infoData::guardian_gradeup_cost_gold);
    type.Field("guardian_gradeup_cost_guardian_piece",
               &XML_GameData_guardian_grade_infoData::guardian_gradeup_cost_guardian_piece);
}

void XML_GameData_guardian_levelup_infoData::Describe(Type<XML_GameData_guardian_levelup_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guardian_levelup_infoData::index);
    type.Field("grade", &XML_GameData_guardian_levelup_infoData::grade);
    type.Field("level", &XML_GameData_guardian_levelup_infoData::level);
    type.Field("exp", &XML_GameData_guardian_levelup_infoData::exp);
    type.Field("main_attr_up_per", &XML_GameData_guardian_levelup_infoData::main_attr_up_per);
}

void XML_GameData_guardian_collection_infoData::Describe(Type<XML_GameData_guardian_collection_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guardian_collection_infoData::index);
    type.Field("grade", &XML_GameData_guardian_collection_infoData::grade);
    type.Field("desc", &XML_GameData_guardian_collection_infoData::desc);
    type.Numbered("guardian_index_{0:D2}", &XML_GameData_guardian_collection_infoData::guardian_index, 1);
    type.Numbered("attr_type_{0}", &XML_GameData_guardian_collection_infoData::attr_type, 1);
    type.Numbered("attr_value_{0}", &XML_GameData_guardian_collection_infoData::attr_value, 1);
}

void XML_GameData_pvpv_tier_infoData::Describe(Type<XML_GameData_pvpv_tier_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_pvpv_tier_infoData::index);
    type.Field("desc", &XML_GameData_pvpv_tier_infoData::desc);
    type.Field("tier", &XML_GameData_pvpv_tier_infoData::tier);
    type.Field("rank", &XML_GameData_pvpv_tier_infoData::rank);
    type.Field("rank_per", &XML_GameData_pvpv_tier_infoData::rank_per);
    type.Numbered("reward_item_index_{0:D2}", &XML_GameData_pvpv_tier_infoData::reward_item_index, 1);
    type.Numbered("reward_item_num_{0:D2}", &XML_GameData_pvpv_tier_infoData::reward_item_num, 1);
}

void XML_GameData_System_Guide_Data::Describe(Type<XML_GameData_System_Guide_Data>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_System_Guide_Data::index);
    type.Field("name", &XML_GameData_System_Guide_Data::name);
    type.Field("restart", &XML_GameData_System_Guide_Data::restart);
    type.Field("need_index", &XML_GameData_System_Guide_Data::need_index);
    type.Numbered("reward_item_index_{0}", &XML_GameData_System_Guide_Data::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_System_Guide_Data::reward_item_num, 1);
    type.Field("event_code", &XML_GameData_System_Guide_Data::event_code);
    type.Field("need_level", &XML_GameData_System_Guide_Data::need_level);
}

void XML_GameData_achievement_levelup_info::Describe(Type<XML_GameData_achievement_levelup_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_achievement_levelup_info::index);
    type.Field("desc", &XML_GameData_achievement_levelup_info::desc);
    type.Field("level", &XML_GameData_achievement_levelup_info::level);
    type.Field("exp", &XML_GameData_achievement_levelup_info::exp);
    type.Numbered("attr_type_{0}", &XML_GameData_achievement_levelup_info::attr_type, 1);
    type.Numbered("attr_value_{0}", &XML_GameData_achievement_levelup_info::attr_value, 1);
}

void XML_GameData_attendance::Describe(Type<XML_GameData_attendance>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_attendance::index);
    type.Numbered("reward_item_index_{0}", &XML_GameData_attendance::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_attendance::reward_item_num, 1);
}

void XML_GameData_attendance_keep_connection_info::Describe(Type<XML_GameData_attendance_keep_connection_info>& type) {
    type.Base<XML_GameData_attendance>();
    type.Field("time", &XML_GameData_attendance_keep_connection_info::time);
}

void XML_GameData_rune_info::Describe(Type<XML_GameData_rune_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_rune_info::index);
    type.Field("rune_index", &XML_GameData_rune_info::rune_index);
    type.Field("rune_level", &XML_GameData_rune_info::rune_level);
    type.Field("rune_type", &XML_GameData_rune_info::rune_type);
    type.Field("name", &XML_GameData_rune_info::name);
    type.Field("desc", &XML_GameData_rune_info::desc);
    type.Field("item_index_for_levelup", &XML_GameData_rune_info::item_index_for_levelup);
    type.Field("item_num_for_levelup", &XML_GameData_rune_info::item_num_for_levelup);
    type.Field("gold_for_levelup", &XML_GameData_rune_info::gold_for_levelup);
    type.Field("prob_for_levelup", &XML_GameData_rune_info::prob_for_levelup);
    type.Numbered("attr_type_{0}", &XML_GameData_rune_info::attr_type, 1);
    type.Numbered("attr_value_{0}", &XML_GameData_rune_info::attr_value, 1);
}

void XML_GameData_rune_typeinfo::Describe(Type<XML_GameData_rune_typeinfo>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_rune_typeinfo::index);
    type.Field("rune_type", &XML_GameData_rune_typeinfo::rune_type);
    type.Field("rune_type_level", &XML_GameData_rune_typeinfo::rune_type_level);
    type.Field("desc", &XML_GameData_rune_typeinfo::desc);
    type.Numbered("attr_type_{0}", &XML_GameData_rune_typeinfo::attr_type, 1);
    type.Numbered("attr_value_{0}", &XML_GameData_rune_typeinfo::attr_value, 1);
}

}  // namespace halcyra::TXGameTable
