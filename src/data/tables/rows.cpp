/*
 * Logs a repeated key and changes nothing; keeping the first row is the caller's work.
 */
#include "data/tables/rows.h"

#include "base/log.h"

namespace halcyra::TXGameTable {

void WarnOfRepeatedKey(std::string_view rowClass, int key) {
    LogWarning("Two rows of {} have the key {}; the first is used", rowClass, key);
}

}  // namespace halcyra::TXGameTable
