/*
 * Turns stats into a single strength number by multiplying each value by a weight from the game
 * data table and adding up the products. A stat's code, or its key by way of its code, leads to a
 * position in a fixed list, and that position picks the weight row. Characters are rated from
 * their current status, and items from main stats with enchant and level bonuses plus options.
 * Both of these sums are divided by ten, while a guardian's sum is returned whole.
 */
#include "data/util/battle_points.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/item_rules.h"
#include "world/object_manager.h"

namespace halcyra::CommonUtil {
namespace {

// In the order of the table's rows.
constexpr int kWeightedStats[] = {
    A_PHYSICAL_DMG,
    A_MAGIC_DMG,
    A_PHYSICAL_AC,
    A_MAGIC_AC,
    A_MAX_HP,
    A_MAX_MP,
    A_ATTACK_SPEED,
    A_MOVE_SPEED,
    A_CRITICAL_PROB,
    A_CRITICAL_PROB_RESIST,
    A_CRITICAL_DMG,
    A_CRITICAL_DMG_RESIST,
    A_DMG_ALL_PER,
    A_DMG_ALL_REDUCED_PER,
    A_ACCURACY,
    A_DODGE,
    A_GOLD_INC,
    A_EXP_INC,
    A_SKILL_COOLTIME_DEC,
    A_RECOVERY_HP,
    A_RECOVERY_MP,
    A_HP_ABSORB,
    A_MP_ABSORB,
    A_PVP_DMG_INC,
    A_PVP_DMG_DEC,
};

// A_MAX_HP gives 4, for instance. A code that is not listed gives 0, the position of physical
// damage, so the result can't tell the two apart.
int WeightIndexOf(int code) {
    const auto found = std::ranges::find(kWeightedStats, code);
    return found == std::end(kWeightedStats) ? 0 : static_cast<int>(found - kWeightedStats);
}

// A position for which the table has no row weighs 0, so that stat adds nothing.
int WeightAt(int position) {
    const auto row = RowAt(GetTable<XML_GameData_Table>()->CombatRates(), position);
    return row ? row->combat_point : 0;
}

struct Term {
    int code;
    int value;
};

// Products are added as ints and become a float only at the end. Values of 120 and 30 with weights
// of 5 and 2 give 660.
float WeightedSum(std::initializer_list<Term> terms) {
    int sum = 0;
    for (const Term& term : terms) sum += term.value * WeightAt(WeightIndexOf(term.code));
    return static_cast<float>(sum);
}

}  // namespace

int GetCombatRateIndexByString(std::string_view key) {
    return WeightIndexOf(GetAttributeTextIndex(key));
}

// The 0 given for the two PVP codes is the position of physical damage, not a mark for "no
// weight". By key, GetCombatRateIndexByString still gives them their own positions, 23 and 24.
int GetCombatRateIndex(int code) {
    // The weights of these two apply to main stats only, never to options.
    return code == A_PVP_DMG_INC || code == A_PVP_DMG_DEC ? 0 : WeightIndexOf(code);
}

uint64_t GetPlayerBattlePoint() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? GetBattlePoint(*player) : 0;
}

uint64_t GetBattlePoint(const PlayerData& player) {
    // The stats live in the world object's status, so without that object there is nothing to
    // rate.
    if (!player.objectData) return 0;
    const CharacterStatus& status = player.objectData->status;

    const float power = WeightedSum({
        {A_PHYSICAL_DMG, status.physical_dmg()},
        {A_MAGIC_DMG, status.magic_dmg()},
        {A_PHYSICAL_AC, status.physical_ac()},
        {A_MAGIC_AC, status.magic_ac()},
        {A_MAX_HP, status.max_hp()},
        {A_MAX_MP, status.max_mp()},
    });
    const float damageRates = WeightedSum({
        {A_CRITICAL_PROB, status.critical_prob()},
        {A_CRITICAL_PROB_RESIST, status.critical_prob_resist()},
        {A_DMG_ALL_PER, status.dmg_all_per()},
        {A_DMG_ALL_REDUCED_PER, status.dmg_all_reduced_per()},
        {A_CRITICAL_DMG, status.critical_dmg()},
        {A_CRITICAL_DMG_RESIST, status.critical_dmg_resist()},
    });
    const float agility = WeightedSum({
        {A_ATTACK_SPEED, status.attack_speed()},
        {A_MOVE_SPEED, status.move_speed()},
        {A_ACCURACY, status.accuracy()},
        {A_DODGE, status.dodge()},
    });
    const float extras = WeightedSum({
        {A_GOLD_INC, status.gold_inc()},
        {A_EXP_INC, status.exp_inc()},
        {A_SKILL_COOLTIME_DEC, status.skill_cooltime_dec()},
        {A_RECOVERY_HP, status.hp_recovery()},
        {A_RECOVERY_MP, status.mp_recovery()},
        {A_HP_ABSORB, status.hp_absorb()},
        {A_MP_ABSORB, status.mp_absorb()},
        {A_PVP_DMG_INC, status.pvp_dmg_inc},
        {A_PVP_DMG_DEC, status.pvp_dmg_dec},
    });
    // The fraction is dropped: a weighted total of 1234 gives 123 points.
    return Truncate<uint64_t>((power + damageRates + agility + extras) * 0.1f);
}

uint64_t GetItemBattlePoint(const ItemData& item) {
    int sum = 0;
    for (const auto& [key, value] : item.mainStats) {
        if (value < 1) continue;
        // Both bonuses are worked out from the bare value, so they add up and don't compound. A
        // value of 200 with bonuses of 20 and 10 counts as 230, which at a weight of 5 adds 1150.
        const int bonus = GetItemEnchantLvStat_Add(item.itemEnchat_Level, value, item.maintype) +
                          GetItemLevelUpStat_Add(item.itemLevel, value, item.maintype);
        sum += WeightAt(GetCombatRateIndexByString(key)) * (value + bonus);
    }
    // Options carry codes instead of keys and get no enchant or level bonus. As with main stats,
    // values below 1 are left out.
    for (const auto& [code, value] : item.options) {
        if (value >= 1) sum += value * WeightAt(GetCombatRateIndex(code));
    }
    // The division is in whole numbers, so 1155 gives 115. Holding the result at 0 keeps a
    // negative sum from turning into a huge unsigned number.
    return std::max(0, sum / 10);
}

int GetGuardianDataBattlePoint(const GuardianData& guardian) {
    const auto& weights = GetTable<XML_GameData_Table>()->CombatRates();
    int sum = 0;
    for (const auto& [key, value] : guardian.mainStats) {
        // Empty entries have to be dropped before the lookup, because a key without a position of
        // its own falls back to the weight of physical damage.
        if (key.empty()) continue;
        // Matches the row's own `index` column, where WeightAt goes by the row's place in the
        // table.
        const auto weight = FindRow(weights, &XML_GameData_CombatRateData::index, GetCombatRateIndexByString(key));
        if (weight) sum += value * weight->combat_point;
    }
    return sum;
}

}  // namespace halcyra::CommonUtil
