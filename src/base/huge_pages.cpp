#include "base/huge_pages.h"

#include <unistd.h>

#include <cstdlib>

namespace halcyra {
namespace {

constexpr const char* kAllocatorSettings = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";

}  // namespace

void BackTheHeapWithHugePages(char** argv) {
    // Set by whoever started the program, or by the first run of this one: either way, they stand.
    if (std::getenv(kAllocatorSettings) != nullptr) return;
    if (setenv(kAllocatorSettings, kHugePages, 0) != 0) return;
    execv("/proc/self/exe", argv);
    // The program could not be run again; it goes on as it is, with the setting harmlessly left for its children.
}

}  // namespace halcyra
