// A set of object ids, kept in order in one block of memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace halcyra::sandbox {

// A player in a crowd knows thousands of objects, and each tick looks every one of them up: in a tree, whose nodes lie
// all over the heap, those lookups walk through more memory than a processor keeps, and push out what the client's
// frame reads next.
class IdSet {
public:
    bool Contains(int id) const { return std::ranges::binary_search(ids_, id); }

    // False when it was there already.
    bool Insert(int id) {
        const auto at = std::ranges::lower_bound(ids_, id);
        if (at != ids_.end() && *at == id) return false;
        ids_.insert(at, id);
        return true;
    }

    // False when it was not there.
    bool Erase(int id) {
        const auto at = std::ranges::lower_bound(ids_, id);
        if (at == ids_.end() || *at != id) return false;
        ids_.erase(at);
        return true;
    }

    size_t Size() const { return ids_.size(); }
    void Clear() { ids_.clear(); }
    // In increasing order.
    const std::vector<int>& Ids() const { return ids_; }

private:
    std::vector<int> ids_;
};

}  // namespace halcyra::sandbox
