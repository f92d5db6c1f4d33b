// The character sets that a typed name may use.
#pragma once

#include <string>
#include <string_view>

namespace halcyra::CommonUtil {

// Whether any character is Chinese.
bool IsHanja(std::string_view text);
// Whether every character is a Latin letter, or a complete Hangul syllable.
bool IsEnglish(std::string_view text);
bool IsHangle(std::string_view text);

std::string getRandomNickName(int length);

}  // namespace halcyra::CommonUtil
