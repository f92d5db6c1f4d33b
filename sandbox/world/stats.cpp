/*
 * Gathers a fighter's numbers from table rows and other sets, by attribute code, and works the
 * percentage rates into them. The sums stay raw while they are being added up; Totals then gives a
 * raised copy, so it belongs after the last Add.
 */
#include "sandbox/world/stats.h"

#include "base/describe.h"
#include "data/tables/class_table.h"
#include "data/tables/npc_table.h"

namespace halcyra::sandbox {
namespace {

// A stat's column is named like its attribute: "max_hp" is A_MAX_HP.
template <class T>
Stats FromColumns(const T& row) {
    Stats stats;
    for (const FieldInfo& column : TypeOf<T>().Fields()) {
        if (const int* value = FieldValue<int>(row, column.name)) stats.Add("a_" + column.name, *value);
    }
    return stats;
}

}  // namespace

int Share(int value, int rate) {
    // The product is taken in 64 bits: 300000 at a rate of 12000 passes the range of int before
    // the division brings it back to 360000.
    return static_cast<int>(int64_t{value} * rate / kWhole);
}

Stats Stats::Of(const XML_ClassStats& row) {
    return FromColumns(row);
}

Stats Stats::Of(const XML_Npc& row) {
    Stats stats = FromColumns(row);
    stats.Add(A_MOVE_SPEED, kWhole);
    stats.Add(A_ATTACK_SPEED, kWhole);
    return stats;
}

void Stats::Add(int code, int value) {
    if (code > A_NONE && code < A_ATTR_MAX) values_[code] += value;
}

void Stats::Add(std::string_view key, int value) {
    // An unknown key becomes A_NONE, which the overload by code drops. That lets FromColumns offer
    // every int column, including those that are no attribute.
    if (value != 0) Add(ParseEnum<ATTRIBUTE_TYPE>(key).value_or(A_NONE), value);
}

void Stats::Add(const Stats& other) {
    for (int code = 0; code < A_ATTR_MAX; ++code) Add(code, other[code]);
}

Stats Stats::Totals() const {
    Stats totals = *this;
    auto& values = totals.values_;
    // With 100 attack, 20 shared attack, and rates of 1000 and 500, the rate becomes 1500 and the
    // stat Share(120, 11500) = 138. A_NONE never holds a value, so passing it means no shared
    // part. Raising a result again would apply the rates twice.
    const auto raise = [&](int stat, int rate, int sharedFlat, int sharedRate) {
        values[rate] += values[sharedRate];
        values[stat] = Share(values[stat] + values[sharedFlat], kWhole + values[rate]);
    };
    raise(A_PHYSICAL_DMG, A_PHYSICAL_DMG_PER, A_DMG, A_DMG_PER);
    raise(A_MAGIC_DMG, A_MAGIC_DMG_PER, A_DMG, A_DMG_PER);
    raise(A_PHYSICAL_AC, A_PHYSICAL_AC_PER, A_AC, A_AC_PER);
    raise(A_MAGIC_AC, A_MAGIC_AC_PER, A_AC, A_AC_PER);
    raise(A_MAX_HP, A_MAX_HP_PER, A_NONE, A_NONE);
    raise(A_MAX_MP, A_MAX_MP_PER, A_NONE, A_NONE);
    return totals;
}

}  // namespace halcyra::sandbox
