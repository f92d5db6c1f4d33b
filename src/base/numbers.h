// The one truncation, the one rounding, and reading numbers from text without a locale.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

#include "base/text.h"

namespace halcyra {

// Toward zero. Values beyond the type give its limits, and NaN gives 0.
template <std::integral Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// To the nearest whole number, halves to the even one.
template <std::integral Integer = int>
Integer RoundHalfEven(double value) {
    return Truncate<Integer>(std::nearbyint(value));
}

// The whole text as a decimal number of that type. White space around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    if (failure != std::errc{} || stop != end) return std::nullopt;
    if constexpr (std::floating_point<Number>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

// "true" or "false", in any case.
inline std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace halcyra
