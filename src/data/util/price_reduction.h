// Prices that a character's stats reduce: the chat's, the taunt's, the teleports' and the revival's.
#pragma once

#include "base/numbers.h"

namespace halcyra {

// `reduction` is in ten-thousandths of the price. The arithmetic is single precision and cut towards zero, as the
// server's: 2500 makes 1000 into 750, and 500 makes 30 into 28.
inline int ReducedPrice(int price, int reduction) {
    return Truncate(static_cast<float>(price) * (static_cast<float>(reduction) * -0.0001f + 1));
}

}  // namespace halcyra
