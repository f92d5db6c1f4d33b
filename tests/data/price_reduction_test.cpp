/*
 * Checks that a reduction in ten-thousandths comes off the price and that the result, not the part
 * taken off, is cut: 30 less 500 is 28.5, hence 28.
 */
#include "data/util/price_reduction.h"

#include <gtest/gtest.h>

namespace halcyra {
namespace {

TEST(ReducedPrice, TakesTenThousandthsOffAndCutsTowardsZero) {
    struct Case {
        int price;
        int reduction;
        int reduced;
    };
    const Case cases[] = {
        {1'000, 2'500, 750}, {30, 500, 28}, {1'000, 10'000, 0}, {1'000, 0, 1'000}, {30, 3'333, 20},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ReducedPrice(each.price, each.reduction), each.reduced) << each.price << " " << each.reduction;
    }
}

}  // namespace
}  // namespace halcyra
