// Rows of the game-data table for dungeons, towers and raids.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// The columns that every dungeon with difficulties has.
struct XML_GameData_dungeon : XML_Base {
    // The zeros here and in the rows below are what remains when the XML omits a column or leaves
    // it blank, so a missing value and a written 0 look the same afterwards.
    int index = 0;
    std::string desc;
    int difficulty = 0;
    int limit_play_time = 0;  // seconds
    int Level = 0;            // lowest character level

    // A new member has to be listed in Describe as well, or the binder never fills it.
    static void Describe(Type<XML_GameData_dungeon>& type);
};

struct XML_GameData_gold_dungeonData : XML_GameData_dungeon {
    int map_index = 0;
    int power = 0;  // recommended combat point
    int reward_default_gold = 0;
    int reward_clear_gold = 0;
    int bonus_clear_time = 0;  // seconds within which a clear earns the bonus
    int bonus_clear_gold = 0;

    static void Describe(Type<XML_GameData_gold_dungeonData>& type);
};

struct XML_GameData_exp_dungeonData : XML_GameData_dungeon {
    int map_index = 0;
    // Declared separately in each row that has it, so code working on the shared base cannot reach
    // it.
    int power = 0;
    int monster_exp = 0;
    int max_exp = 0;

    static void Describe(Type<XML_GameData_exp_dungeonData>& type);
};

// The only row built on XML_GameData_dungeon that has no map_index.
struct XML_GameData_day_dungeonData : XML_GameData_dungeon {
    int day = 0;
    int revival_cost = 0;
    int reward_exp = 0;
    int reward_gold = 0;
    int power = 0;
    // The braces matter: without them the elements of a std::array of int would start with
    // undefined values. Element 0 holds the column numbered 1.
    std::array<int, 2> reward_item_index{};
    std::array<int, 2> reward_item_num{};

    static void Describe(Type<XML_GameData_day_dungeonData>& type);
};

struct XML_GameData_raid_dungeonData : XML_GameData_dungeon {
    int map_index = 0;
    int trigger_index = 0;
    int max_party_member = 0;
    int open_time = 0;
    int open_time_continue = 0;
    int revival_time_default = 0;
    int revival_time_inc = 0;
    int revival_teleport_index = 0;
    int reward_exp = 0;
    int reward_gold = 0;
    // Index and count are matched by position, so both arrays need the same length.
    std::array<int, 10> reward_item_index{};
    std::array<int, 10> reward_item_num{};

    static void Describe(Type<XML_GameData_raid_dungeonData>& type);
};

// The shape that the equipment, elite and shadow dungeons share.
struct XML_GameData_reward_dungeon : XML_GameData_dungeon {
    int map_index = 0;
    int power = 0;
    // The length decides how many numbered columns exist: 12 here would add numbers 11 and 12 to
    // the equip, elite and shadow rows at once.
    std::array<int, 10> reward_item_index{};
    std::array<int, 10> reward_item_num{};

    static void Describe(Type<XML_GameData_reward_dungeon>& type);
};

// Empty, yet a type of its own, as are the two below: the three cannot be mixed up in typed lists
// although their columns are equal.
struct XML_GameData_equip_dungeonData : XML_GameData_reward_dungeon {};

struct XML_GameData_elite_dungeonData : XML_GameData_reward_dungeon {};

struct XML_GameData_shadow_dungeonData : XML_GameData_reward_dungeon {};

// Not an XML_GameData_dungeon, so code that takes one by reference does not accept this row,
// despite the columns they have in common.
struct XML_GameData_infinityTower_dungeonData : XML_Base {
    int index = 0;  // floor
    // One item and its count as plain ints, so there is no array to loop over as in the reward
    // rows.
    int mopup_item_index_1 = 0;
    int mopup_item_num_1 = 0;
    int clear_item_index_1 = 0;
    int clear_item_num_1 = 0;
    int power = 0;
    int Level = 0;
    int limit_play_time = 0;

    static void Describe(Type<XML_GameData_infinityTower_dungeonData>& type);
};

// Shares no parent with the tower row but XML_Base, so common handling has to name each type.
struct XML_GameData_infinity_honor_dungeonData : XML_Base {
    int index = 0;  // floor
    int clear_item_index_1 = 0;
    int clear_item_num_1 = 0;
    int combat_point = 0;
    int Level = 0;
    int limit_play_time = 0;

    static void Describe(Type<XML_GameData_infinity_honor_dungeonData>& type);
};

struct XML_GameData_guild_raid_dungeon_info : XML_Base {
    int index = 0;
    int map_index = 0;
    int difficulty = 0;
    int trigger_index = 0;
    int limit_play_time = 0;
    int open_guild_level = 0;
    int max_open_times = 0;
    // Counted from 0 here and from 1 in the XML: element 0 is cost_guild_diamond_open_1.
    std::array<int, 3> cost_guild_diamond_open{};
    int reward_guild_exp = 0;
    int reward_guild_diamond = 0;
    int reward_guild_gold = 0;
    std::array<int, 10> reward_item_index{};
    std::array<int, 10> reward_item_num{};
    std::string background_image;

    static void Describe(Type<XML_GameData_guild_raid_dungeon_info>& type);
};

}  // namespace halcyra::TXGameTable
