// The formatter for everything that players read. It knows no locale and survives any format text.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/date_time.h"

namespace halcyra {

// One argument of `Format`. It borrows text, so it must not outlive the call.
struct FormatArgument {
    template <class Whole>
        requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    FormatArgument(Whole number) {
        if constexpr (std::is_unsigned_v<Whole>) {
            value = static_cast<uint64_t>(number);
        } else {
            value = static_cast<int64_t>(number);
        }
    }
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime date) : value(date) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, uint64_t, float, double, DateTime, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Fills items of the form {index[,width][:style]}; "{{" and "}}" are braces. An item that is malformed or has no
// argument stays as it is written.
//
//   numbers   N0 (1,234)  F2 (1234.00)  D2 (07)  X2 (0A)  P0 (50%), or a picture: 0.##  00  #,##0  0.0%
//   dates     a pattern of `DateTime::ToString`
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArgument(args)...});
}

// One value in one style: FormatValue(1234, "N0").
std::string FormatValue(const FormatArgument& argument, std::string_view style = {});

}  // namespace halcyra
