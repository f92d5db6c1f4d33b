// The achievement table: achievements, periodic missions, hunting quests and event goals.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// What an achievement counts.
enum class ACHIEVEMENT_TYPE {
    NPC_KILL = 0,
    NPC_ALL_KILL = 1,
    PVP_ENTER = 6,
    PVP_WIN = 7,
    PVP_LOSE = 8,
    DUNGEON_ENTER = 11,
    DUNGEON_GOLD_CLEAR = 12,
    DUNGEON_EXP_CLEAR = 13,
    DUNGEON_DAY_CLEAR = 14,
    DUNGEON_EQUIP_CLEAR = 15,
    INFINITYTOWER_CLEAR = 16,
    HONORTOWER_CLEAR = 17,
    DUNGEON_SHADOW_CLEAR = 18,
    DUNGEON_ELITE_CLEAR = 19,
    DUNGEON_ALL_CLEAR = 20,
    CH_LEVEL = 21,
    CH_BATTLEPOWER = 22,
    CH_SKILL_LEVELUP = 23,
    GUARDIAN = 24,
    MISSION_CLEAR = 25,
    ACHIEVEMENT_GRADEUP = 26,
    QUEST_MAIN = 27,
    PVP_KILL_COUNT = 28,
    ITEM_INSERT_GRADE = 31,
    ITEM_BLACKSMITH = 32,
    ITEM_ENCAHNT = 33,
    ITEM_CRAFT = 34,
    FRIENDSHIPPOINT = 36,
    FRIEND_INSERT = 37,
    PARTY = 38,
    ITEM_USING = 41,
    ITEM_INSERT = 42,
    ITEM_TYPE_USING = 43,
    ITEM_TYPE_INSERT = 44,
    MONEY_MINUS = 45,
    MONEY_PLUS = 46,
    TRADE_TAX_SALE = 47,
};

struct XML_Achievement_Step_info : XML_Base {
    int step = 0;  // from 1
    int complete_count = 0;
    int complete_exp = 0;
    std::string name;
    std::string desc;
    int need_index = 0;  // the counted monster, item or map
    std::array<int, 3> reward_item_index{};
    std::array<int, 3> reward_item_num{};
    int level = 0;
    int map = 0;

    static void Describe(Type<XML_Achievement_Step_info>& type);
};

struct XML_Achievement_Step : XML_Base {
    std::vector<XML_Achievement_Step_info> step;

    static void Describe(Type<XML_Achievement_Step>& type);
};

struct XML_Achievement : XML_Base {
    int index = 0;
    std::string main_type;
    uint8_t maintype = 0;  // derived from main_type: 1 main, 2 daily, 3 weekly, 4 monthly
    std::string category_type;
    uint8_t money_type = 0;
    int achievement_type = 0;  // an ACHIEVEMENT_TYPE
    int max_step = 0;
    uint8_t non_active = 0;  // 1 withdraws the row when the table loads
    uint8_t hunt = 0;        // 0, or one of the kinds below
    uint8_t level_type = 0;  // level band of a hunting quest
    std::vector<XML_Achievement_Step> achievement_step_info;

    static constexpr int kHuntingQuest = 1;
    static constexpr int kEvent = 2;

    const std::vector<XML_Achievement_Step_info>& Steps() const {
        return HeldRows(achievement_step_info, &XML_Achievement_Step::step);
    }
    Row<XML_Achievement_Step_info> FindStep(int step) const {
        return FindRow(Steps(), &XML_Achievement_Step_info::step, step);
    }

    static void Describe(Type<XML_Achievement>& type);
};

struct XML_Achievement_Table : XML_Base {
    std::vector<XML_Achievement> achievement;

    // Built by Complete.
    int DailyMaxCount = 0;
    int WeeklyMaxCount = 0;
    int MonthlyMaxCount = 0;
    std::vector<Row<XML_Achievement>> huntQuest;           // by index
    std::vector<Row<XML_Achievement>> christmasEventList;  // last row first
    RowIndex<int, XML_Achievement> mapAchievement;

    Row<XML_Achievement> Find(int index) const { return mapAchievement.Find(index); }
    void Complete() override;

    static void Describe(Type<XML_Achievement_Table>& type);
};

}  // namespace halcyra::TXGameTable
