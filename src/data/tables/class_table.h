// The class table: each character class's base stats and what every level adds to them.
#pragma once

#include "data/tables/class_words.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// The stat columns that a class row and its level rows share. Rates are in 1/10000.
struct XML_ClassStats : XML_Base {
    int move_speed = 0;
    int attack_speed = 0;
    int physical_dmg = 0;
    int physical_dmg_per = 0;
    int magic_dmg = 0;
    int magic_dmg_per = 0;
    int dmg_all_per = 0;
    int dmg_all_reduced_per = 0;
    int dmg_disregard = 0;
    int dmg_fixed_decrease = 0;
    int physical_ac = 0;
    int physical_ac_per = 0;
    int magic_ac = 0;
    int magic_ac_per = 0;
    int max_hp = 0;
    int max_mp = 0;
    int max_hp_per = 0;
    int hp_absorb = 0;
    int max_mp_per = 0;
    int mp_reduced_per = 0;
    int critical_prob = 0;
    int critical_prob_per = 0;
    int critical_prob_resist = 0;
    int critical_prob_resist_per = 0;
    int critical_dmg = 0;
    int critical_dmg_resist = 0;
    int penetrate = 0;
    int resilience = 0;
    int accuracy = 0;
    int accuracy_per = 0;
    int dodge = 0;
    int dodge_per = 0;
    int recovery_hp = 0;
    int recovery_mp = 0;
    int stun_resist = 0;
    int slow_resist = 0;
    int gold_inc = 0;
    int exp_inc = 0;
    int skill_cooltime_dec = 0;

    // Adds each of the other's stats to this one's.
    void Add(const XML_ClassStats& other);

    static void Describe(Type<XML_ClassStats>& type);
};

// What a level adds to the class's base stats.
struct XML_ClassData_level_Data : XML_ClassStats {
    int level = 0;

    static void Describe(Type<XML_ClassData_level_Data>& type);
};

struct XML_ClassData_level : XML_Base {
    std::vector<XML_ClassData_level_Data> data;

    static void Describe(Type<XML_ClassData_level>& type);
};

struct XML_ClassData : XML_ClassStats {
    int pc_class = 0;
    int damage_critical_coefficient = 0;
    int get_Rage = 0;
    int damage_aggro_coefficient = 0;
    int move_speed_base_run = 0;  // tenths of a world unit a second
    E_CLASS _class{};
    std::vector<XML_ClassData_level> level_up_inc;

    // Built by Complete.
    RowIndex<int, XML_ClassData_level_Data> levelList;

    static void Describe(Type<XML_ClassData>& type);
};

struct XML_ClassDataTable : XML_Base {
    std::vector<XML_ClassData> classdata;

    // Built by Complete.
    RowIndex<int, XML_ClassData> classList;

    Row<XML_ClassData_level_Data> getClassLevelInfo(int classType, int level) const;
    // The class's stats at a level; all 0 when the class or the level is unknown.
    XML_ClassData getStatus(int classType, int level) const;
    float getAttackSpeed_Base(int classType) const;
    float getAttackSpeed(int classType, int level) const;
    float getMoveSpeed_Base(int classType) const;
    float getMoveSpeed(int classType, int level) const;
    float getCriticalCoefficient(int classType) const;

    void Complete() override;

    static void Describe(Type<XML_ClassDataTable>& type);
};

}  // namespace halcyra::TXGameTable
