/*
 * Takes raw slots, gives them back and checks where they lie: live slots must not overlap, a freed
 * one may serve again only within its size, and requests past kLargest must work too. Each Give
 * repeats the size of its Take.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/slots.h"

namespace halcyra {
namespace {

// Lets the tests skip their expectations on adjacency and reuse in an address sanitizer build.
bool SlotsFromHeap() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST(Slots, ObjectsOfOneSizeLieSideBySideAndNeverOverlap) {
    constexpr size_t kSize = 1000;
    // 1000 rounded up to a multiple of 16.
    constexpr size_t kSlot = 1008;
    std::vector<std::byte*> taken;
    for (int i = 0; i < 200; ++i) {
        auto* slot = static_cast<std::byte*>(slots::Take(kSize));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(slot) % alignof(std::max_align_t), 0u);
        // The numbers 0 to 199 fit in a byte, so each slot carries its own mark.
        std::memset(slot, i, kSize);
        taken.push_back(slot);
    }
    int adjacent = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i][0], std::byte(i)) << "slot " << i << " was overwritten";
        EXPECT_EQ(taken[i][kSize - 1], std::byte(i)) << "slot " << i << " was overwritten";
        // 200 slots need 13 blocks, so 12 of the 199 steps change block and 187 can be adjacent.
        if (i > 0 && taken[i] - taken[i - 1] == kSlot) ++adjacent;
    }
    // A block of 16 KiB holds 16 of these, so some steps go from one block to the next.
    if (!SlotsFromHeap()) EXPECT_GE(adjacent, 180);
    for (std::byte* slot : taken) slots::Give(slot, kSize);
}

TEST(Slots, AFreedSlotServesOnlyItsOwnSize) {
    void* small = slots::Take(40);
    void* other = slots::Take(40);
    slots::Give(small, 40);
    void* larger = slots::Take(100);
    EXPECT_NE(larger, small);
    void* again = slots::Take(33);
    if (!SlotsFromHeap()) EXPECT_EQ(again, small) << "33 and 40 bytes share a size";
    slots::Give(again, 33);
    slots::Give(other, 40);
    slots::Give(larger, 100);

    // Beyond the largest size the heap serves, and takes it back.
    void* big = slots::Take(slots::kLargest + 1);
    std::memset(big, 1, slots::kLargest + 1);
    slots::Give(big, slots::kLargest + 1);
}

TEST(Slots, SharedObjectsUseTheAllocator) {
    // allocate_shared rebinds the allocator to a type of its own that also holds the control
    // block, so it must serve more than vectors.
    const auto shared = std::allocate_shared<std::vector<int>>(slots::Allocator<std::vector<int>>(), 3, 7);
    std::weak_ptr<std::vector<int>> weak = shared;
    EXPECT_EQ(shared->at(2), 7);
    EXPECT_FALSE(weak.expired());
}

}  // namespace
}  // namespace halcyra
