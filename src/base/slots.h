// Slots of a few fixed sizes, cut in turn from large blocks, for small objects that are made and freed often and read
// together: a crowd's routines and their frames. Objects of one size then lie side by side, in the order they were
// made, where the general heap scatters them among everything else that was made at the same time.
#pragma once

#include <cstddef>
#include <new>

namespace halcyra::slots {

// The largest size served; larger sizes go to the heap.
inline constexpr size_t kLargest = 1024;

// Memory for `size` bytes, aligned for any object of that size. A freed slot serves the next object of its size.
void* Take(size_t size);
// Hands back what Take gave for the same size.
void Give(void* slot, size_t size) noexcept;

// An allocator for the standard library's containers and shared pointers.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { Give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace halcyra::slots
