// A hash map that is walked in the order of insertion.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"

namespace halcyra {

// Entries never move, so a pointer to a value holds until that entry is removed.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<Key, std::string>;
    using Hash = std::conditional_t<kTextKeys, TextHash, std::hash<Key>>;
    using KeyView = std::conditional_t<kTextKeys, std::string_view, const Key&>;

public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    bool Contains(KeyView key) const { return index_.contains(key); }

    // Null when the key is absent.
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(KeyView key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    // A copy of the value, or `absent`. For checked pointers that is an empty one.
    Value Get(KeyView key, Value absent = {}) const {
        const Value* value = Find(key);
        return value ? *value : absent;
    }

    // Keeps an entry that is there already, and then answers false.
    bool Add(const Key& key, Value value) {
        if (index_.contains(key)) return false;
        index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
        return true;
    }

    // An entry that is there already keeps its place.
    void Set(const Key& key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    Value& operator[](const Key& key) {
        if (Value* present = Find(key)) return *present;
        Add(key, Value{});
        return entries_.back().second;
    }

    bool Remove(KeyView key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    // `matches` is given the key and the value.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto next = entries_.begin(); next != entries_.end();) {
            auto& [key, value] = *next++;
            if (matches(key, value)) Remove(key);
        }
    }

    // Copies, for walking while the map may change.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    void clear() { *this = {}; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<value_type> entries_;
    std::unordered_map<Key, typename std::list<value_type>::iterator, Hash, std::equal_to<>> index_;
};

}  // namespace halcyra
