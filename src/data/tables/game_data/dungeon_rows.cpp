/*
 * Ties the name of each column to the struct member that holds it, so that general code such as
 * the XML binder can fill a row knowing only its TypeInfo. Each Describe names its parent first
 * and then adds the columns its own struct declares. The strings are part of the data format: the
 * binder looks for attributes of these names, so renaming one cuts the column off from existing
 * XML.
 */
#include "data/tables/game_data/dungeon_rows.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

// The gold, exp, day, raid and reward rows take these columns through their Base call, so a change
// here reaches all of them.
void XML_GameData_dungeon::Describe(Type<XML_GameData_dungeon>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_dungeon::index);
    // A text column goes through symbol replacement too: a description that starts with K and
    // contains "Key_" is looked up in the symbol table.
    type.Field("desc", &XML_GameData_dungeon::desc);
    type.Field("difficulty", &XML_GameData_dungeon::difficulty);
    type.Field("limit_play_time", &XML_GameData_dungeon::limit_play_time);
    type.Field("Level", &XML_GameData_dungeon::Level);
}

void XML_GameData_gold_dungeonData::Describe(Type<XML_GameData_gold_dungeonData>& type) {
    // Has to name the direct parent. With XML_Base here, index, desc and the other shared columns
    // would be missing from the row.
    type.Base<XML_GameData_dungeon>();
    // Described row by row, not in the shared base, because the day dungeon has no such column.
    type.Field("map_index", &XML_GameData_gold_dungeonData::map_index);
    type.Field("power", &XML_GameData_gold_dungeonData::power);
    type.Field("reward_default_gold", &XML_GameData_gold_dungeonData::reward_default_gold);
    type.Field("reward_clear_gold", &XML_GameData_gold_dungeonData::reward_clear_gold);
    // If the XML leaves this out, it stays 0.
    type.Field("bonus_clear_time", &XML_GameData_gold_dungeonData::bonus_clear_time);
    type.Field("bonus_clear_gold", &XML_GameData_gold_dungeonData::bonus_clear_gold);
}

void XML_GameData_exp_dungeonData::Describe(Type<XML_GameData_exp_dungeonData>& type) {
    type.Base<XML_GameData_dungeon>();
    type.Field("map_index", &XML_GameData_exp_dungeonData::map_index);
    type.Field("power", &XML_GameData_exp_dungeonData::power);
    // As in other int columns, the binder reads "none" as 0 and throws for a number that does not
    // fit.
    type.Field("monster_exp", &XML_GameData_exp_dungeonData::monster_exp);
    type.Field("max_exp", &XML_GameData_exp_dungeonData::max_exp);
}

void XML_GameData_day_dungeonData::Describe(Type<XML_GameData_day_dungeonData>& type) {
    type.Base<XML_GameData_dungeon>();
    // A number, not a word: "Monday" would be logged and the column left at 0.
    type.Field("day", &XML_GameData_day_dungeonData::day);
    type.Field("revival_cost", &XML_GameData_day_dungeonData::revival_cost);
    type.Field("reward_exp", &XML_GameData_day_dungeonData::reward_exp);
    type.Field("reward_gold", &XML_GameData_day_dungeonData::reward_gold);
    type.Field("power", &XML_GameData_day_dungeonData::power);
    // The last argument is the first number used, so reward_item_index_1 fills element 0 and
    // reward_item_index_2 element 1.
    type.Numbered("reward_item_index_{0}", &XML_GameData_day_dungeonData::reward_item_index, 1);
    // Starts at 1 like the line above, which keeps both arrays in step: number 2 lands in element
    // 1 of each.
    type.Numbered("reward_item_num_{0}", &XML_GameData_day_dungeonData::reward_item_num, 1);
}

// Has no power column, unlike the other rows built on XML_GameData_dungeon, so an attribute of
// that name is passed over.
void XML_GameData_raid_dungeonData::Describe(Type<XML_GameData_raid_dungeonData>& type) {
    type.Base<XML_GameData_dungeon>();
    type.Field("map_index", &XML_GameData_raid_dungeonData::map_index);
    type.Field("trigger_index", &XML_GameData_raid_dungeonData::trigger_index);
    type.Field("max_party_member", &XML_GameData_raid_dungeonData::max_party_member);
    // Both opening columns are plain ints, so a clock time such as "18:30" does not fit them.
    type.Field("open_time", &XML_GameData_raid_dungeonData::open_time);
    type.Field("open_time_continue", &XML_GameData_raid_dungeonData::open_time_continue);
    type.Field("revival_time_default", &XML_GameData_raid_dungeonData::revival_time_default);
    type.Field("revival_time_inc", &XML_GameData_raid_dungeonData::revival_time_inc);
    type.Field("revival_teleport_index", &XML_GameData_raid_dungeonData::revival_teleport_index);
    type.Field("reward_exp", &XML_GameData_raid_dungeonData::reward_exp);
    type.Field("reward_gold", &XML_GameData_raid_dungeonData::reward_gold);
    // Covers numbers 1 to 10; an attribute numbered 11 matches no column and is ignored.
    type.Numbered("reward_item_index_{0}", &XML_GameData_raid_dungeonData::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_raid_dungeonData::reward_item_num, 1);
}

