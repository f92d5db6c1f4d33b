/*
 * Answers how items and guardians grow, mostly from rows of the game data table: bonus rates,
 * level and enchant caps, experience and decomposition counts. Bonuses run from a level to a rate
 * and then to a share of the base value. Extra levels from transcending use constants held by the
 * running manager instead. The file also turns the tables' type words into enums, sorts item lists
 * and derives the PK grade.
 */
#include "data/util/item_rules.h"

#include <algorithm>
#include <tuple>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/word_table.h"
#include "world/object_manager.h"

namespace halcyra::CommonUtil {
namespace {

// Dereferences the table without a test, so the game data must be loaded before a function that
// uses these rules is called.
const XML_GameData_Table& Rules() {
    return *GetTable<XML_GameData_Table>();
}

// A template because the enchant rows and the level rows are different types that share these
// three column names. A missing row, or a kind that is not equipment, gives a rate of 0.
template <class Step>
int RateOf(Row<Step> step, INVEN_TAB_TYPE kind) {
    if (!step) return 0;
    switch (kind) {
        case INVEN_TAB_TYPE::WEAPON: return step->main_attr_up_per_by_weapon;
        case INVEN_TAB_TYPE::ARMOR: return step->main_attr_up_per_by_armor;
        case INVEN_TAB_TYPE::ACCESSORY: return step->main_attr_up_per_by_accessory;
        default: return 0;
    }
}

// The first transcends, up to the limit, are worth `transcend_level` each and the rest
// `transcend_upper_level`. With a limit of 5 and worths of 2 and 1, a count of 7 gives 5 * 2 + 2 *
// 1 = 12 levels.
int LevelsFromTranscends(int count) {
    if (!HalcyraManager::instance) return 0;
    const GameDataInfo& constants = HalcyraManager::instance->gameData;
    const int firstTier = std::min(count, constants.transcend_limit_count);
    return firstTier * constants.transcend_level + (count - firstTier) * constants.transcend_upper_level;
}

}  // namespace

int ShareOf(int value, int rate) {
    // The division has to be done in floats, since in whole numbers a rate below kFullRate would
    // come out as 0. A quarter of the full rate on a value of 90 is 22.5, which is cut to 22.
    const float share = static_cast<float>(rate) / kFullRate;
    return Truncate(static_cast<float>(value) * share);
}

int EnchantRate(int enchantLevel, INVEN_TAB_TYPE kind) {
    return RateOf(FindRow(Rules().ItemEnchants(), &XML_GameData_item_enchant_infoData::enchant_level, enchantLevel),
                  kind);
}

int LevelUpRate(int itemLevel, INVEN_TAB_TYPE kind) {
    return RateOf(FindRow(Rules().ItemLevels(), &XML_GameData_levelup_infoData::level, itemLevel), kind);
}

// Returns only the bonus, so callers add it to `value` themselves. Below level 1 the table is not
// asked at all.
int GetItemEnchantLvStat_Add(int enchantLevel, int value, INVEN_TAB_TYPE kind) {
    return enchantLevel < 1 ? 0 : ShareOf(value, EnchantRate(enchantLevel, kind));
}

int GetItemLevelUpStat_Add(int itemLevel, int value, INVEN_TAB_TYPE kind) {
    return itemLevel < 1 ? 0 : ShareOf(value, LevelUpRate(itemLevel, kind));
}

// Extra levels are added to the grade's own cap, but an unknown grade gives 0 whatever the count.
// The sum is narrowed to 8 bits, so the table and the constants must keep it at 255 or less.
uint8_t GetItemLevel_Max(int grade, int transcendCount) {
    const auto row = FindRow(Rules().ItemGrades(), &XML_GameData_item_grade_infoData::grade, grade);
    return row ? static_cast<uint8_t>(row->levelup_max_level + LevelsFromTranscends(transcendCount)) : 0;
}

// The cap without regard to grade: it starts from a fixed base instead of a table row.
int GetItemMaxLevel(int transcendCount) {
    return DEF_MAX_ITEMLEVEL + LevelsFromTranscends(transcendCount);
}

uint8_t GetItemEnchant_Max(int grade) {
    // Goes by position and not by the grade column: grade 3 reads the row at index 2, so the table
    // must begin with its rows in grade order.
    const auto row = RowAt(Rules().ItemGrades(), grade - 1);
    return row ? static_cast<uint8_t>(row->enchant_max_level) : 0;
}

// Grade and main type must both match, as the experience per level may differ between kinds of one
// grade.
int GetNeedExpOfLvUp(int grade, std::string_view mainType) {
    const auto row = FindRow(Rules().ItemGrades(), [&](const auto& candidate) {
        return candidate.grade == grade && candidate.item_main_type == mainType;
    });
    return row ? row->item_exp_per_level : 0;
}

int GetItemDecompositionItemMaxCount(const ItemData& item) {
    const auto row = FindRow(Rules().Decompositions(), [&](const auto& candidate) {
        return candidate.item_grade == item.grade && candidate.item_level == item.itemLevel;
    });
    // The enchant level is itself the index into the row's list, so level 0 reads the first entry.
    // A level beyond the list gives 0.
    return row && InRange(row->enchant, item.itemEnchat_Level) ? row->enchant[item.itemEnchat_Level] : 0;
}

// Each grade above the first adds one option: grade 1 has none and grade 4 has three. Grades out
// of range have none.
int GetOptionNum(int grade) {
    return grade >= 1 && grade <= DEF_MAX_GRADE ? grade - 1 : 0;
}

// An unknown word gives no value instead of some tab, so callers must test the result before using
// it.
std::optional<INVEN_TAB_TYPE> TabOfMainType(std::string_view mainType) {
    using enum INVEN_TAB_TYPE;
    static constexpr Word<std::optional<INVEN_TAB_TYPE>> kTabs[] = {
        {"ic_Weapon", WEAPON},   {"ic_Armor", ARMOR},     {"ic_Accessory", ACCESSORY},
        {"ic_general", GENERAL}, {"ic_costume", COSTUME}, {"ic_money", MONEY},
    };
    return LookUp(kTabs, mainType, std::nullopt);
}

// Earrings and rings give the first slot of their pair. An unknown word gives WEAPON, so the
// result alone doesn't show that a word was not recognised.
ITEM_EQUIP_SLOT CheckEquipSlot(std::string_view slotType) {
    using enum ITEM_EQUIP_SLOT;
    static constexpr Word<ITEM_EQUIP_SLOT> kSlots[] = {
        {"st_weapon", WEAPON},     {"st_head", HEAD},
        {"st_chest", ARMOR},       {"st_glove", GLOVES},
        {"st_boots", BOOTS},       {"st_belt", BELT},
        {"st_necklace", NECKLACE}, {"st_earring", EARRING1},
        {"st_ring", RING1},        {"st_costume", COSTUME},
        {"st_base", BASE},         {"st_hppotion", HPPOTION},
        {"st_mppotion", MPPOTION}, {"st_weapon_costume", WEAPON_COSTUME},
    };
    return LookUp(kSlots, slotType, WEAPON);
}

ITEMSUBTYPE ConvertItemSubType(std::string_view subType) {
    static constexpr Word<ITEMSUBTYPE> kSubTypes[] = {
        {"isc_random_box_item", ITEMSUBTYPE::ISC_RANDOM_BOX_ITEM},
        {"isc_potion", ITEMSUBTYPE::ISC_POTION},
        {"isc_skill_point_book", ITEMSUBTYPE::ISC_SKILL_POINT_BOOK},
        {"isc_teleport_scroll", ITEMSUBTYPE::ISC_TELEPORT_SCROLL},
        {"isc_buff", ITEMSUBTYPE::ISC_BUFF},
        {"isc_dungeon_cleanup", ITEMSUBTYPE::ISC_DUNGEON_CLEANUP},
        {"isc_infinity_tower_dungeon_mop_up_ticket", ITEMSUBTYPE::ISC_INFINITY_TOWER_DUNGEON_MOP_UP_TICKET},
        {"isc_raid_dungeon_ticket", ITEMSUBTYPE::ISC_RAID_DUNGEON_TICKET},
        {"isc_weapon_enchant_scroll", ITEMSUBTYPE::ISC_WEAPON_ENCHANT_SCROLL},
        {"isc_weapon_enchant_scroll_bless", ITEMSUBTYPE::ISC_WEAPON_ENCHANT_SCROLL_BLESS},
        {"isc_armor_enchant_scroll", ITEMSUBTYPE::ISC_ARMOR_ENCHANT_SCROLL},
        {"isc_armor_enchant_scroll_bless", ITEMSUBTYPE::ISC_ARMOR_ENCHANT_SCROLL_BLESS},
        {"isc_accessory_enchant_scroll", ITEMSUBTYPE::ISC_ACCESSORY_ENCHANT_SCROLL},
        {"isc_accessory_enchant_scroll_bless", ITEMSUBTYPE::ISC_ACCESSORY_ENCHANT_SCROLL_BLESS},
        {"isc_maphr", ITEMSUBTYPE::ISC_MAPHR},
        {"isc_floatstone_weapon", ITEMSUBTYPE::ISC_FLOATSTONE_WEAPON},
        {"isc_floatstone_armor", ITEMSUBTYPE::ISC_FLOATSTONE_ARMOR},
        {"isc_floatstone_accessory", ITEMSUBTYPE::ISC_FLOATSTONE_ACCESSORY},
        {"isc_grade_up_stone_weapon", ITEMSUBTYPE::ISC_GRADE_UP_STONE_WEAPON},
        {"isc_grade_up_stone_armor", ITEMSUBTYPE::ISC_GRADE_UP_STONE_ARMOR},
        {"isc_grade_up_stone_accessory", ITEMSUBTYPE::ISC_GRADE_UP_STONE_ACCESSORY},
        {"isc_transcend_stone", ITEMSUBTYPE::ISC_TRANSCEND_STONE},
        {"isc_signature_skill_up_stone", ITEMSUBTYPE::ISC_SIGNATURE_SKILL_UP_STONE},
        {"isc_guardian_piece", ITEMSUBTYPE::ISC_GUARDIAN_PIECE},
        {"isc_guardian_summon_ticket", ITEMSUBTYPE::ISC_GUARDIAN_SUMMON_TICKET},
        {"isc_guardian_card", ITEMSUBTYPE::ISC_GUARDIAN_CARD},
        {"isc_spirit_bullet", ITEMSUBTYPE::ISC_SPIRIT_BULLET},
    };
    // Words that are not listed share OTHER, so a sub type needs its own line above before code
    // can tell it apart.
    return LookUp(kSubTypes, subType, ITEMSUBTYPE::OTHER);
}

// Sorts by group first and by worth within a group. Groups run from high to low in either
// direction: worn items, then the higher inventory number, the player's own class and the higher
// class number. `ascending` turns only the worth around, so a worn item stays ahead of an unworn
// one. An empty `firstKey` counts as 0 for each item and decides nothing. The pointers in the list
// must not be null.
void ItemListSort(std::vector<Shared<ItemData>>& items, int ascending, ItemSortKey firstKey) {
    const Shared<PlayerData> player = LocalPlayer();
    const auto group = [&](const ItemData& item) {
        const bool isOwnClass = player && item.userclass == player->charType.byClass;
        return std::tuple(item.IsWorn(), item.inventory(), isOwnClass, item.userclass);
    };
    const auto worth = [firstKey](const ItemData& item) {
        return std::tuple(firstKey ? firstKey(item) : 0, item.iconeffect, item.grade, item.itemEnchat_Level,
                          item.itemLevel, item.index(), item.BattlePoint);
    };
    // Both comparisons are strict, as the sort requires: two equal items must each answer false.
    // Being stable, the sort then leaves them in the order they came in.
    std::ranges::stable_sort(items, [&](const Shared<ItemData>& a, const Shared<ItemData>& b) {
        if (group(*a) != group(*b)) return group(*a) > group(*b);
        return ascending == 1 ? worth(*a) < worth(*b) : worth(*a) > worth(*b);
    });
}

// The table holds running totals, while the guardian's `exp` is divided by the width of its level
// alone. At level 3, with 100 in the row of level 2 and 250 in that of level 3, an `exp` of 75
// gives 75 / 150 = 0.5.
float GetGuardianExpRatio(const GuardianData& guardian) {
    int levelStart = 0;
    int levelEnd = 1;
    for (const auto& step : Rules().GuardianLevels()) {
        if (step.grade != guardian.grade) continue;
        // The row of the level before must come earlier in the table, because the loop stops at
        // the row of the guardian's own level.
        if (step.level + 1 == guardian.level()) levelStart = step.exp;
        if (step.level == guardian.level()) {
            levelEnd = step.exp;
            break;
        }
    }
    // Guards the division against a width of zero or less. It also catches a level without a row
    // of its own when the level before ended at 1 or more, since `levelEnd` is then still 1.
    if (levelEnd <= levelStart) return 0;
    return static_cast<float>(guardian.exp) / static_cast<float>(levelEnd - levelStart);
}

uint8_t GetPkpGrade(uint64_t pkPoint) {
    // The points that the grades 3 to 6 must exceed stand in four columns from this one on.
    constexpr int kFirstThreshold = 10;
    if (const auto constants = Rules().FindConstant("gct_general_1")) {
        // Tries the highest grade first, so the first threshold exceeded decides. Grade 3 reads
        // column 10 and grade 6 column 13.
        for (uint8_t grade = 6; grade >= 3; --grade) {
            const int threshold = constants->Value(kFirstThreshold + grade - 3);
            // Points equal to the threshold are not enough. A negative threshold is raised to 0
            // first, as the cast would otherwise make it a huge number that no points could
            // exceed.
            if (pkPoint > static_cast<uint64_t>(std::max(0, threshold))) return grade;
        }
    }
    // Reached when no threshold is exceeded or the constants row is missing: 0 or 1 points give
    // grade 1, and more give grade 2.
    return pkPoint < 2 ? 1 : 2;
}

}  // namespace halcyra::CommonUtil
