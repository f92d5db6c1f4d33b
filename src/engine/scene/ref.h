// The checked pointer to nodes and components. It owns nothing, and is empty once its object is destroyed.
#pragma once

#include <concepts>
#include <cstdint>

#include "base/argument.h"
#include "base/checked.h"
#include "base/value.h"

namespace halcyra {

class Component;
class Node;

// What nodes and components have in common: a life that a Ref can watch.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once destroyed. The memory stays valid to the end of the frame.
    bool Alive() const { return *cell_ == id_; }
    // Never used twice in a process.
    uint64_t Id() const { return id_; }

protected:
    Object();
    void Expire();

private:
    template <class>
    friend class Ref;

    // Holds `id_` while the object lives. Cells are reused but never freed.
    uint64_t* cell_;
    uint64_t id_;
};

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (!object) return;
        cell_ = static_cast<const Object*>(object)->cell_;
        id_ = static_cast<const Object*>(object)->id_;
    }
    template <std::same_as<T> U = T>
    Ref(std::type_identity_t<U>& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Get()), cell_(other.cell_), id_(other.id_) {}

    explicit operator bool() const { return Get() != nullptr; }
    T* Get() const { return object_ && *cell_ == id_ ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowEmpty("Ref", detail::SpellType<T>());
        return object;
    }

    // Empty unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty pointers are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* object_ = nullptr;
    const uint64_t* cell_ = nullptr;
    uint64_t id_ = 0;
};

struct LinkOperations {
    Object* (*get)(const void* link);
    // Empties the link for an object that is not of its type.
    void (*set)(void* link, Object* object);
    bool (*accepts)(Object& object);

    // The object itself if the link accepts it, else its node or the first fitting component on that node.
    Object* Fit(Object& object) const;
};

namespace detail {
template <class T>
inline constexpr LinkOperations kRefOperations{
    [](const void* link) -> Object* { return static_cast<const Ref<T>*>(link)->Get(); },
    [](void* link, Object* object) { *static_cast<Ref<T>*>(link) = dynamic_cast<T*>(object); },
    [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; },
};
}  // namespace detail

template <class T>
inline constexpr const LinkOperations* kLinkOperations<Ref<T>> = &detail::kRefOperations<T>;

// A receiver may ask for a component where its node was sent, and the other way round.
template <class T>
struct ArgumentForm<Ref<T>> {
    static std::any Pack(const Ref<T>& value) { return Ref<Object>(value); }
    static std::optional<Ref<T>> Unpack(const std::any& packed) {
        const auto* sent = std::any_cast<Ref<Object>>(&packed);
        if (!sent) return std::nullopt;
        if (!*sent) return Ref<T>();
        Object* fitting = detail::kRefOperations<T>.Fit(**sent);
        return fitting ? std::optional(Ref<T>(dynamic_cast<T*>(fitting))) : std::nullopt;
    }
};

}  // namespace halcyra
