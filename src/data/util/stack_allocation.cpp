/*
 * Clones the stacks, then takes clones in order until the need is met, so cutting the last one
 * leaves the originals alone.
 */
#include "data/util/stack_allocation.h"

#include <algorithm>

namespace halcyra {

std::optional<ItemList> AllocateStacks(const ItemList& stacks, int need, StackOrder order) {
    ItemList copies;
    for (const Shared<ItemData>& stack : stacks) copies.push_back(stack->CreateCloneData());
    // Stable, so equal counts stay in list order. Stacks of 5, 3 and 10 with a need of 7 give 3
    // and 4.
    if (order == StackOrder::SmallestFirst) std::ranges::stable_sort(copies, {}, &ItemData::itemCount);

    need = std::max(need, 0);
    ItemList taken;
    for (const Shared<ItemData>& copy : copies) {
        taken.push_back(copy);
        if (copy->itemCount >= need) {
            copy->itemCount = need;
            return taken;
        }
        need -= copy->itemCount;
    }
    if (copies.empty() && need <= 0) return taken;
    return std::nullopt;
}

}  // namespace halcyra