// Also serves the equip, elite and shadow rows, which inherit it and declare none of their own. A
// column added here appears in all three; one meant for a single row needs a Describe in that
// struct, with this one as its Base.
void XML_GameData_reward_dungeon::Describe(Type<XML_GameData_reward_dungeon>& type) {
    type.Base<XML_GameData_dungeon>();
    type.Field("map_index", &XML_GameData_reward_dungeon::map_index);
    type.Field("power", &XML_GameData_reward_dungeon::power);
    type.Numbered("reward_item_index_{0}", &XML_GameData_reward_dungeon::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_reward_dungeon::reward_item_num, 1);
}

// Built on XML_Base directly, so index, Level and limit_play_time have to be listed again, and
// there is no desc or difficulty.
void XML_GameData_infinityTower_dungeonData::Describe(Type<XML_GameData_infinityTower_dungeonData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_infinityTower_dungeonData::index);
    // The 1 belongs to the member's own name here. The XML looks the same as for a numbered array
    // of one, but a second item would need members of its own.
    type.Field("mopup_item_index_1", &XML_GameData_infinityTower_dungeonData::mopup_item_index_1);
    type.Field("mopup_item_num_1", &XML_GameData_infinityTower_dungeonData::mopup_item_num_1);
    type.Field("clear_item_index_1", &XML_GameData_infinityTower_dungeonData::clear_item_index_1);
    type.Field("clear_item_num_1", &XML_GameData_infinityTower_dungeonData::clear_item_num_1);
    type.Field("power", &XML_GameData_infinityTower_dungeonData::power);
    type.Field("Level", &XML_GameData_infinityTower_dungeonData::Level);
    type.Field("limit_play_time", &XML_GameData_infinityTower_dungeonData::limit_play_time);
}

// Differs from the tower row in having no mopup columns and in saying combat_point where that one
// says power; neither name is accepted in place of the other.
void XML_GameData_infinity_honor_dungeonData::Describe(Type<XML_GameData_infinity_honor_dungeonData>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_infinity_honor_dungeonData::index);
    type.Field("clear_item_index_1", &XML_GameData_infinity_honor_dungeonData::clear_item_index_1);
    type.Field("clear_item_num_1", &XML_GameData_infinity_honor_dungeonData::clear_item_num_1);
    type.Field("combat_point", &XML_GameData_infinity_honor_dungeonData::combat_point);
    type.Field("Level", &XML_GameData_infinity_honor_dungeonData::Level);
    type.Field("limit_play_time", &XML_GameData_infinity_honor_dungeonData::limit_play_time);
}

// Repeats index, difficulty and limit_play_time, which it does not inherit, and leaves out desc
// and Level.
void XML_GameData_guild_raid_dungeon_info::Describe(Type<XML_GameData_guild_raid_dungeon_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guild_raid_dungeon_info::index);
    type.Field("map_index", &XML_GameData_guild_raid_dungeon_info::map_index);
    type.Field("difficulty", &XML_GameData_guild_raid_dungeon_info::difficulty);
    type.Field("trigger_index", &XML_GameData_guild_raid_dungeon_info::trigger_index);
    type.Field("limit_play_time", &XML_GameData_guild_raid_dungeon_info::limit_play_time);
    type.Field("open_guild_level", &XML_GameData_guild_raid_dungeon_info::open_guild_level);
    type.Field("max_open_times", &XML_GameData_guild_raid_dungeon_info::max_open_times);
    // Always three columns, numbered 1 to 3, whatever max_open_times holds:
    // cost_guild_diamond_open_3 fills element 2.
    type.Numbered("cost_guild_diamond_open_{0}", &XML_GameData_guild_raid_dungeon_info::cost_guild_diamond_open, 1);
    type.Field("reward_guild_exp", &XML_GameData_guild_raid_dungeon_info::reward_guild_exp);
    type.Field("reward_guild_diamond", &XML_GameData_guild_raid_dungeon_info::reward_guild_diamond);
    type.Field("reward_guild_gold", &XML_GameData_guild_raid_dungeon_info::reward_guild_gold);
    type.Numbered("reward_item_index_{0}", &XML_GameData_guild_raid_dungeon_info::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_guild_raid_dungeon_info::reward_item_num, 1);
    type.Field("background_image", &XML_GameData_guild_raid_dungeon_info::background_image);
}

}  // namespace halcyra::TXGameTable
