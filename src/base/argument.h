// The one value, or none, that a call by name carries.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/value.h"

namespace halcyra {

// How a type travels in an Argument. By default the receiver must ask for exactly the type that was sent.
template <class V>
struct ArgumentForm {
    static std::any Pack(const V& value) { return value; }
    static std::optional<V> Unpack(const std::any& packed) {
        const V* value = std::any_cast<V>(&packed);
        return value ? std::optional<V>(*value) : std::nullopt;
    }
};

// Numbers, flags and enums convert to one another.
template <class V>
    requires std::is_arithmetic_v<V> || std::is_enum_v<V>
struct ArgumentForm<V> {
    static std::any Pack(V value) {
        return static_cast<std::conditional_t<std::is_floating_point_v<V>, double, int64_t>>(value);
    }
    static std::optional<V> Unpack(const std::any& packed) {
        if (const auto* whole = std::any_cast<int64_t>(&packed)) return static_cast<V>(*whole);
        const auto* real = std::any_cast<double>(&packed);
        if (!real) return std::nullopt;
        if constexpr (std::is_floating_point_v<V>) {
            return static_cast<V>(*real);
        } else {
            return static_cast<V>(Truncate<int64_t>(*real));
        }
    }
};

class Argument {
public:
    Argument() = default;

    template <class V>
        requires(!std::is_same_v<V, Argument>)
    Argument(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            packed_ = std::string(value);
        } else {
            packed_ = ArgumentForm<V>::Pack(value);
        }
    }

    bool Empty() const { return !packed_.has_value(); }

    // Text also converts to any type with a text form, which is how a template passes constants.
    template <class V>
    std::optional<V> TryAs() const {
        if constexpr (HasTextForm<V>) {
            if (const auto* text = std::any_cast<std::string>(&packed_)) return ParseValue<V>(*text);
        }
        return ArgumentForm<V>::Unpack(packed_);
    }

    // Throws when the value is absent or of another type.
    template <class V>
    V As() const {
        if constexpr (std::is_same_v<V, std::string_view>) {
            if (const auto* text = std::any_cast<std::string>(&packed_)) return *text;
        } else if (auto value = TryAs<V>()) {
            return std::move(*value);
        }
        ThrowMismatch(TypeName<V>());
    }

private:
    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    std::any packed_;
};

}  // namespace halcyra
