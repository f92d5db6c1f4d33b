// The six count buttons that the workshop's level-up and the guardian popups share, at both ends of the range.
#include <gtest/gtest.h>

#include "ui/screens/common/count_steps.h"

namespace halcyra::test {
namespace {

TEST(CountSteps, EachButtonMovesTheCountAndStaysBetweenNoneAndTheMost) {
    struct Case {
        const char* button;
        int count;
        int most;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"0", 4, 20, 5}, {"0", 20, 20, 20}, {"1", 4, 20, 14}, {"1", 15, 20, 20}, {"2", 4, 20, 20},
        {"3", 4, 20, 3}, {"3", 0, 20, 0},   {"4", 14, 20, 4}, {"4", 6, 20, 0},   {"4", 25, 20, 15},
        {"5", 9, 20, 0}, {"2", 4, 0, 0},    {"6", 4, 20, {}}, {"up", 4, 20, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(SteppedCount(each.button, each.count, each.most), each.expected)
            << each.button << " from " << each.count << " of " << each.most;
    }
}

}  // namespace
}  // namespace halcyra::test
