// Whether the local player can pay for something, take its proceeds or carry it.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/records/game_types.h"

namespace halcyra {

inline constexpr int64_t kMostGold = 2'000'000'000;

// These only ask.
bool HasMoney(ITEM_MONEY_TYPE currency, int64_t price);
int FreeBagSlots();

// These tell the player what is wrong, and answer true when the action must not go on.
bool RefuseWithoutMoney(ITEM_MONEY_TYPE currency, int64_t price);
// By a table's "payt_" word, guild funds too. A kind of payment that the client cannot judge passes.
bool RefuseWithoutMoney(std::string_view paymentType, int64_t price);
bool RefuseWithoutBagSpace(int slots = 1);
bool RefuseGoldOverflow(int64_t proceeds);

}  // namespace halcyra
