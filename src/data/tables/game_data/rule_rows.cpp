/*
 * Ties the column names of the rule rows to the struct members that hold them, and picks the
 * bounds of an item option for a grade. Each Describe names XML_Base as the base and then pairs a
 * column string with a member pointer, so the string is the link to the data and the pointer the
 * link to the code. Arrays go through Numbered, whose last argument is the number of the first
 * column. Min and Max work afterwards on the bounds that the option row's Describe has bound, and
 * they change nothing.
 */
#include "data/tables/game_data/rule_rows.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

// index is the key that FindTeleport searches by, and Complete checks it for repeats. The camera
// values are floats, while the position and direction are whole numbers.
void XML_GameData_map_teleport::Describe(Type<XML_GameData_map_teleport>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_map_teleport::index);
    type.Field("map", &XML_GameData_map_teleport::map);
    type.Field("x", &XML_GameData_map_teleport::x);
    type.Field("y", &XML_GameData_map_teleport::y);
    type.Field("z", &XML_GameData_map_teleport::z);
    type.Field("dir", &XML_GameData_map_teleport::dir);
    type.Field("cameraX", &XML_GameData_map_teleport::cameraX);
    type.Field("cameraY", &XML_GameData_map_teleport::cameraY);
}

// const_type is the text key for FindConstant. The meaning of the numbered values therefore
// depends on the row, and code that reads them must know both the key and the number.
void XML_GameData_general_const_value::Describe(Type<XML_GameData_general_const_value>& type) {
    type.Base<XML_Base>();
    type.Field("const_type", &XML_GameData_general_const_value::const_type);
    // Numbering starts at 1, so value_1 lands in value[0] and value_20 in value[19]. Value(number)
    // subtracts the same 1: Value(3) reads value[2], which is the column value_3. Changing the
    // start here without changing Value would shift every constant by one.
    type.Numbered("value_{0}", &XML_GameData_general_const_value::value, 1);
    type.Field("exp_dec", &XML_GameData_general_const_value::exp_dec);
    type.Field("gold_cost_by_exp_recovery", &XML_GameData_general_const_value::gold_cost_by_exp_recovery);
    type.Field("dia_cost_by_exp_recovery", &XML_GameData_general_const_value::dia_cost_by_exp_recovery);
}

// level is the lookup key here, and this row has no index column. exp_dec and the two recovery
// costs also exist on the constants row under the same names, but the two sets are bound
// separately, so a change to one leaves the other alone.
void XML_GameData_level_exp::Describe(Type<XML_GameData_level_exp>& type) {
    type.Base<XML_Base>();
    type.Field("skill_point", &XML_GameData_level_exp::skill_point);
    type.Field("level", &XML_GameData_level_exp::level);
    type.Field("value", &XML_GameData_level_exp::value);
    type.Field("exp_dec", &XML_GameData_level_exp::exp_dec);
    type.Field("gold_cost_by_exp_recovery", &XML_GameData_level_exp::gold_cost_by_exp_recovery);
    type.Field("dia_cost_by_exp_recovery", &XML_GameData_level_exp::dia_cost_by_exp_recovery);
}

void XML_GameData_item_grade_infoData::Describe(Type<XML_GameData_item_grade_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_item_grade_infoData::index);
    type.Field("grade", &XML_GameData_item_grade_infoData::grade);
    type.Field("item_main_type", &XML_GameData_item_grade_infoData::item_main_type);
    type.Field("enchant_max_level", &XML_GameData_item_grade_infoData::enchant_max_level);
    type.Field("item_exp_per_level", &XML_GameData_item_grade_infoData::item_exp_per_level);
    type.Field("levelup_max_level", &XML_GameData_item_grade_infoData::levelup_max_level);
    type.Field("gradeup_cost_gold", &XML_GameData_item_grade_infoData::gradeup_cost_gold);
    type.Field("gradeup_cost_gradeup_stone", &XML_GameData_item_grade_infoData::gradeup_cost_gradeup_stone);
    type.Field("compound_cost_gold", &XML_GameData_item_grade_infoData::compound_cost_gold);
    // Counted in 1/10000, so 2500 is a chance of 25 percent.
    type.Field("compound_prob", &XML_GameData_item_grade_infoData::compound_prob);
    type.Field("sub_option_change_all_cost_diamond",
               &XML_GameData_item_grade_infoData::sub_option_change_all_cost_diamond);
    type.Field("sub_option_change_select_cost_diamond",
               &XML_GameData_item_grade_infoData::sub_option_change_select_cost_diamond);
}

