/*
 * Decodes UTF-8 into one value per code point, works on the letters there and encodes them back;
 * case mapping, substrings and particles all take that path. UTF-16 is built where length,
 * position or order has to count its units. Searching, trimming and splitting stay on the raw
 * bytes, which works because UTF-8 never puts an ASCII byte inside a longer sequence. Particle
 * resolution writes its result from left to right and reads the word before a particle back from
 * that result.
 */
#include "base/text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>

namespace halcyra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first code point that takes two UTF-16 units.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr int kSurrogateBits = 10;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Clearing the ten payload bits leaves the marker of the kind: 0xDE00 becomes 0xDC00, so it is a
// low surrogate.
bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateMask) == kind;
}

int UnitsOf(char32_t letter) {
    return letter >= kFirstPaired ? 2 : 1;
}

// Changes A to Z alone, so the bytes of longer UTF-8 sequences pass through untouched.
char AsciiLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Maps one letter to exactly one letter, so the count of letters stays the same, though the count
// of bytes may change.
std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string letters = ToUtf32(text);
    for (char32_t& letter : letters) {
        letter = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(letter)));
    }
    return ToUtf8(letters);
}

// What decides a particle: whether the word before it ends in a final consonant, and whether that consonant is ㄹ.
enum class Ending { Unknown, Open, Closed, ClosedWithL };

// Hangul syllables lie without gaps between these two, and the 28 choices of final consonant, with
// "none" as the first, vary fastest.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr char32_t kFinalsPerSyllable = 28;
constexpr char32_t kFinalL = 8;

// Expects a syllable within the range above. 드 is 2268 places after the first, a multiple of 28,
// so it is open; 을 is 6980 places after it, which leaves 8, the final ㄹ.
Ending EndingOfSyllable(char32_t syllable) {
    const char32_t final = (syllable - kFirstSyllable) % kFinalsPerSyllable;
    if (final == 0) return Ending::Open;
    return final == kFinalL ? Ending::ClosedWithL : Ending::Closed;
}

// A number as it is read aloud: 일, 이, 삼 ... by its last digit; one that ends in 0 ends in 십, 백, 천, 만 or 영.
Ending EndingOfDigit(char32_t digit) {
    // The entry for 0 holds for each way of reading it, since none of 십, 백, 천, 만 and 영 ends in ㄹ.
    constexpr Ending kByDigit[] = {Ending::Closed,      Ending::ClosedWithL, Ending::Open,   Ending::Closed,
                                   Ending::Open,        Ending::Open,        Ending::Closed, Ending::ClosedWithL,
                                   Ending::ClosedWithL, Ending::Open};
    return kByDigit[digit - U'0'];
}

// True for an empty text as well, so the caller has to check the length.
bool IsHex(std::u32string_view text) {
    return std::ranges::all_of(text, [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
    });
}

// The inside of a bracket that labels read as markup, not as text.
bool IsMarkup(std::u32string_view inside) {
    constexpr std::u32string_view kStyles[] = {U"-", U"b", U"i", U"u", U"s", U"sub", U"sup"};
    // The length matters: "[12]" is no colour, so its 2 is read as a spoken digit.
    const bool colour = (inside.size() == 6 || inside.size() == 8) && IsHex(inside);
    return colour || inside.starts_with(U"/") || inside.starts_with(U"url=") ||
           std::ranges::find(kStyles, inside) != std::end(kStyles);
}

// The ending of the word that `text` closes with, read past markup, closing brackets and quotes.
Ending EndingBefore(std::u32string_view text) {
    constexpr std::u32string_view kClosers = U"])\"'」』>";
    // Each pass returns or drops at least one letter, so the loop ends. From "[카드][-]" it drops
    // "[-]" whole, then only the "]", and then reads 드.
    while (!text.empty()) {
        const char32_t last = text.back();
        if (last >= kFirstSyllable && last <= kLastSyllable) return EndingOfSyllable(last);
        if (last >= U'0' && last <= U'9') return EndingOfDigit(last);
        // A blank, a Latin letter or other punctuation ends the search, and the particle pair
        // stays as written.
        if (kClosers.find(last) == std::u32string_view::npos) return Ending::Unknown;
        const size_t open = last == U']' ? text.rfind(U'[') : std::u32string_view::npos;
        const bool markup =
            open != std::u32string_view::npos && IsMarkup(text.substr(open + 1, text.size() - open - 2));
        text.remove_suffix(markup ? text.size() - open : 1);
    }
    return Ending::Unknown;
}

