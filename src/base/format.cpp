/*
 * Fills the brace items of a text with styled values. FormatList walks the text and hands each
 * closed item to FillItem, which splits it and has FormatValue turn the argument into text through
 * Styler. Numbers, apart from whole ones in hexadecimal, become a Decimal while their style
 * becomes a Picture, and Draw joins the two. Rounding and grouping are done on digit strings, not
 * on binary numbers.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "base/text.h"

namespace halcyra {
namespace {

constexpr int kMostPlaces = 99;
constexpr int kWidestItem = 1000;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as decimal digits, so that rounding is done on what a reader would see: 2.675 shows as 2.68.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    // Works on the joined digits. 1 and 234 moved by 2 give 123 and 4; moved by -3 the point falls
    // two places before the digits, so whole is empty and fraction is 001234.
    void MovePointRight(int places) {
        const std::string digits = whole + fraction;
        const int point = static_cast<int>(whole.size()) + places;
        if (point <= 0) {
            whole.clear();
            fraction = std::string(-point, '0') + digits;
            return;
        }
        whole = digits.substr(0, point);
        whole.resize(point, '0');
        fraction = digits.substr(std::min<size_t>(point, digits.size()));
    }

    // Halves go away from zero.
    void Round(size_t places) {
        // Only the first dropped digit decides. 9.995 to two places starts a carry that turns 99
        // into 00 and 9 into 0, and the carry left over puts a 1 in front: 10.00.
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }
};

struct Picture {
    size_t leastWholeDigits = 1;
    size_t leastPlaces = 0;
    size_t mostPlaces = 0;
    bool grouped = false;
    std::string prefix;
    std::string suffix;
};

template <std::integral Whole>
Decimal ToDecimal(Whole number) {
    // The sign is cut from the text because negating the lowest int64_t would overflow.
    const std::string digits = fmt::to_string(number);
    const bool negative = digits.front() == '-';
    return {negative, digits.substr(negative ? 1 : 0), ""};
}

template <std::floating_point Real>
Decimal ToDecimal(Real number) {
    constexpr int kDigits = std::is_same_v<Real, float> ? kFloatDigits : kDoubleDigits;
    // Needs a finite number. Only as many digits are kept as the type holds reliably, so the
    // double nearest to 2.675, which is slightly below it, is still read as 2.675.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), kDigits - 1);
    Decimal decimal{number < 0, scientific.substr(0, 1), scientific.substr(2, kDigits - 1)};
    decimal.MovePointRight(ParseNumber<int>(scientific.substr(scientific.find('e') + 1)).value_or(0));
    return decimal;
}

// The picture starts at the first 0 or # and runs on over 0, #, comma and point; the text around
// it is kept as it is. #,##0.0# means grouped, at least one whole digit, and one to two places. A
// style without 0 or #, such as the empty one, shows up to 99 places.
Picture ReadPicture(std::string_view style) {
    const size_t first = style.find_first_of("0#");
    if (first == std::string_view::npos) return {.mostPlaces = kMostPlaces};
    const size_t end = std::min(style.find_first_not_of("0#,.", first), style.size());
    const std::string_view digits = style.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.leastWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastPlaces = static_cast<size_t>(std::ranges::count(fraction, '0')),
            .mostPlaces = fraction.size(),
            .grouped = Contains(whole, ","),
            .prefix = std::string(style.substr(0, first)),
            .suffix = std::string(style.substr(end))};
}

// The count after a one-letter style, as in "N0"; -1 for the letter alone.
std::optional<int> LetterStyleCount(std::string_view style) {
    if (style.empty() || !Contains("NnFfDdPpXx", style.substr(0, 1))) return std::nullopt;
    if (style.size() == 1) return -1;
    // An unsigned parse refuses N-1, so -1 is free to mean no count. N100 is above the limit and
    // is read as a picture instead.
    const auto count = ParseNumber<unsigned>(style.substr(1));
    return count && *count <= kMostPlaces ? std::optional<int>(*count) : std::nullopt;
}

Picture PictureOf(std::string_view style) {
    const auto count = LetterStyleCount(style);
    if (!count) return ReadPicture(style);
    const size_t places = *count < 0 ? 2 : *count;
    switch (ToUpper(style).front()) {
        case 'N': return {.leastPlaces = places, .mostPlaces = places, .grouped = true};
        case 'F': return {.leastPlaces = places, .mostPlaces = places};
        case 'P': return {.leastPlaces = places, .mostPlaces = places, .grouped = true, .suffix = "%"};
        default: return {.leastWholeDigits = static_cast<size_t>(std::max(*count, 1))};
    }
}

std::string Draw(Decimal number, const Picture& picture) {
    // Must come before rounding: 0.125 in 0.0% becomes 12.5%, while rounding first would leave
    // 10%.
    if (Contains(picture.prefix + picture.suffix, "%")) number.MovePointRight(2);
    number.Round(picture.mostPlaces);
    auto& [negative, whole, fraction] = number;
    whole.erase(0, whole.find_first_not_of('0'));
    const size_t usedPlaces = fraction.find_last_not_of('0') + 1;
    // Judged after rounding, so -0.004 in F2 is 0.00 without a sign.
    const bool zero = whole.empty() && usedPlaces == 0;
    fraction.resize(std::max(usedPlaces, picture.leastPlaces));
    // Zeros go in before the commas, so 7 in 0,000 is 0,007.
    if (whole.size() < picture.leastWholeDigits) whole.insert(0, picture.leastWholeDigits - whole.size(), '0');
    for (auto comma = std::ssize(whole) - 3; picture.grouped && comma > 0; comma -= 3) {
        whole.insert(comma, ",");
    }
    return (negative && !zero ? "-" : "") + picture.prefix + whole + (fraction.empty() ? "" : ".") + fraction +
           picture.suffix;
}

struct Styler {
    std::string_view style;

    std::string operator()(std::string_view text) const { return std::string(text); }

    std::string operator()(DateTime date) const { return style.empty() ? date.ToString() : date.ToString(style); }

    std::string operator()(std::integral auto number) const {
        const auto count = LetterStyleCount(style);
        if (count && style.front() == 'X') return fmt::format("{:0{}X}", number, std::max(*count, 1));
        if (count && style.front() == 'x') return fmt::format("{:0{}x}", number, std::max(*count, 1));
        return Draw(ToDecimal(number), PictureOf(style));
    }

    std::string operator()(std::floating_point auto number) const {
        // NaN and infinity have no exponent for ToDecimal to read, so they are answered here.
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
        return Draw(ToDecimal(number), PictureOf(style));
    }
};

// `item` is the text between the braces.
std::optional<std::string> FillItem(std::string_view item, std::initializer_list<FormatArgument> arguments) {
    // 1,-8:F2 gives index 1, width -8 and style F2. Only the first colon splits, so a style may
    // hold colons itself.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
    const size_t comma = head.find(',');
    const auto index = ParseNumber<size_t>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width || *width > kWidestItem || *width < -kWidestItem) {
        return std::nullopt;
    }
    const std::string text = FormatValue(arguments.begin()[*index], style);
    // The width is a minimum: longer text is not cut. A negative one puts the padding on the
    // right.
    const std::string padding(std::max(std::abs(*width) - Utf16Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view style) {
    return std::visit(Styler{style}, argument.value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        // The next brace must be a closing one. In {{0}} it is an opening one, so the pair is
        // written as {, then comes 0, then }} as }.
        const size_t close = format.front() == '{' ? format.find_first_of("{}", 1) : std::string_view::npos;
        const bool isItem = close != std::string_view::npos && format[close] == '}';
        if (const auto filled = isItem ? FillItem(format.substr(1, close - 1), arguments) : std::nullopt) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace halcyra
