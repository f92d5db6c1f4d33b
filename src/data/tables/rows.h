// The ways of finding a row in a table's lists.
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/checked.h"

namespace halcyra::TXGameTable {

template <class T>
Row<T> FirstRow(const std::vector<T>& rows) {
    return RowAt(rows, 0);
}

// Nested lists are wrapped in a holder element, and only the first holder counts. Without one there are no rows.
template <class Holder, class T>
const std::vector<T>& HeldRows(const std::vector<Holder>& holders, std::vector<T> Holder::* rows) {
    static const std::vector<T> kNoRows;
    return holders.empty() ? kNoRows : holders.front().*rows;
}

void WarnOfRepeatedKey(std::string_view rowClass, int key);

// For the tables that are searched in list order: of two rows with one key only the first can ever be found.
template <class T, class Column>
void WarnOfRepeatedKeys(const std::vector<T>& rows, Column keyColumn) {
    std::unordered_set<int> keys;
    for (const T& row : rows) {
        const int key = static_cast<int>(row.*keyColumn);
        if (!keys.insert(key).second) WarnOfRepeatedKey(TypeName<T>(), key);
    }
}

// A lookup over rows that their table owns.
template <class Key, class T>
class RowIndex {
public:
    // Starts afresh. Of two rows with one key the first is kept, with a warning.
    template <class Column>
    void Build(const std::vector<T>& rows, Column keyColumn) {
        Clear();
        for (const T& row : rows) {
            const auto key = static_cast<Key>(row.*keyColumn);
            if (!Add(key, row)) WarnOfRepeatedKey(TypeName<T>(), key);
        }
    }

    // False when the key is taken; the earlier row keeps it.
    bool Add(const Key& key, const T& row) { return rows_.try_emplace(key, &row).second; }

    Row<T> Find(const Key& key) const {
        const auto found = rows_.find(key);
        return Row<T>(found == rows_.end() ? nullptr : found->second);
    }

    size_t Size() const { return rows_.size(); }
    void Clear() { rows_.clear(); }

private:
    std::unordered_map<Key, const T*> rows_;
};

}  // namespace halcyra::TXGameTable
