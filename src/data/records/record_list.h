// Finding and replacing shared records in a list by a key, which is a field or a getter of theirs.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/checked.h"

namespace halcyra {

template <class Record, class Key, class Value>
Shared<Record> FindRecord(const std::vector<Shared<Record>>& records, Key key, const Value& value) {
    for (const Shared<Record>& record : records) {
        if (std::invoke(key, *record) == value) return record;
    }
    return {};
}

template <class Record, class Key, class Value>
void RemoveRecord(std::vector<Shared<Record>>& records, Key key, const Value& value) {
    if (const Shared<Record> found = FindRecord(records, key, value)) std::erase(records, found);
}

// A record with the same key gives up its place.
template <class Record, class Key>
void ReplaceOrAppend(std::vector<Shared<Record>>& records, Key key, const Shared<Record>& record) {
    if (const Shared<Record> found = FindRecord(records, key, std::invoke(key, *record))) {
        std::ranges::replace(records, found, record);
    } else {
        records.push_back(record);
    }
}

}  // namespace halcyra
