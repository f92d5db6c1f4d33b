/*
 * Copies the game's general constants out of the loaded tables into the plain fields of
 * GameDataInfo. Two lists say which field comes from which row and column, and Fill runs each row
 * of constants through Apply, which looks it up in both. Three row types bring more than single
 * numbers: two of them pull in the dungeon reward tables, and one is kept as a whole list. Fill
 * then adds the tower heights and the rage values per class. A field whose row is absent keeps the
 * value it had.
 */
#include "app/game_data_info.h"

#include "base/log.h"
#include "base/numbers.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/util/price_reduction.h"

namespace halcyra {
namespace {

// Where in the general constants a field is written: the row's key, and the column from 1.
template <class Value>
struct Source {
    // A pointer to member, so the lists can name their targets at compile time and be applied to
    // whichever object is being filled.
    Value GameDataInfo::* field;
    // Compared exactly with the const_type of a row.
    std::string_view key;
    int column;
};

// A new whole-number constant needs only its field and a line here. One row may feed several
// fields: gct_gold_dungeon gives the default count from column 1, the reset count from 2 and the
// reset price from 3. The spelling of a key counts, as in gct_hp_potion_cootime; a key that
// matches no row raises no error and just leaves its field alone. The order of the lines does not
// matter as long as each field is named once.
constexpr Source<int> kWholeNumbers[] = {
    {&GameDataInfo::inventory_default_num, "gct_inventory_default_num", 1},
    {&GameDataInfo::inventory_max_num, "gct_inventory_max_num", 1},
    {&GameDataInfo::inventory_expand_price, "gct_inventory_expand_price", 1},
    {&GameDataInfo::inventory_expand_count, "gct_inventory_expand_count", 1},
    {&GameDataInfo::hp_potion_cooltime, "gct_hp_potion_cootime", 1},
    {&GameDataInfo::mp_potion_cooltime, "gct_mp_potion_cootime", 1},
    {&GameDataInfo::gold_dungeon_defalut_count, "gct_gold_dungeon", 1},
    {&GameDataInfo::gold_dungeon_reset_count, "gct_gold_dungeon", 2},
    {&GameDataInfo::gold_dungeon_reset_price, "gct_gold_dungeon", 3},
    {&GameDataInfo::exp_dungeon_defalut_count, "gct_exp_dungeon", 1},
    {&GameDataInfo::exp_dungeon_reset_count, "gct_exp_dungeon", 2},
    {&GameDataInfo::exp_dungeon_reset_price, "gct_exp_dungeon", 3},
    {&GameDataInfo::day_dungeon_defalut_count, "gct_day_dungeon", 1},
    {&GameDataInfo::day_dungeon_reset_count, "gct_day_dungeon", 2},
    {&GameDataInfo::day_dungeon_reset_price, "gct_day_dungeon", 3},
    {&GameDataInfo::equip_dungeon_defalut_count, "gct_equip_dungeon", 1},
    {&GameDataInfo::equip_dungeon_reset_count, "gct_equip_dungeon", 2},
    {&GameDataInfo::equip_dungeon_reset_price, "gct_equip_dungeon", 3},
    {&GameDataInfo::raid_dungeon_default_count, "gct_raid_dungeon", 1},
    {&GameDataInfo::infinitytower_dungeon_count, "gct_infinitytower_dungeon", 1},
    {&GameDataInfo::infinity_honor_dungeon_count, "gct_infinity_honor_dungeon", 1},
    {&GameDataInfo::pvp_dungeon_count, "gct_pvp_dungeon", 1},
    {&GameDataInfo::shadow_dungeon_count, "gct_shadow_dungeon", 1},
    {&GameDataInfo::elite_dungeon_count, "gct_elite_dungeon", 1},
    {&GameDataInfo::signature_skill_up_spend_gold, "gct_item_signature_skill_up_info", 1},
    {&GameDataInfo::transcend_limit_count, "gct_item_transcend_info", 1},
    {&GameDataInfo::transcend_level, "gct_item_transcend_info", 2},
    {&GameDataInfo::transcend_spend_gold, "gct_item_transcend_info", 3},
    {&GameDataInfo::transcend_upper_limit_count, "gct_item_transcend_info", 4},
    {&GameDataInfo::transcend_upper_level, "gct_item_transcend_info", 5},
    {&GameDataInfo::transcend_upper_spend_gold, "gct_item_transcend_info", 6},
    {&GameDataInfo::Hero_decomposition_Cost, "gct_general_2", 17},
    {&GameDataInfo::Legend_decomposition_Cost, "gct_general_2", 18},
    {&GameDataInfo::AutoAttackRangeLimit, "gct_general_1", 14},
    {&GameDataInfo::CashRevivalPrice, "gct_general_1", 18},
    {&GameDataInfo::EscapeCooltime, "gct_general_1", 19},
    {&GameDataInfo::PartTelCoolTime, "gct_general_2", 19},
    {&GameDataInfo::AllChatCost, "gct_general_2", 20},
    {&GameDataInfo::questBossterLevelLimit, "gct_general_5", 3},
    {&GameDataInfo::TradeTax, "gct_general_1", 2},
    {&GameDataInfo::TradeMinValue, "gct_general_1", 3},
    {&GameDataInfo::changeEventItemIndex1, "gct_general_2", 10},
    {&GameDataInfo::changeEventItemIndex2, "gct_general_2", 11},
    {&GameDataInfo::changeEventItemIndex3, "gct_general_2", 12},
    {&GameDataInfo::changeBoxItemIndex, "gct_general_2", 13},
    {&GameDataInfo::changeBaseCraftIndex, "gct_general_2", 14},
    {&GameDataInfo::changeSpecialCraftIndex, "gct_general_2", 15},
    {&GameDataInfo::guildCreateCost, "gct_general_3", 14},
    {&GameDataInfo::guildCreateLimitLevel, "gct_general_3", 15},
    {&GameDataInfo::guildJoinLimitLevel, "gct_general_3", 16},
    {&GameDataInfo::Gp_Attendance, "gct_general_3", 1},
    {&GameDataInfo::Gp_DungeonClear1, "gct_general_3", 2},
    {&GameDataInfo::Gp_DungeonClear2, "gct_general_3", 3},
    {&GameDataInfo::Gp_DungeonClear3, "gct_general_3", 4},
    {&GameDataInfo::Gp_DungeonClear4, "gct_general_3", 5},
    {&GameDataInfo::Gp_DungeonClear5, "gct_general_3", 6},
    {&GameDataInfo::Gp_DungeonClear6, "gct_general_3", 7},
    {&GameDataInfo::Ge_Attendance, "gct_general_4", 1},
    {&GameDataInfo::Ge_DayDungeonClear, "gct_general_4", 2},
    {&GameDataInfo::Ge_AchieveClear, "gct_general_4", 3},
    {&GameDataInfo::Ge_DungeonClear1, "gct_general_4", 4},
    {&GameDataInfo::Ge_DungeonClear2, "gct_general_4", 5},
    {&GameDataInfo::Ge_DungeonClear3, "gct_general_4", 6},
    {&GameDataInfo::Ge_DungeonClear4, "gct_general_4", 7},
    {&GameDataInfo::Ge_DungeonClear5, "gct_general_4", 8},
    {&GameDataInfo::Ge_DungeonClear6, "gct_general_4", 9},
    {&GameDataInfo::pkLimitLevel, "gct_general_1", 9},
    {&GameDataInfo::pkwarningtime, "gct_general_2", 16},
    {&GameDataInfo::pkp_revenge_cost, "gct_general_1", 7},
    {&GameDataInfo::pkp_revenge_max_telcount, "gct_general_1", 8},
    {&GameDataInfo::pkp_revenge_accept_max_count, "gct_general_5", 1},
    {&GameDataInfo::pkp_Revenge_Max_MemberCount, "gct_general_5", 2},
    {&GameDataInfo::chaosMaxLevel, "gct_general_5", 4},
    {&GameDataInfo::chaoRecoveryCost, "gct_general_5", 5},
    {&GameDataInfo::world_boss1_start, "gct_general_6", 3},
    {&GameDataInfo::world_boss1_end, "gct_general_6", 4},
    {&GameDataInfo::world_boss2_start, "gct_general_6", 5},
    {&GameDataInfo::world_boss2_end, "gct_general_6", 6},
    {&GameDataInfo::world_boss3_start, "gct_general_6", 7},
    {&GameDataInfo::world_boss3_end, "gct_general_6", 8},
    {&GameDataInfo::Rune_Gaia_max_level, "gct_general_7", 1},
    {&GameDataInfo::Rune_Uranus_max_level, "gct_general_7", 2},
    {&GameDataInfo::Rune_Exiless_max_level, "gct_general_7", 3},
    {&GameDataInfo::Rune_Anitas_max_level, "gct_general_7", 4},
};

// Kept apart because these fields are floats and a pointer to member fits one type only. The
// columns are read in the same way and then converted.
constexpr Source<float> kSeconds[] = {
    {&GameDataInfo::AllChatCooltime, "gct_general_1", 20},
    {&GameDataInfo::maxGuardianGlobalCoolTime, "gct_general_6", 1},
    {&GameDataInfo::maxGuardianGlobalCoolTime2, "gct_general_6", 2},
};

void SetReward(GameDataInfo::Rewards& rewards, int difficulty, const Dungeon_Reward& reward) {
    // Difficulties count from 1 and the array from 0, so difficulty 1 fills the first place. One
    // outside the array is logged and dropped, and the rest of the table is still read.
    if (InRange(rewards, difficulty - 1)) {
        rewards[difficulty - 1] = reward;
    } else {
        LogWarning("A dungeon row has the unknown difficulty {}", difficulty);
    }
}

void Apply(GameDataInfo& info, const XML_GameData_general_const_value& row, const XML_GameData_Table& table) {
    // The loop does not stop at the first match, since several entries can share the key of this
    // row.
    for (const auto& [field, key, column] : kWholeNumbers) {
        if (key == row.const_type) info.*field = row.Value(column);
    }
    for (const auto& [field, key, column] : kSeconds) {
        if (key == row.const_type) info.*field = static_cast<float>(row.Value(column));
    }

    // The reward tables are read when the row of the same dungeon comes by, so without that row
    // the rewards stay as they were. Members not named in an initializer below keep their
    // defaults, because the two dungeons share one reward type.
    if (row.const_type == "gct_gold_dungeon") {
        for (const auto& dungeon : table.GoldDungeons()) {
            SetReward(info.gold_dungeon_reward, dungeon.difficulty,
                      {.reward_default_gold = dungeon.reward_default_gold,
                       .reward_clear_gold = dungeon.reward_clear_gold,
                       .bonus_clear_time = dungeon.bonus_clear_time,
                       .bonus_clear_gold = dungeon.bonus_clear_gold});
        }
    } else if (row.const_type == "gct_exp_dungeon") {
        for (const auto& dungeon : table.ExpDungeons()) {
            SetReward(info.exp_dungeon_reward, dungeon.difficulty,
                      {.monster_exp = dungeon.monster_exp, .max_exp = dungeon.max_exp});
        }
    } else if (row.const_type == "gct_general_8") {
        // Takes the whole row, however many columns it has. Assigning replaces the former list, so
        // filling again does not make it longer.
        info.taxAchieveSaleList.assign(row.value.begin(), row.value.end());
    }
}

}  // namespace

// Can be run again on the same object: numbers are overwritten, and the rage list is rebuilt. Both
// tables must be loaded by then, as they are read here and not kept.
void GameDataInfo::Fill(const XML_GameData_Table& table, const XML_ClassDataTable& classes) {
    for (const auto& row : table.Constants()) Apply(*this, row, table);
    // The number of rows stands for the highest floor, which holds as long as the table has one
    // row per floor.
    infinitytower_dungeon_MaxFloor = static_cast<int>(table.InfinityTowerFloors().size());
    infinity_honor_dungeon_MaxFloor = static_cast<int>(table.HonorTowerFloors().size());

    // Needed because try_emplace leaves existing entries alone, so old values would survive a
    // second fill. For the same reason the first row wins if a class appears twice: 5 and then 8
    // for one class keeps 5.
    class_HitRageList.clear();
    for (const auto& row : classes.classdata) class_HitRageList.try_emplace(row.pc_class, row.get_Rage);
}

int GameDataInfo::RevivalPrice(int discount) const {
    // Worked out anew on each call, so the stored price stays whole and discounts never add up.
    // Fill must have run for the price to be there.
    return ReducedPrice(CashRevivalPrice, discount);
}

}  // namespace halcyra
