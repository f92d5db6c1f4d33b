#include "base/text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>

namespace halcyra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr int kSurrogateBits = 10;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateMask) == kind;
}

int UnitsOf(char32_t letter) {
    return letter >= kFirstPaired ? 2 : 1;
}

char AsciiLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string letters = ToUtf32(text);
    for (char32_t& letter : letters) {
        letter = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(letter)));
    }
    return ToUtf8(letters);
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &letter);
        letters += length > 0 ? static_cast<char32_t>(letter) : kReplacement;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return letters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t letter : ToUtf32(text)) {
        if (letter < kFirstPaired) {
            units += static_cast<char16_t>(letter);
        } else {
            units += static_cast<char16_t>(kHighSurrogates | (letter - kFirstPaired) >> kSurrogateBits);
            units += static_cast<char16_t>(kLowSurrogates | (letter & kSurrogateMask));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        const auto code = static_cast<utf8proc_int32_t>(letter);
        utf8proc_uint8_t buffer[4];
        const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacement, buffer);
        bytes.append(buffer, buffer + length);
    }
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string letters;
    for (const char16_t unit : text) {
        if (IsSurrogate(unit, kLowSurrogates) && !letters.empty() && IsSurrogate(letters.back(), kHighSurrogates)) {
            const char32_t high = letters.back() & kSurrogateMask;
            letters.back() = kFirstPaired + (high << kSurrogateBits | (unit & kSurrogateMask));
        } else {
            letters += unit;
        }
    }
    return ToUtf8(letters);
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf16Substring(std::string_view text, int start, int count) {
    std::u32string piece;
    const int64_t end = int64_t{start} + count;
    int64_t position = 0;
    for (const char32_t letter : ToUtf32(text)) {
        if (position >= start && position + UnitsOf(letter) <= end) piece += letter;
        position += UnitsOf(letter);
    }
    return ToUtf8(piece);
}

int CompareUtf16(std::string_view a, std::string_view b) {
    return ToUtf16(a).compare(ToUtf16(b));
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

CharacterKind KindOf(char16_t unit) {
    switch (utf8proc_category(unit)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL: return CharacterKind::CasedLetter;
        case UTF8PROC_CATEGORY_LO: return CharacterKind::OtherLetter;
        case UTF8PROC_CATEGORY_ND: return CharacterKind::Digit;
        default: return CharacterKind::Other;
    }
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t found = 0;
    while (!from.empty() && (found = text.find(from)) != std::string_view::npos) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t found = 0;
    while ((found = text.find(separator)) != std::string_view::npos) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const char lower = AsciiLower(byte);
        const bool plain =
            (lower >= 'a' && lower <= 'z') || (byte >= '0' && byte <= '9') || Contains("-._~", {&byte, 1});
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace halcyra
