// Numbered texts of the system-string table, warning toasts, and the formats of numbers and server times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/format.h"
#include "data/records/game_types.h"

namespace halcyra::CommonUtil {

// The text with its line breaks, and with "{0}" and "{1}" replaced by the inputs that are not empty. A number without
// a text gives an empty one.
std::string GetSystemStr(int index, std::string_view input = {}, std::string_view input2 = {});
// The same in the colour of the guild's notices.
std::string GetGuildSystemStr(int index, std::string_view input = {}, std::string_view input2 = {});

// Shows the text as a toast for two seconds.
void OpenWarningMsg(int index, bool isSound = false);
// The text is a format that takes one argument.
void OpenWarningMsg(int index, const FormatArgument& input, bool isSound);

// PER shows ten-thousandths as a percentage.
std::string ConvertValueStringFormat(double value, STRINGFORMATTYPE type = STRINGFORMATTYPE::NUMBERING);

DateTime convertServerLongTypeTime(int64_t serverSeconds);
// Grows with the time within one year; it is no epoch time.
int64_t convertDateTimeToSeconds(DateTime time);

}  // namespace halcyra::CommonUtil