// One row gathers the costs, chances and bonuses of an enchant level. The bonuses are split by
// weapon, armor and accessory, so a caller has to choose the column that fits the kind of item.
void XML_GameData_item_enchant_infoData::Describe(Type<XML_GameData_item_enchant_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_item_enchant_infoData::index);
    type.Field("desc", &XML_GameData_item_enchant_infoData::desc);
    type.Field("cost_scroll", &XML_GameData_item_enchant_infoData::cost_scroll);
    type.Field("cost_scroll_ancient", &XML_GameData_item_enchant_infoData::cost_scroll_ancient);
    type.Field("cost_maphr", &XML_GameData_item_enchant_infoData::cost_maphr);
    type.Field("cost_gold", &XML_GameData_item_enchant_infoData::cost_gold);
    // The unit is 1/10000 of a percent, a hundred times finer than compound_prob: 25 percent is
    // 250000 here and 2500 there. Mixing the two up gives a chance that is wrong by that factor.
    type.Field("enchant_prob", &XML_GameData_item_enchant_infoData::enchant_prob);
    type.Field("ancient_enchant_prob", &XML_GameData_item_enchant_infoData::ancient_enchant_prob);
    type.Field("enchant_level", &XML_GameData_item_enchant_infoData::enchant_level);
    // Seven columns, effectpath1 to effectpath7, fill positions 0 to 6. The array is one behind
    // the column number, so effectpath4 is found at effectpath[3].
    type.Numbered("effectpath{0}", &XML_GameData_item_enchant_infoData::effectpath, 1);
    type.Field("main_attr_up_per_by_weapon", &XML_GameData_item_enchant_infoData::main_attr_up_per_by_weapon);
    type.Field("main_attr_up_per_by_armor", &XML_GameData_item_enchant_infoData::main_attr_up_per_by_armor);
    type.Field("main_attr_up_per_by_accessory", &XML_GameData_item_enchant_infoData::main_attr_up_per_by_accessory);
    type.Field("cost_scroll_release_vested", &XML_GameData_item_enchant_infoData::cost_scroll_release_vested);
    type.Field("cost_gold_release_vested", &XML_GameData_item_enchant_infoData::cost_gold_release_vested);
    type.Field("cost_scroll_inheritance", &XML_GameData_item_enchant_infoData::cost_scroll_inheritance);
    type.Field("cost_gold_inheritance", &XML_GameData_item_enchant_infoData::cost_gold_inheritance);
}

// Uses the same three bonus column names as the enchant row, but for item levels. The strings
// match while the member pointers belong to different structs, so a copied line has to change its
// struct name as well.
void XML_GameData_levelup_infoData::Describe(Type<XML_GameData_levelup_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_levelup_infoData::index);
    type.Field("level", &XML_GameData_levelup_infoData::level);
    type.Field("main_attr_up_per_by_weapon", &XML_GameData_levelup_infoData::main_attr_up_per_by_weapon);
    type.Field("main_attr_up_per_by_armor", &XML_GameData_levelup_infoData::main_attr_up_per_by_armor);
    type.Field("main_attr_up_per_by_accessory", &XML_GameData_levelup_infoData::main_attr_up_per_by_accessory);
}

// An option is told apart by slot_type, attr and _class together. No single one of these columns
// is set up as a key, and Complete does not check them for repeats.
void XML_GameData_item_sub_attr_infoData::Describe(Type<XML_GameData_item_sub_attr_infoData>& type) {
    type.Base<XML_Base>();
    type.Field("slot_type", &XML_GameData_item_sub_attr_infoData::slot_type);
    type.Field("attr", &XML_GameData_item_sub_attr_infoData::attr);
    type.Field("_class", &XML_GameData_item_sub_attr_infoData::_class);
    // The twelve bounds are separate members, not an array, so each needs its own line. Min and
    // Max later put them in grade order, and a further grade would need two columns here and an
    // entry in both lists.
    type.Field("c_min", &XML_GameData_item_sub_attr_infoData::c_min);
    type.Field("c_max", &XML_GameData_item_sub_attr_infoData::c_max);
    type.Field("b_min", &XML_GameData_item_sub_attr_infoData::b_min);
    type.Field("b_max", &XML_GameData_item_sub_attr_infoData::b_max);
    type.Field("a_min", &XML_GameData_item_sub_attr_infoData::a_min);
    type.Field("a_max", &XML_GameData_item_sub_attr_infoData::a_max);
    type.Field("s_min", &XML_GameData_item_sub_attr_infoData::s_min);
    type.Field("s_max", &XML_GameData_item_sub_attr_infoData::s_max);
    type.Field("r_min", &XML_GameData_item_sub_attr_infoData::r_min);
    type.Field("r_max", &XML_GameData_item_sub_attr_infoData::r_max);
    type.Field("sr_min", &XML_GameData_item_sub_attr_infoData::sr_min);
    type.Field("sr_max", &XML_GameData_item_sub_attr_infoData::sr_max);
    type.Field("S_Text", &XML_GameData_item_sub_attr_infoData::S_Text);
}

