// Rows of the game-data table for guilds and castles.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_GameData_guild_level_info : XML_Base {
    int index = 0;
    int level = 0;
    int exp = 0;
    int max_member = 0;

    static void Describe(Type<XML_GameData_guild_level_info>& type);
};

struct XML_GameData_guild_buff_info : XML_Base {
    int index = 0;
    std::string desc;
    std::string ui_desc;
    int buff_slot = 0;
    int buff_index = 0;
    int limit_level = 0;  // guild level
    int buff_level = 0;
    int buff_time = 0;
    std::array<std::string, 3> attr_type{};
    std::array<int, 3> attr_value{};
    int cost_upgrade_diamond = 0;
    int cost_upgrade_gold = 0;
    int buy_guild_point = 0;
    int buy_gold = 0;
    std::string icon_name;

    static void Describe(Type<XML_GameData_guild_buff_info>& type);
};

struct XML_GameData_guild_donation_info : XML_Base {
    int index = 0;
    std::string pay_money_type;  // "payt_gold" or "payt_red_diamond"
    int amount = 0;
    int guild_exp = 0;
    int guild_point = 0;
    int guild_red_diamond = 0;
    int guild_gold = 0;

    static void Describe(Type<XML_GameData_guild_donation_info>& type);
};

// A castle with its weekly windows for bidding, preparing and fighting.
struct XML_GameData_castle_info : XML_Base {
    int index = 0;
    int castle_id = 0;
    int map_index = 0;
    int npc_index = 0;
    int offense_start_x = 0;
    int offense_start_y = 0;
    int defense_start_x = 0;
    int defense_start_y = 0;
    int bid_from_wday = 0;
    int bid_from_hour = 0;
    int bid_from_min = 0;
    int bid_to_wday = 0;
    int bid_to_hour = 0;
    int bid_to_min = 0;
    int war_ready_from_wday = 0;
    int war_ready_from_hour = 0;
    int war_ready_from_min = 0;
    int war_ready_to_wday = 0;
    int war_ready_to_hour = 0;
    int war_ready_to_min = 0;
    int war_from_wday = 0;
    int war_from_hour = 0;
    int war_from_min = 0;
    int war_to_wday = 0;
    int war_to_hour = 0;
    int war_to_min = 0;
    std::array<int, 2> reward_item_index{};
    std::array<int, 2> reward_item_num{};
    int reward_buff_index = 0;
    int reward_buff_level = 0;
    std::array<int, 2> lose_reward_item_index{};
    std::array<int, 2> lose_reward_item_num{};

    static void Describe(Type<XML_GameData_castle_info>& type);
};

struct XML_GameData_castle_object_info : XML_Base {
    int index = 0;
    int castle_id = 0;
    std::string castle_object_id;
    int map_index = 0;
    int npc_index = 0;
    int pos_x = 0;
    int pos_y = 0;
    int dir = 0;
    int dead_respawn_time = 0;
    int obj_type = 0;

    static void Describe(Type<XML_GameData_castle_object_info>& type);
};

}  // namespace halcyra::TXGameTable