struct ParticlePair {
    std::u32string_view open;
    std::u32string_view afterConsonant;
    std::u32string_view afterVowel;
    // After ㄹ the pair "(으)로" takes the form used after a vowel: 서울로, but 집으로.
    bool lTakesVowelForm;
};

// No entry begins another, so their order does not affect which one is found.
constexpr ParticlePair kParticlePairs[] = {
    {U"을(를)", U"을", U"를", false}, {U"이(가)", U"이", U"가", false},  {U"은(는)", U"은", U"는", false},
    {U"과(와)", U"과", U"와", false}, {U"(으)로", U"으로", U"로", true},
};

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string letters;
    // Each letter uses up at least one byte, so this is enough room even for malformed input.
    letters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &letter);
        letters += length > 0 ? static_cast<char32_t>(letter) : kReplacement;
        // A malformed sequence costs one byte and gives one U+FFFD, so decoding resumes at the
        // very next byte and always moves on.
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
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, make 0xD83D. The low ten bits,
            // 0x200, make 0xDE00. They can be taken from the letter itself because 0x10000 has
            // none of them set.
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
        // Lone surrogates and values past U+10FFFF are not valid code points and are written as
        // U+FFFD.
        const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacement, buffer);
        bytes.append(buffer, buffer + length);
    }
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string letters;
    for (const char16_t unit : text) {
        // A high surrogate waits as the last letter until a low one joins it. One that stays alone
        // is replaced when the letters are encoded below.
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
    // Added in 64 bits, so a large `count` cannot overflow.
    const int64_t end = int64_t{start} + count;
    int64_t position = 0;
    for (const char32_t letter : ToUtf32(text)) {
        // A letter is kept only if all its units fit: the first two units of "a😀b" give "a",
        // because the emoji would need units 1 and 2.
        if (position >= start && position + UnitsOf(letter) <= end) piece += letter;
        position += UnitsOf(letter);
    }
    return ToUtf8(piece);
}

// Differs from byte order past U+FFFF: U+1F600 begins with 0xD83D and so sorts before U+FF01.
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

// Looks at one unit, so each half of a surrogate pair is Other, whatever letter the pair stands
// for.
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
    // A view into the caller's text, valid only as long as that text is.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t found = 0;
    // What was put in is not searched again: replacing "aa" by "a" in "aaa" gives "aa". An empty
    // `from` would be found forever, so it leaves the text as it is.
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
    // The rest after the last separator counts even when empty, so "a," has two pieces.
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
        // Works byte by byte, so é becomes "%C3%A9". The cast keeps bytes above 0x7F from being
        // formatted as negative numbers.
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string ResolveParticles(std::string_view text) {
    // Every pair contains a bracket, so a text without one is returned unchanged, without being
    // decoded.
    if (text.find('(') == std::string_view::npos) return std::string(text);
    const std::u32string letters = ToUtf32(text);
    std::u32string resolved;
    for (size_t at = 0; at < letters.size();) {
        const std::u32string_view rest = std::u32string_view(letters).substr(at);
        const auto pair = std::ranges::find_if(kParticlePairs, [&](const auto& p) { return rest.starts_with(p.open); });
        const Ending ending = pair != std::end(kParticlePairs) ? EndingBefore(resolved) : Ending::Unknown;
        // Covers both a place where no pair starts and a pair after something unreadable; either
        // way one letter is copied.
        if (ending == Ending::Unknown) {
            resolved += letters[at++];
            continue;
        }
        // "1(으)로" becomes "1로" because 일 ends in ㄹ, while "1을(를)" becomes "1을".
        const bool vowelForm = ending == Ending::Open || (ending == Ending::ClosedWithL && pair->lTakesVowelForm);
        resolved += vowelForm ? pair->afterVowel : pair->afterConsonant;
        at += pair->open.size();
    }
    return ToUtf8(resolved);
}

}  // namespace halcyra
