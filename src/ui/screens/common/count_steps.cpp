/*
 * Parses a button's name as a number and works out the new count from it; a name that does not
 * parse falls to the default case.
 */
#include "ui/screens/common/count_steps.h"

#include <algorithm>

#include "base/numbers.h"

namespace halcyra {

std::optional<int> SteppedCount(std::string_view button, int count, int most) {
    // Clamped at both ends: from 7, taking ten away gives -3, which becomes 0.
    const auto down = [&](int by) { return std::max(0, std::min(most, count - by)); };
    switch (ParseNumber<int>(button).value_or(-1)) {
        case 0: return std::min(most, count + 1);
        case 1: return std::min(most, count + 10);
        case 2: return most;
        case 3: return down(1);
        case 4: return down(10);
        case 5: return 0;
        default: return std::nullopt;
    }
}

}  // namespace halcyra
