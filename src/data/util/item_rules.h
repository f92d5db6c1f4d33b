// The small rules of items, guardians and the player-killing grade that screens and handlers share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "data/records/game_types.h"

namespace halcyra {
class GuardianData;
class ItemData;
}  // namespace halcyra

namespace halcyra::CommonUtil {

constexpr int DEF_MAX_ITEMLEVEL = 30;
constexpr int DEF_ITEM_LEVELUP_RAWS_LIMIT = 10;
constexpr int DEF_MAX_ITEMLEVEL_TRANSCEND = 50;
constexpr int DEF_MAX_GRADE = 6;
constexpr int DEF_MAX_ENCHANT_LEVEL = 40;
constexpr std::string_view text_itemSubType_isc_buff = "isc_buff";
constexpr std::string_view text_itemSubType_isc_guardian_card = "isc_guardian_card";

// `rate` ten-thousandths of `value`, truncated.
int ShareOf(int value, int rate);

// By how many ten-thousandths an enchant level, or an item level, raises the main stats of that kind of item.
int EnchantRate(int enchantLevel, INVEN_TAB_TYPE kind);
int LevelUpRate(int itemLevel, INVEN_TAB_TYPE kind);
// What that adds to one main stat.
int GetItemEnchantLvStat_Add(int enchantLevel, int value, INVEN_TAB_TYPE kind);
int GetItemLevelUpStat_Add(int itemLevel, int value, INVEN_TAB_TYPE kind);

// The highest item level after so many transcends: for a grade, and on the common base of 30.
uint8_t GetItemLevel_Max(int grade, int transcendCount);
int GetItemMaxLevel(int transcendCount);
uint8_t GetItemEnchant_Max(int grade);
int GetNeedExpOfLvUp(int grade, std::string_view mainType);
int GetItemDecompositionItemMaxCount(const ItemData& item);
// The number of option lines.
int GetOptionNum(int grade);

// The item table's words.
std::optional<INVEN_TAB_TYPE> TabOfMainType(std::string_view mainType);
ITEM_EQUIP_SLOT CheckEquipSlot(std::string_view slotType);
ITEMSUBTYPE ConvertItemSubType(std::string_view subType);

// Worn items first, then those of the player's class, then by worth: rising when `ascending` is 1, else falling.
// A `firstKey` is compared before the worth, in the same direction.
using ItemSortKey = uint64_t (*)(const ItemData&);
void ItemListSort(std::vector<Shared<ItemData>>& items, int ascending, ItemSortKey firstKey = nullptr);

// How far the guardian is through its level.
float GetGuardianExpRatio(const GuardianData& guardian);

// From 1 to 6.
uint8_t GetPkpGrade(uint64_t pkPoint);

}  // namespace halcyra::CommonUtil
