// The one number that sums up how strong a character, an item or a guardian is.
#pragma once

#include <cstdint>
#include <string_view>

namespace halcyra {
class GuardianData;
class ItemData;
class PlayerData;
}  // namespace halcyra

namespace halcyra::CommonUtil {

// Of the local player. Both give 0 for a player without a world object.
uint64_t GetPlayerBattlePoint();
uint64_t GetBattlePoint(const PlayerData& player);
uint64_t GetItemBattlePoint(const ItemData& item);
int GetGuardianDataBattlePoint(const GuardianData& guardian);

// Which row of the combat-point weights a stat uses. A stat without a row is weighted like physical damage.
int GetCombatRateIndexByString(std::string_view key);
int GetCombatRateIndex(int code);

}  // namespace halcyra::CommonUtil
