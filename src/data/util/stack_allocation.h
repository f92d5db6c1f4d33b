// Takes a needed count of items out of several stacks, for the requests that send materials by the stack.
#pragma once

#include <optional>

#include "data/records/item_data.h"

namespace halcyra {

enum class StackOrder {
    // So that small leftovers are used up first.
    SmallestFirst,
    // In the order of the list, which for the bag is the player's own.
    AsListed,
};

// Copies of as many stacks as make up `need`, the last one cut so that the counts add up to it exactly; the stacks
// themselves keep their counts. None when they hold fewer. A need of 0 takes the first stack with a count of 0, and
// nothing when there is no stack.
std::optional<ItemList> AllocateStacks(const ItemList& stacks, int need, StackOrder order);

}  // namespace halcyra
