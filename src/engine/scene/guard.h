// The net at each boundary between engine and game: a failure is logged with its place, and the frame goes on.
#pragma once

#include <exception>
#include <string_view>

namespace halcyra {

class Component;

namespace detail {
void LogFailure(const Component* component, std::string_view place, const std::exception& failure);
}

// Answers whether `body` ran to its end. The component, which may be null, names the class and node in the log.
template <class Body>
bool Guarded(const Component* component, std::string_view place, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        detail::LogFailure(component, place, failure);
        return false;
    }
}

template <class Body>
bool Guarded(std::string_view place, Body&& body) {
    return Guarded(nullptr, place, body);
}

}  // namespace halcyra
