// Backing the heap with transparent huge pages, where the system hands them out on request. A crowd's frame walks
// objects spread over the whole heap, and with small pages a large part of its time goes to missed address
// translations.
#pragma once

namespace halcyra {

// Runs the program again, at once, with the allocator told to ask for huge pages, unless the allocator's settings have
// been chosen already. Call it first in main, before anything else has started. Returns only when it did nothing.
void BackTheHeapWithHugePages(char** argv);

}  // namespace halcyra
