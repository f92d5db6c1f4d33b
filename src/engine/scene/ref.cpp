#include "engine/scene/ref.h"

#include <sys/mman.h>

#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define HALCYRA_LEAK_ROOTS(address, bytes) __lsan_register_root_region(address, bytes)
#endif
#endif
#ifndef HALCYRA_LEAK_ROOTS
#define HALCYRA_LEAK_ROOTS(address, bytes) ((void)(address), (void)(bytes))
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, bytes) ((void)(address), (void)(bytes))
#define ASAN_UNPOISON_MEMORY_REGION(address, bytes) ((void)(address), (void)(bytes))
#endif

#include "engine/scene/component.h"

namespace halcyra {
namespace {

// In front of each object in a slot: the free list's link while the slot is free, and the object's cell.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) SlotHead {
    SlotHead* nextFree = nullptr;
    uint64_t cell = 0;
};

// Slots come in sizes of whole grains, so that every object is aligned as `new` would align it.
constexpr size_t kGrain = sizeof(SlotHead);
// Slots of one size are cut from chunks that start on a boundary of their own size, so that a slot finds its chunk
// from its address, and the pages of an empty chunk can be handed back to the system.
constexpr size_t kChunkBytes = 16 * 1024;
// Larger objects, which are rare, come from the heap and take a cell from the table.
constexpr size_t kLargestInSlots = 2 * 1024;
constexpr size_t kRegionBytes = 4 * 1024 * 1024;
constexpr size_t kRegionAlignment = 2 * 1024 * 1024;

struct Chunk {
    std::byte* memory = nullptr;
    SlotHead* free = nullptr;
    size_t used = 0;
    // In its size's list of chunks with free slots.
    bool open = false;
};

// The first grain of a chunk, while it is in use.
struct alignas(kGrain) ChunkHead {
    Chunk* chunk;
};

struct SlotSize {
    // Those with free slots; the last is the one that slots are taken from.
    std::vector<Chunk*> open;
    // Empty chunks whose pages went back to the system. They still read, as zeros. Each serves its own size again
    // only: cut into slots of another size, an old Ref's cell could lie inside a new object.
    std::vector<Chunk*> handedBack;
    // Open chunks that hold nothing. One is kept, so that a size that comes and goes at a chunk's edge does not
    // hand pages back and take them again each time.
    int empty = 0;
};

uintptr_t Address(const void* memory) {
    return reinterpret_cast<uintptr_t>(memory);
}

size_t GrainsFor(size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

// Objects are made and destroyed on the main thread only.
class Slots {
public:
    void* Take(size_t bytes) {
        const size_t grains = GrainsFor(bytes);
        if (grains * kGrain > kLargestInSlots) return nullptr;
        SlotSize& size = sizes_[grains];
        if (size.open.empty()) Open(size, grains);
        Chunk& chunk = *size.open.back();
        if (chunk.used++ == 0) --size.empty;
        SlotHead* head = std::exchange(chunk.free, chunk.free->nextFree);
        head->nextFree = nullptr;
        if (!chunk.free) {
            chunk.open = false;
            size.open.pop_back();
        }
        newest_ = head + 1;
        newestBytes_ = grains * kGrain;
        ASAN_UNPOISON_MEMORY_REGION(newest_, newestBytes_);
        return newest_;
    }

    // False for memory that did not come from a slot.
    bool Give(void* memory, size_t bytes) {
        const size_t grains = GrainsFor(bytes);
        if (grains * kGrain > kLargestInSlots) return false;
        if (newest_ == memory) newest_ = nullptr;
        ASAN_POISON_MEMORY_REGION(memory, grains * kGrain);
        SlotHead* head = static_cast<SlotHead*>(memory) - 1;
        Chunk& chunk = *reinterpret_cast<ChunkHead*>(Address(memory) & ~(kChunkBytes - 1))->chunk;
        SlotSize& size = sizes_[grains];
        head->nextFree = std::exchange(chunk.free, head);
        if (!std::exchange(chunk.open, true)) size.open.push_back(&chunk);
        if (--chunk.used == 0 && ++size.empty > 1) HandBack(size, chunk);
        return true;
    }

    // The cell of the slot just handed out, for the first object that is built in it. Null for anything else: an
    // object on the stack, a member, or one built while another was on its way.
    uint64_t* ClaimCell(const Object* object) {
        const uintptr_t at = Address(object);
        if (!newest_ || at < Address(newest_) || at >= Address(newest_) + newestBytes_) return nullptr;
        SlotHead* head = static_cast<SlotHead*>(std::exchange(newest_, nullptr)) - 1;
        return head->cell == 0 ? &head->cell : nullptr;
    }

    uint64_t* TakeTableCell() {
        if (spareCells_.empty()) spareCells_.push_back(&table_.emplace_back());
        uint64_t* cell = spareCells_.back();
        spareCells_.pop_back();
        return cell;
    }

    void GiveTableCell(uint64_t* cell) { spareCells_.push_back(cell); }

    uint64_t NextId() { return ++lastId_; }

private:
    // A chunk that was handed back is taken again before a new one. Either way its cells read 0, and writing 0
    // there again does no harm, since no id is 0.
    void Open(SlotSize& size, size_t grains) {
        Chunk* chunk = nullptr;
        if (!size.handedBack.empty()) {
            chunk = size.handedBack.back();
            size.handedBack.pop_back();
        } else {
            chunk = &chunks_.emplace_back(Chunk{CarveChunk()});
        }
        new (chunk->memory) ChunkHead{chunk};
        const size_t slotBytes = kGrain * (grains + 1);
        // The first slot is handed out first.
        for (size_t slot = (kChunkBytes - kGrain) / slotBytes; slot-- > 0;) {
            auto* head = new (chunk->memory + kGrain + slot * slotBytes) SlotHead{chunk->free, 0};
            chunk->free = head;
            ASAN_POISON_MEMORY_REGION(head + 1, slotBytes - kGrain);
        }
        chunk->open = true;
        size.open.push_back(chunk);
        ++size.empty;
    }

    // Chunks are cut from regions of their own, so that they leave no holes among the heap's other blocks.
    std::byte* CarveChunk() {
        if (carved_ == regionEnd_) {
            const size_t mapped = kRegionBytes + kRegionAlignment;
            void* memory =
                mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (memory == MAP_FAILED) throw std::bad_alloc();
            const uintptr_t start = (Address(memory) + kRegionAlignment - 1) & ~(kRegionAlignment - 1);
            if (start > Address(memory)) munmap(memory, start - Address(memory));
            const uintptr_t end = start + kRegionBytes;
            if (Address(memory) + mapped > end) munmap(reinterpret_cast<void*>(end), Address(memory) + mapped - end);
            carved_ = reinterpret_cast<std::byte*>(start);
            regionEnd_ = carved_ + kRegionBytes;
            // Like the heap: a frame walks objects all over their regions.
            madvise(carved_, kRegionBytes, MADV_HUGEPAGE);
            // What the objects point to is held, as far as a leak check can tell.
            HALCYRA_LEAK_ROOTS(carved_, kRegionBytes);
        }
        return std::exchange(carved_, carved_ + kChunkBytes);
    }

    void HandBack(SlotSize& size, Chunk& chunk) {
        std::erase(size.open, &chunk);
        chunk.open = false;
        chunk.free = nullptr;
        --size.empty;
        madvise(chunk.memory, kChunkBytes, MADV_DONTNEED);
        size.handedBack.push_back(&chunk);
    }

    std::vector<SlotSize> sizes_ = std::vector<SlotSize>(kLargestInSlots / kGrain + 1);
    // Never freed, so that a stale Ref can always read its cell.
    std::deque<Chunk> chunks_;
    std::byte* carved_ = nullptr;
    std::byte* regionEnd_ = nullptr;
    void* newest_ = nullptr;
    size_t newestBytes_ = 0;

    std::deque<uint64_t> table_;
    std::vector<uint64_t*> spareCells_;
    uint64_t lastId_ = 0;
};

Slots& TheSlots() {
    // Never destroyed: static Refs outlive everything else, and so must the cells that they read.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

void* Object::operator new(std::size_t size) {
    if (void* memory = TheSlots().Take(size)) return memory;
    return ::operator new(size);
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    if (!TheSlots().Give(memory, size)) ::operator delete(memory, size);
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(memory, size, alignment);
}

Object::Object() : id_(TheSlots().NextId()) {
    if (uint64_t* cell = TheSlots().ClaimCell(this)) {
        cell_ = cell;
        slotCell_ = true;
    } else {
        cell_ = TheSlots().TakeTableCell();
    }
    *cell_ = id_;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!Alive()) return;
    *cell_ = 0;
    if (!slotCell_) TheSlots().GiveTableCell(cell_);
}

Object* LinkOperations::Fit(Object& object) const {
    if (accepts(object)) return &object;
    auto* component = dynamic_cast<Component*>(&object);
    Node& node = component ? component->GetNode() : static_cast<Node&>(object);
    if (accepts(node)) return &node;
    for (Component* candidate : node.Components()) {
        if (accepts(*candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace halcyra