void XML_GameData_CombatRateData::Describe(Type<XML_GameData_CombatRateData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_CombatRateData::index);
    type.Field("attr", &XML_GameData_CombatRateData::attr);
    type.Field("combat_point", &XML_GameData_CombatRateData::combat_point);
}

// item_grade and item_level describe the item that is taken apart, while the yield depends on the
// enchant level through the numbered columns.
void XML_GameData_item_decomposition_info::Describe(Type<XML_GameData_item_decomposition_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_item_decomposition_info::index);
    type.Field("item_grade", &XML_GameData_item_decomposition_info::item_grade);
    type.Field("item_level", &XML_GameData_item_decomposition_info::item_level);
    type.Field("item_index", &XML_GameData_item_decomposition_info::item_index);
    // Numbering starts at 0 and is padded to two digits, so enchant level 7 is the column
    // enchant_07 and sits at enchant[7] with no offset. The array has 41 places, which makes
    // enchant_40 the last column and 40 the highest valid index.
    type.Numbered("enchant_{0:D2}", &XML_GameData_item_decomposition_info::enchant, 0);
}

// A row has room for one port and one address, so a further server is a further row.
void XML_GameData_server_info::Describe(Type<XML_GameData_server_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_server_info::index);
    type.Field("lobbyServer_PORT", &XML_GameData_server_info::lobbyServer_PORT);
    type.Field("lobbyServer_IP", &XML_GameData_server_info::lobbyServer_IP);
}

void XML_GameData_etc_count_info::Describe(Type<XML_GameData_etc_count_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_etc_count_info::index);
    type.Field("reset_cycle_type", &XML_GameData_etc_count_info::reset_cycle_type);
    type.Field("max_count", &XML_GameData_etc_count_info::max_count);
    type.Field("cool_time", &XML_GameData_etc_count_info::cool_time);
    type.Field("reset_value", &XML_GameData_etc_count_info::reset_value);
    // Three separate members, unlike the numbered array of the constants row. A fourth value would
    // need both a new member and a new line here.
    type.Field("value_1", &XML_GameData_etc_count_info::value_1);
    type.Field("value_2", &XML_GameData_etc_count_info::value_2);
    type.Field("value_3", &XML_GameData_etc_count_info::value_3);
    type.Field("client_update", &XML_GameData_etc_count_info::client_update);
}

// Grades count from 1 and positions from 0, hence the subtraction. Grade 4 gives position 3, which
// is s_min, while grades 0 and 7 give -1 and 6 and fall outside. A result of 0 can also be a bound
// that is really 0, so it doesn't prove that the grade was invalid.
int XML_GameData_item_sub_attr_infoData::Min(int grade) const {
    // The order of this list is what maps a grade to its prefix. Swapping two entries would still
    // compile, because they are all ints.
    const std::array bounds{c_min, b_min, a_min, s_min, r_min, sr_min};
    return InRange(bounds, grade - 1) ? bounds[grade - 1] : 0;
}

// Must list the grades in the same order as Min, or the two ends of a range would come from
// different grades. Grade 6 reads sr_max at position 5.
int XML_GameData_item_sub_attr_infoData::Max(int grade) const {
    const std::array bounds{c_max, b_max, a_max, s_max, r_max, sr_max};
    // The range test has to come first, since indexing a std::array with a position outside it is
    // undefined.
    return InRange(bounds, grade - 1) ? bounds[grade - 1] : 0;
}

}  // namespace halcyra::TXGameTable
