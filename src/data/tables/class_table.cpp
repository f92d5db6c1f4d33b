/*
 * Works out a class's stats, speeds and critical coefficient, at a given level where one applies,
 * from its base row and the row of that level. Complete has to run after the rows are loaded and
 * before any lookup, because the getters all go through the indexes it builds: classList finds the
 * class, and that row's levelList finds the level. The column list in XML_ClassStats::Describe
 * also drives the arithmetic, since Add walks it to sum two sets of stats. An unknown class or
 * level raises no error but gives a fallback value that differs from getter to getter.
 */
#include "data/tables/class_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {
namespace {

// Rates are whole ten-thousandths, so 12500 becomes 1.25.
constexpr float kRateUnit = 0.0001f;
// Run speeds are whole tenths, so 55 becomes 5.5.
constexpr float kSpeedUnit = 0.1f;

}  // namespace

// Every column registered here must be an int field, because Add treats each one that is not
// internal as an int. A column of another type would be added up as raw memory.
void XML_ClassStats::Describe(Type<XML_ClassStats>& type) {
    type.Base<XML_Base>();
    type.Field("move_speed", &XML_ClassStats::move_speed);
    type.Field("attack_speed", &XML_ClassStats::attack_speed);
    type.Field("physical_dmg", &XML_ClassStats::physical_dmg);
    type.Field("physical_dmg_per", &XML_ClassStats::physical_dmg_per);
    type.Field("magic_dmg", &XML_ClassStats::magic_dmg);
    type.Field("magic_dmg_per", &XML_ClassStats::magic_dmg_per);
    type.Field("dmg_all_per", &XML_ClassStats::dmg_all_per);
    type.Field("dmg_all_reduced_per", &XML_ClassStats::dmg_all_reduced_per);
    type.Field("dmg_disregard", &XML_ClassStats::dmg_disregard);
    type.Field("dmg_fixed_decrease", &XML_ClassStats::dmg_fixed_decrease);
    type.Field("physical_ac", &XML_ClassStats::physical_ac);
    type.Field("physical_ac_per", &XML_ClassStats::physical_ac_per);
    type.Field("magic_ac", &XML_ClassStats::magic_ac);
    type.Field("magic_ac_per", &XML_ClassStats::magic_ac_per);
    type.Field("max_hp", &XML_ClassStats::max_hp);
    type.Field("max_mp", &XML_ClassStats::max_mp);
    type.Field("max_hp_per", &XML_ClassStats::max_hp_per);
    type.Field("hp_absorb", &XML_ClassStats::hp_absorb);
    type.Field("max_mp_per", &XML_ClassStats::max_mp_per);
    type.Field("mp_reduced_per", &XML_ClassStats::mp_reduced_per);
    type.Field("critical_prob", &XML_ClassStats::critical_prob);
    type.Field("critical_prob_per", &XML_ClassStats::critical_prob_per);
    type.Field("critical_prob_resist", &XML_ClassStats::critical_prob_resist);
    type.Field("critical_prob_resist_per", &XML_ClassStats::critical_prob_resist_per);
    type.Field("critical_dmg", &XML_ClassStats::critical_dmg);
    type.Field("critical_dmg_resist", &XML_ClassStats::critical_dmg_resist);
    type.Field("penetrate", &XML_ClassStats::penetrate);
    type.Field("resilience", &XML_ClassStats::resilience);
    type.Field("accuracy", &XML_ClassStats::accuracy);
    type.Field("accuracy_per", &XML_ClassStats::accuracy_per);
    type.Field("dodge", &XML_ClassStats::dodge);
    type.Field("dodge_per", &XML_ClassStats::dodge_per);
    type.Field("recovery_hp", &XML_ClassStats::recovery_hp);
    type.Field("recovery_mp", &XML_ClassStats::recovery_mp);
    type.Field("stun_resist", &XML_ClassStats::stun_resist);
    type.Field("slow_resist", &XML_ClassStats::slow_resist);
    type.Field("gold_inc", &XML_ClassStats::gold_inc);
    type.Field("exp_inc", &XML_ClassStats::exp_inc);
    type.Field("skill_cooltime_dec", &XML_ClassStats::skill_cooltime_dec);
}

void XML_ClassData_level_Data::Describe(Type<XML_ClassData_level_Data>& type) {
    // With XML_ClassStats as the base, a level row carries the same stat columns as its class,
    // which is what lets Add combine the two.
    type.Base<XML_ClassStats>();
    type.Field("level", &XML_ClassData_level_Data::level);
}

void XML_ClassData_level::Describe(Type<XML_ClassData_level>& type) {
    type.Base<XML_Base>();
    type.Field("data", &XML_ClassData_level::data);
}

