// Rows of the game-data table for constants, levels, teleports and the rules of items.
#pragma once

#include "data/tables/class_words.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_GameData_map_teleport : XML_Base {
    int index = 0;
    int map = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    int dir = 0;  // degrees
    float cameraX = 0;
    float cameraY = 0;

    static void Describe(Type<XML_GameData_map_teleport>& type);
};

struct XML_GameData_general_const_value : XML_Base {
    std::string const_type;
    std::array<int, 20> value{};
    int exp_dec = 0;
    int gold_cost_by_exp_recovery = 0;
    int dia_cost_by_exp_recovery = 0;

    // The column "value_<number>"; numbers start at 1.
    int Value(int number) const { return value.at(number - 1); }

    static void Describe(Type<XML_GameData_general_const_value>& type);
};

struct XML_GameData_level_exp : XML_Base {
    int skill_point = 0;
    int level = 0;
    int value = 0;  // experience that fills this level's bar
    int exp_dec = 0;
    int gold_cost_by_exp_recovery = 0;
    int dia_cost_by_exp_recovery = 0;

    static void Describe(Type<XML_GameData_level_exp>& type);
};

struct XML_GameData_item_grade_infoData : XML_Base {
    int index = 0;
    int grade = 0;
    std::string item_main_type;
    int enchant_max_level = 0;
    int item_exp_per_level = 0;
    int levelup_max_level = 0;
    int gradeup_cost_gold = 0;
    int gradeup_cost_gradeup_stone = 0;
    int compound_cost_gold = 0;
    int compound_prob = 0;  // 1/10000
    int sub_option_change_all_cost_diamond = 0;
    int sub_option_change_select_cost_diamond = 0;

    static void Describe(Type<XML_GameData_item_grade_infoData>& type);
};

struct XML_GameData_item_enchant_infoData : XML_Base {
    int index = 0;
    std::string desc;
    int cost_scroll = 0;
    int cost_scroll_ancient = 0;
    int cost_maphr = 0;  // stones that protect the item
    int cost_gold = 0;
    int enchant_prob = 0;  // 1/10000 of a percent
    int ancient_enchant_prob = 0;
    int enchant_level = 0;
    std::array<std::string, 7> effectpath{};  // weapon glows, by class and hand
    int main_attr_up_per_by_weapon = 0;
    int main_attr_up_per_by_armor = 0;
    int main_attr_up_per_by_accessory = 0;
    int cost_scroll_release_vested = 0;
    int cost_gold_release_vested = 0;
    int cost_scroll_inheritance = 0;
    int cost_gold_inheritance = 0;

    static void Describe(Type<XML_GameData_item_enchant_infoData>& type);
};

struct XML_GameData_levelup_infoData : XML_Base {
    int index = 0;
    int level = 0;
    int main_attr_up_per_by_weapon = 0;
    int main_attr_up_per_by_armor = 0;
    int main_attr_up_per_by_accessory = 0;

    static void Describe(Type<XML_GameData_levelup_infoData>& type);
};

// The range of one item option; the prefixes c, b, a, s, r and sr stand for the grades 1 to 6.
struct XML_GameData_item_sub_attr_infoData : XML_Base {
    std::string slot_type;
    std::string attr;
    E_CLASS _class{};
    int c_min = 0;
    int c_max = 0;
    int b_min = 0;
    int b_max = 0;
    int a_min = 0;
    int a_max = 0;
    int s_min = 0;
    int s_max = 0;
    int r_min = 0;
    int r_max = 0;
    int sr_min = 0;
    int sr_max = 0;
    std::string S_Text;

    // The bounds for an item grade; 0 for a grade outside 1 to 6.
    int Min(int grade) const;
    int Max(int grade) const;

    static void Describe(Type<XML_GameData_item_sub_attr_infoData>& type);
};

struct XML_GameData_CombatRateData : XML_Base {
    int index = 0;
    std::string attr;
    int combat_point = 0;

    static void Describe(Type<XML_GameData_CombatRateData>& type);
};

struct XML_GameData_item_decomposition_info : XML_Base {
    int index = 0;
    int item_grade = 0;
    int item_level = 0;
    int item_index = 0;
    std::array<int, 41> enchant{};  // the yield by enchant level, from 0

    static void Describe(Type<XML_GameData_item_decomposition_info>& type);
};

struct XML_GameData_server_info : XML_Base {
    int index = 0;
    int lobbyServer_PORT = 0;
    std::string lobbyServer_IP;

    static void Describe(Type<XML_GameData_server_info>& type);
};

struct XML_GameData_etc_count_info : XML_Base {
    int index = 0;
    int reset_cycle_type = 0;
    int max_count = 0;
    int cool_time = 0;
    int reset_value = 0;
    int value_1 = 0;
    int value_2 = 0;
    int value_3 = 0;
    int client_update = 0;

    static void Describe(Type<XML_GameData_etc_count_info>& type);
};

}  // namespace halcyra::TXGameTable
