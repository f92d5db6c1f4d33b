// Asking the memory for what a walk will read a few steps later.
#pragma once

namespace halcyra {

// A hint only: it reads nothing, and an address that is not mapped is passed over.
inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace halcyra
