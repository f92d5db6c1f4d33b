// Taking a needed count out of several stacks: which stacks, in what order, and how the last one is cut.
#include "data/util/stack_allocation.h"

#include <gtest/gtest.h>

namespace halcyra {
namespace {

ItemList Stacks(const std::vector<int>& counts) {
    ItemList stacks;
    for (const int count : counts) {
        auto& stack = stacks.emplace_back(MakeShared<ItemData>());
        // Read after the stack is added, so numbers start at 1 and tell a stack's place in the
        // counts.
        stack->itemUID = static_cast<int64_t>(stacks.size());
        stack->itemCount = count;
    }
    return stacks;
}

// Each entry as its stack's number and its count.
std::optional<std::vector<std::pair<int64_t, int>>> Entries(const std::optional<ItemList>& taken) {
    // Keeps a failed allocation apart from an empty one: too few items gives no list, while no
    // need and no stack gives an empty list.
    if (!taken) return std::nullopt;
    std::vector<std::pair<int64_t, int>> entries;
    for (const Shared<ItemData>& entry : *taken) entries.emplace_back(entry->itemUID, entry->itemCount);
    return entries;
}

TEST(StackAllocation, TakesStacksUntilTheNeedAndCutsTheLast) {
    using Taken = std::vector<std::pair<int64_t, int>>;
    struct Case {
        const char* name;
        std::vector<int> counts;
        int need;
        StackOrder order;
        std::optional<Taken> expected;
    };
    // Expected pairs are in the order taken. For {10, 3} and a need of 5, smallest first, stack 2
    // gives all its 3 and stack 1 the remaining 2. A need of 0 or less still yields one entry,
    // with count 0, when there is a stack.
    const Case cases[] = {
        {"the small stack first", {10, 3}, 5, StackOrder::SmallestFirst, Taken{{2, 3}, {1, 2}}},
        {"one stack that covers it", {10}, 5, StackOrder::SmallestFirst, Taken{{1, 5}}},
        {"exactly what is held", {3, 2}, 5, StackOrder::SmallestFirst, Taken{{2, 2}, {1, 3}}},
        {"in the bag's order", {2, 5}, 3, StackOrder::AsListed, Taken{{1, 2}, {2, 1}}},
        {"too few", {2, 2}, 5, StackOrder::AsListed, std::nullopt},
        {"nothing held", {}, 1, StackOrder::AsListed, std::nullopt},
        {"no need, with a stack", {4, 6}, 0, StackOrder::AsListed, Taken{{1, 0}}},
        {"no need and no stack", {}, 0, StackOrder::AsListed, Taken{}},
        {"a need below nothing", {4}, -3, StackOrder::SmallestFirst, Taken{{1, 0}}},
    };
    for (const Case& test : cases) {
        const ItemList stacks = Stacks(test.counts);
        EXPECT_EQ(Entries(AllocateStacks(stacks, test.need, test.order)), test.expected) << test.name;
        // The const list does not protect the items its pointers lead to, so this checks that the
        // cut was made on a separate entry and the held stacks kept their counts.
        for (size_t i = 0; i < stacks.size(); ++i) EXPECT_EQ(stacks[i]->itemCount, test.counts[i]) << test.name;
    }
}

}  // namespace
}  // namespace halcyra
