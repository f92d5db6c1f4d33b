#include "base/slots.h"

#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace halcyra::slots {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALCYRA_SLOTS_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HALCYRA_SLOTS_FROM_HEAP 1
#endif

#ifndef HALCYRA_SLOTS_FROM_HEAP
constexpr size_t kStep = alignof(std::max_align_t);
constexpr size_t kClasses = kLargest / kStep;
constexpr size_t kBlockBytes = size_t{16} << 10;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// Blocks are never handed back: a crowd's routines come and go in about the same numbers, and a slot that was freed
// serves the next of its size. The blocks stay reachable until the program ends.
struct Pool {
    std::mutex mutex;
    std::array<SizeClass, kClasses> classes;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

Pool& ThePool() {
    // Made on first use and never destroyed, so that a frame freed while statics are torn down finds it.
    static Pool* const pool = new Pool;
    return *pool;
}
#endif

}  // namespace

void* Take(size_t size) {
#ifdef HALCYRA_SLOTS_FROM_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > kLargest) return ::operator new(size);
    const size_t index = (size - 1) / kStep;
    const size_t bytes = (index + 1) * kStep;
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SizeClass& sized = pool.classes[index];
    if (FreeSlot* slot = sized.free) {
        sized.free = slot->next;
        return slot;
    }
    if (sized.next == sized.end) {
        auto& block = pool.blocks.emplace_back(new std::byte[kBlockBytes]);
        sized.next = block.get();
        sized.end = sized.next + kBlockBytes / bytes * bytes;
    }
    return std::exchange(sized.next, sized.next + bytes);
#endif
}

void Give(void* slot, size_t size) noexcept {
#ifdef HALCYRA_SLOTS_FROM_HEAP
    ::operator delete(slot, size);
#else
    if (slot == nullptr) return;
    if (size == 0 || size > kLargest) return ::operator delete(slot, size);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SizeClass& sized = pool.classes[(size - 1) / kStep];
    sized.free = ::new (slot) FreeSlot{sized.free};
#endif
}

}  // namespace halcyra::slots
