// Checked pointers to records and table rows: they test false when empty and throw when followed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "base/type_name.h"

namespace halcyra {

namespace detail {
[[noreturn]] void ThrowEmpty(const char* pointerKind, const char* spelledType);
[[noreturn]] void ThrowOutOfRange(long long index, size_t size);
}  // namespace detail

// A record that is held in many places.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : pointer_(other.Unchecked()) {}

    explicit operator bool() const { return pointer_ != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer_) detail::ThrowEmpty("Shared", detail::SpellType<T>());
        return pointer_.get();
    }
    T* Get() const { return pointer_.get(); }
    const std::shared_ptr<T>& Unchecked() const { return pointer_; }

    // Empty unless the record is a U.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(pointer_);
    }

    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// The back link to a shared record. It is empty once the record is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const Shared<T>& shared) : pointer_(shared.Unchecked()) {}
    Weak(std::weak_ptr<T> pointer) : pointer_(std::move(pointer)) {}

    explicit operator bool() const { return !pointer_.expired(); }
    Shared<T> Lock() const { return pointer_.lock(); }
    // The record stays alive to the end of the expression.
    Shared<T> operator->() const { return Lock(); }

private:
    std::weak_ptr<T> pointer_;
};

// The result of a table lookup. Tables last for the whole run, so a row may be kept.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    Row(const T* row) : row_(row) {}

    explicit operator bool() const { return row_ != nullptr; }
    const T& operator*() const { return *operator->(); }
    const T* operator->() const {
        if (!row_) detail::ThrowEmpty("Row", detail::SpellType<T>());
        return row_;
    }
    const T* Get() const { return row_; }

    bool operator==(const Row&) const = default;

private:
    const T* row_ = nullptr;
};

// The first row that matches.
template <class Rows, class Predicate>
Row<typename Rows::value_type> FindRow(const Rows& rows, Predicate matches) {
    for (const auto& row : rows) {
        if (matches(row)) return &row;
    }
    return {};
}

// The first row whose column holds the key: FindRow(table->store, &XML_Store_Store::index, 3).
template <class Rows, class Column, class Key>
Row<typename Rows::value_type> FindRow(const Rows& rows, Column column, const Key& key) {
    return FindRow(rows, [&](const auto& row) { return row.*column == key; });
}

template <class Container>
bool InRange(const Container& container, long long index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(container);
}

// The row at a position; empty when there is none.
template <class Rows>
Row<typename Rows::value_type> RowAt(const Rows& rows, long long index) {
    return InRange(rows, index) ? &rows[static_cast<size_t>(index)] : nullptr;
}

// The element at a position that ought to exist; throws when it does not.
template <class Container>
decltype(auto) At(Container& container, long long index) {
    if (!InRange(container, index)) detail::ThrowOutOfRange(index, std::size(container));
    return container[static_cast<size_t>(index)];
}

}  // namespace halcyra