void XML_ClassData::Describe(Type<XML_ClassData>& type) {
    // levelList is left out of the columns on purpose of use: it is derived from level_up_inc by
    // Complete and never stored.
    type.Base<XML_ClassStats>();
    type.Field("pc_class", &XML_ClassData::pc_class);
    type.Field("damage_critical_coefficient", &XML_ClassData::damage_critical_coefficient);
    type.Field("get_Rage", &XML_ClassData::get_Rage);
    type.Field("damage_aggro_coefficient", &XML_ClassData::damage_aggro_coefficient);
    type.Field("move_speed_base_run", &XML_ClassData::move_speed_base_run);
    type.Field("_class", &XML_ClassData::_class);
    type.Field("level_up_inc", &XML_ClassData::level_up_inc);
}

void XML_ClassDataTable::Describe(Type<XML_ClassDataTable>& type) {
    type.Base<XML_Base>();
    type.Field("classdata", &XML_ClassDataTable::classdata);
}

// Walks the fields of XML_ClassStats alone, even when both sides are class or level rows, so
// level, pc_class or move_speed_base_run are never summed. A new stat column takes part as soon as
// Describe registers it.
void XML_ClassStats::Add(const XML_ClassStats& other) {
    for (const FieldInfo& stat : TypeOf<XML_ClassStats>().Fields()) {
        if (!stat.internal) *static_cast<int*>(stat.In(this)) += *static_cast<const int*>(stat.In(&other));
    }
}

// classList is keyed by the number behind _class, not by pc_class: classType 0 is exiless and 3 is
// gunner. Rows added after this call are not in the indexes.
void XML_ClassDataTable::Complete() {
    classList.Build(classdata, &XML_ClassData::_class);
    for (XML_ClassData& row : classdata) {
        // The level rows lie one wrapper deeper, in the data list of level_up_inc, and HeldRows
        // reaches through it.
        row.levelList.Build(HeldRows(row.level_up_inc, &XML_ClassData_level::data), &XML_ClassData_level_Data::level);
    }
}

// Empty when either the class or the level is missing; the level index is only touched once the
// class is found.
Row<XML_ClassData_level_Data> XML_ClassDataTable::getClassLevelInfo(int classType, int level) const {
    const auto row = classList.Find(classType);
    return row ? row->levelList.Find(level) : nullptr;
}

// Starts from zeros and adds the base row, then the level row: a base max_hp of 500 and a level
// row with 120 give 620. Only the one level row is added, so it has to hold the whole difference
// from the base, not the step from the level before. Fields outside the shared stats, such as
// _class and pc_class, keep their defaults in the result.
XML_ClassData XML_ClassDataTable::getStatus(int classType, int level) const {
    XML_ClassData status;
    if (const auto increments = getClassLevelInfo(classType, level)) {
        // Needs no test of its own, because increments can only be found through an existing class
        // row.
        const auto row = classList.Find(classType);
        // Copied by hand because it is not one of the columns that Add sums.
        status.move_speed_base_run = row->move_speed_base_run;
        status.Add(*row);
        status.Add(*increments);
    }
    return status;
}

// An unknown class gives 1, the unchanged rate.
float XML_ClassDataTable::getAttackSpeed_Base(int classType) const {
    const auto row = classList.Find(classType);
    return row ? static_cast<float>(row->attack_speed) * kRateUnit : 1;
}

// Sums the stored rates before scaling: 10000 with a level bonus of 500 gives 1.05. A known class
// without that level keeps its base rate, while an unknown class gives 0.
float XML_ClassDataTable::getAttackSpeed(int classType, int level) const {
    const auto row = classList.Find(classType);
    if (!row) return 0;
    const auto increments = row->levelList.Find(level);
    return static_cast<float>(row->attack_speed + (increments ? increments->attack_speed : 0)) * kRateUnit;
}

float XML_ClassDataTable::getMoveSpeed_Base(int classType) const {
    const auto row = classList.Find(classType);
    return row ? static_cast<float>(row->move_speed_base_run) * kSpeedUnit : 0;
}

// Scales the run speed by the summed rates: a base of 5.5 with rates of 10000 and 1000 gives 5.5 *
// 1.1 = 6.05. Without a level row the run speed comes back unscaled, so the class's own move_speed
// rate is left out as well; for an unknown class that is 0.
float XML_ClassDataTable::getMoveSpeed(int classType, int level) const {
    const float base = getMoveSpeed_Base(classType);
    const auto increments = getClassLevelInfo(classType, level);
    if (!increments) return base;
    const float rate =
        static_cast<float>(classList.Find(classType)->move_speed) + static_cast<float>(increments->move_speed);
    return base * (rate * kRateUnit);
}

// The column is handed over as a plain number, not scaled by kRateUnit.
float XML_ClassDataTable::getCriticalCoefficient(int classType) const {
    const auto row = classList.Find(classType);
    return row ? static_cast<float>(row->damage_critical_coefficient) : 0;
}

}  // namespace halcyra::TXGameTable
