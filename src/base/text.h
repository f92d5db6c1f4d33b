// Operations on UTF-8 text. Lengths and orders that players see count UTF-16 units.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halcyra {

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

int Utf16Length(std::string_view text);
// The piece of `count` units from unit `start`, cut to the text. It never splits a surrogate pair.
std::string Utf16Substring(std::string_view text, int start, int count);
// Negative, zero or positive, by UTF-16 units.
int CompareUtf16(std::string_view a, std::string_view b);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// For ASCII names.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// By Unicode's general category. An other letter is one without case, such as a Hangul syllable.
enum class CharacterKind { CasedLetter, OtherLetter, Digit, Other };
CharacterKind KindOf(char16_t unit);

bool Contains(std::string_view text, std::string_view piece);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at white space and keeps no empty pieces.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Writes each Korean particle pair that a text leaves open, "을(를)", "이(가)", "은(는)", "과(와)" and "(으)로", as
// the one form that the word before it takes. The word is read through closing markup, brackets and quotes, so a
// coloured link "[FFE400][url=..][카드][/url][-]을(를)" counts as "카드"; a number is read as it is spoken. A pair
// after anything else, Latin letters for one, is left as it stands.
std::string ResolveParticles(std::string_view text);

// Makes a value safe inside a web address.
std::string PercentEncode(std::string_view text);

// Lets a hash map with string keys be searched with a view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace halcyra
