// State that exists once in a run. It is made at first use and dies with the Engine, so the next run starts fresh.
//
//     class AccountManager {
//     public:
//         static constexpr Global<AccountManager> instance{};
#pragma once

#include <memory>
#include <type_traits>

#include "base/checked.h"

namespace halcyra {

namespace detail {
void AtEndOfRun(void (*destroy)());

template <class T, class Tag>
inline T* globalObject = nullptr;
}  // namespace detail

// Newest first. The Engine calls this when it ends.
void DestroyGlobals();

// For the main thread. `Tag` tells apart two globals of one type.
template <class T, class Tag = void>
class Global {
public:
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    // Throws for a type that cannot be made without arguments and has not been installed.
    static T& Get() {
        if (T* object = Existing()) return *object;
        if constexpr (std::is_default_constructible_v<T>) {
            return Install(std::make_unique<T>());
        } else {
            detail::ThrowEmpty("Global", detail::SpellType<T>());
        }
    }

    // Null before the first use.
    static T* Existing() { return detail::globalObject<T, Tag>; }

    // Supplies the object, in place of any earlier one.
    static T& Install(std::unique_ptr<T> object) {
        Destroy();
        detail::AtEndOfRun(&Destroy);
        return *(detail::globalObject<T, Tag> = object.release());
    }

private:
    static void Destroy() { delete std::exchange(detail::globalObject<T, Tag>, nullptr); }
};

}  // namespace halcyra
