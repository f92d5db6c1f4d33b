/*
 * Classifies text by comparing its UTF-16 units with fixed ranges, and builds random names out of
 * six Hangul syllables.
 */
#include "data/util/names.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/game_time.h"

namespace halcyra::CommonUtil {
namespace {

bool Within(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

}  // namespace

bool IsHanja(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) {
        return Within(unit, 0x2E80, 0x2FDF) || Within(unit, 0x3200, 0x4DBF) || Within(unit, 0x4E00, 0xA01F) ||
               Within(unit, 0xF900, 0xFAFF);
    });
}

// Empty text passes here and in IsHangle, as all_of is true of nothing, whereas IsHanja is false
// for it.
bool IsEnglish(std::string_view text) {
    return std::ranges::all_of(ToUtf16(text),
                               [](char16_t unit) { return Within(unit, u'A', u'Z') || Within(unit, u'a', u'z'); });
}

bool IsHangle(std::string_view text) {
    // Single letters such as ㄱ (0x3131) lie outside this range, so an unfinished syllable fails
    // the whole text.
    return std::ranges::all_of(ToUtf16(text), [](char16_t unit) { return Within(unit, 0xAC00, 0xD7AF); });
}

std::string getRandomNickName(int length) {
    static constexpr const char* kSyllables[] = {"가", "나", "다", "바", "사", "아"};
    std::string name;
    // The length counts syllables, not bytes: 4 gives 12 bytes of UTF-8, and 0 or less gives an
    // empty name.
    for (int i = 0; i < length; ++i) name += kSyllables[Random().Int(0, std::ssize(kSyllables))];
    return name;
}

}  // namespace halcyra::CommonUtil
