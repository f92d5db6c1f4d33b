// The rewards of a table row, as pairs of item index and count from its numbered slots. Empty slots are left out.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace halcyra {

template <size_t kSlots>
std::vector<std::pair<int, int>> RewardPairs(const std::array<int, kSlots>& items,
                                             const std::array<int, kSlots>& counts) {
    std::vector<std::pair<int, int>> pairs;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (items[slot] >= 1) pairs.emplace_back(items[slot], counts[slot]);
    }
    return pairs;
}

}  // namespace halcyra
