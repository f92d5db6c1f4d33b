// The game's constants, taken from the game-data table once that has loaded.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace halcyra {

namespace TXGameTable {
struct XML_ClassDataTable;
struct XML_GameData_Table;
}  // namespace TXGameTable

// One difficulty of the gold dungeon, or of the experience dungeon.
struct Dungeon_Reward {
    int reward_default_gold = 0;
    int reward_clear_gold = 0;
    int bonus_clear_time = 0;
    int bonus_clear_gold = 0;

    int monster_exp = 0;
    int max_exp = 0;
};

class GameDataInfo {
public:
    // By difficulty, from 0; empty where the table has no row.
    using Rewards = std::array<std::optional<Dungeon_Reward>, 10>;

    // A constant that the tables lack keeps its value.
    void Fill(const TXGameTable::XML_GameData_Table& table, const TXGameTable::XML_ClassDataTable& classes);

    // The lowest level that takes part in player killing; -1 where there is no such limit.
    int PkLimitLevel() const { return isPkLimit ? pkLimitLevel : -1; }
    // `discount` is in 1/10000.
    int RevivalPrice(int discount) const;

    // Cleared on the maps of a siege.
    bool isPkLimit = true;

    // The bag and the potions.
    int inventory_default_num = 0;
    int inventory_max_num = 0;
    int inventory_expand_price = 0;  // red diamonds
    int inventory_expand_count = 0;
    int hp_potion_cooltime = 0;  // seconds
    int mp_potion_cooltime = 0;

    // Entries a day, how often they can be reset, and the red diamonds that a reset costs.
    int gold_dungeon_defalut_count = 0;
    int gold_dungeon_reset_count = 0;
    int gold_dungeon_reset_price = 0;
    int exp_dungeon_defalut_count = 0;
    int exp_dungeon_reset_count = 0;
    int exp_dungeon_reset_price = 0;
    int day_dungeon_defalut_count = 0;
    int day_dungeon_reset_count = 0;
    int day_dungeon_reset_price = 0;
    int equip_dungeon_defalut_count = 0;
    int equip_dungeon_reset_count = 0;
    int equip_dungeon_reset_price = 0;
    int raid_dungeon_default_count = 0;
    int infinitytower_dungeon_count = 0;
    int infinity_honor_dungeon_count = 0;
    int pvp_dungeon_count = 0;
    int shadow_dungeon_count = 0;
    int elite_dungeon_count = 0;

    // The blacksmith.
    int signature_skill_up_spend_gold = 0;
    int transcend_limit_count = 0;  // steps of the first tier
    int transcend_level = 0;        // item levels for each of them
    int transcend_spend_gold = 0;
    int transcend_upper_limit_count = 0;
    int transcend_upper_level = 0;
    int transcend_upper_spend_gold = 0;  // times the number of the upper step
    int Hero_decomposition_Cost = 0;
    int Legend_decomposition_Cost = 0;

    // Prices and cool-downs of play.
    int AutoAttackRangeLimit = 0;
    int CashRevivalPrice = 0;  // red diamonds
    int EscapeCooltime = 0;
    int PartTelCoolTime = 0;  // of a teleport to or of a party member
    int AllChatCost = 0;
    int questBossterLevelLimit = 0;
    int TradeTax = 0;       // percent
    int TradeMinValue = 0;  // the smallest fee

    // The item-change event.
    int changeEventItemIndex1 = 0;
    int changeEventItemIndex2 = 0;
    int changeEventItemIndex3 = 0;
    int changeBoxItemIndex = 0;
    int changeBaseCraftIndex = 0;
    int changeSpecialCraftIndex = 0;

    // Guilds: Gp is guild points, and Ge guild experience.
    int guildCreateCost = 0;  // gold
    int guildCreateLimitLevel = 0;
    int guildJoinLimitLevel = 0;
    int Gp_Attendance = 0;
    int Gp_DungeonClear1 = 0;
    int Gp_DungeonClear2 = 0;
    int Gp_DungeonClear3 = 0;
    int Gp_DungeonClear4 = 0;
    int Gp_DungeonClear5 = 0;
    int Gp_DungeonClear6 = 0;
    int Ge_Attendance = 0;
    int Ge_DayDungeonClear = 0;
    int Ge_AchieveClear = 0;
    int Ge_DungeonClear1 = 0;
    int Ge_DungeonClear2 = 0;
    int Ge_DungeonClear3 = 0;
    int Ge_DungeonClear4 = 0;
    int Ge_DungeonClear5 = 0;
    int Ge_DungeonClear6 = 0;

    // Player killing.
    int pkLimitLevel = 0;      // read it through PkLimitLevel
    int pkwarningtime = 0;     // seconds before the same warning shows again
    int pkp_revenge_cost = 0;  // red diamonds
    int pkp_revenge_max_telcount = 0;
    int pkp_revenge_accept_max_count = 0;
    int pkp_Revenge_Max_MemberCount = 0;
    int chaosMaxLevel = 0;
    int chaoRecoveryCost = 0;  // for each level of the penalty

    // Hours of the server clock; the closing hour is outside.
    int world_boss1_start = 0;
    int world_boss1_end = 0;
    int world_boss2_start = 0;
    int world_boss2_end = 0;
    int world_boss3_start = 0;
    int world_boss3_end = 0;

    // Runes.
    int Rune_Gaia_max_level = 0;
    int Rune_Uranus_max_level = 0;
    int Rune_Exiless_max_level = 0;
    int Rune_Anitas_max_level = 0;

    // Seconds.
    float AllChatCooltime = 0;
    float maxGuardianGlobalCoolTime = 0;   // guardian slots 0 to 2
    float maxGuardianGlobalCoolTime2 = 0;  // and 3 to 5

    Rewards gold_dungeon_reward;
    Rewards exp_dungeon_reward;
    int infinitytower_dungeon_MaxFloor = 0;
    int infinity_honor_dungeon_MaxFloor = 0;
    std::map<int, int> class_HitRageList;  // rage for each hit, by class
    std::vector<int> taxAchieveSaleList;   // hundredths of a percent off the trade fee, by achievement step
};

}  // namespace halcyra
