// Rows of the game-data table for guardians, arena tiers, guides, achievement grades, attendance and runes.
#pragma once

#include "data/tables/xml_base.h"
#include "net/protocol/session_codes.h"

namespace halcyra::TXGameTable {

struct XML_GameData_guardian_grade_infoData : XML_Base {
    int index = 0;
    int grade = 0;
    int guardian_max_level = 0;
    int guardian_gradeup_cost_gold = 0;
    int guardian_gradeup_cost_guardian_piece = 0;

    static void Describe(Type<XML_GameData_guardian_grade_infoData>& type);
};

// main_attr_up_per counts ten-thousandths, so a value of 250 is 2.5 percent, and a base stat of
// 400 gains 10.
struct XML_GameData_guardian_levelup_infoData : XML_Base {
    int index = 0;
    int grade = 0;
    int level = 0;
    int exp = 0;
    int main_attr_up_per = 0;  // 1/10000 of the base stats

    static void Describe(Type<XML_GameData_guardian_levelup_infoData>& type);
};

// Three of the members are filled from the table, while optionindexList is derived from attr_type
// afterwards and stays empty until XML_GameData_Table::Complete has run.
struct XML_GameData_guardian_collection_infoData : XML_Base {
    int index = 0;
    int grade = 0;
    std::string desc;
    std::array<int, 10> guardian_index{};
    // Keys must be packed to the front. Resolving stops at the first empty one, so a key behind a
    // gap gets no attribute code.
    std::array<std::string, 3> attr_type{};
    std::array<int, 3> attr_value{};

    // Built by Complete.
    std::vector<int> optionindexList;  // attribute codes of the leading bonuses

    static void Describe(Type<XML_GameData_guardian_collection_infoData>& type);
};

struct XML_GameData_pvpv_tier_infoData : XML_Base {
    int index = 0;
    std::string desc;
    int tier = 0;
    int rank = 0;
    int rank_per = 0;
    std::array<int, 3> reward_item_index{};
    std::array<int, 3> reward_item_num{};

    static void Describe(Type<XML_GameData_pvpv_tier_infoData>& type);
};

struct XML_GameData_System_Guide_Data : XML_Base {
    int index = 0;
    std::string name;
    uint8_t restart = 0;  // 1 and 2 select the two ways of repeating
    int need_index = 0;
    std::array<int, 5> reward_item_index{};
    std::array<int, 5> reward_item_num{};
    // Complete compares this with EVENT_OPEN, and a guide that matches is also listed in the
    // table's eventDataList.
    RZ_Network::EVENT_CODE event_code{};
    int need_level = 0;

    static void Describe(Type<XML_GameData_System_Guide_Data>& type);
};

struct XML_GameData_achievement_levelup_info : XML_Base {
    int index = 0;
    std::string desc;
    int level = 0;
    int exp = 0;
    std::array<std::string, 8> attr_type{};
    std::array<int, 8> attr_value{};

    static void Describe(Type<XML_GameData_achievement_levelup_info>& type);
};

// The shape that the three attendance rewards share.
struct XML_GameData_attendance : XML_Base {
    int index = 0;  // the day of the cycle, or the reward's number
    std::array<int, 2> reward_item_index{};
    std::array<int, 2> reward_item_num{};

    // The weekly and monthly rows inherit this one description, so a column added here reaches
    // both of them.
    static void Describe(Type<XML_GameData_attendance>& type);
};

// Adds no fields. The separate type keeps weekly and monthly rows apart, so a list of one can't be
// passed where the other is expected.
struct XML_GameData_attendance_week_info : XML_GameData_attendance {};

struct XML_GameData_attendance_month_info : XML_GameData_attendance {};

struct XML_GameData_attendance_keep_connection_info : XML_GameData_attendance {
    int time = 0;  // minutes connected

    // Needed because of the extra time field. It hides the inherited Describe, which knows nothing
    // of that column.
    static void Describe(Type<XML_GameData_attendance_keep_connection_info>& type);
};

// The attribute keys stay text in this row. Complete prepares codes for guardian collections only,
// so a reader of runes has to translate attr_type itself.
struct XML_GameData_rune_info : XML_Base {
    int index = 0;
    int rune_index = 0;
    int rune_level = 0;
    int rune_type = 0;
    std::string name;
    std::string desc;
    int item_index_for_levelup = 0;
    int item_num_for_levelup = 0;
    int gold_for_levelup = 0;
    // The unit differs from compound_prob on the item grades, which counts in 1/10000: 35 here is
    // the same chance as 3500 there.
    int prob_for_levelup = 0;  // percent
    std::array<std::string, 8> attr_type{};
    std::array<int, 8> attr_value{};

    static void Describe(Type<XML_GameData_rune_info>& type);
};

// Holds the same eight bonus slots as a rune level. Slots that nothing fills keep an empty key and
// the value 0.
struct XML_GameData_rune_typeinfo : XML_Base {
    int index = 0;
    int rune_type = 0;
    int rune_type_level = 0;
    std::string desc;
    std::array<std::string, 8> attr_type{};
    std::array<int, 8> attr_value{};

    static void Describe(Type<XML_GameData_rune_typeinfo>& type);
};

}  // namespace halcyra::TXGameTable
