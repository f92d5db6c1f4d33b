/*
 * Looks up system texts by index, fills in their arguments and returns them or shows them as a
 * brief warning; it also formats numbers and converts times. The lookups share FindText, which
 * reports a missing table or row as no text. The string getters then return an empty string, and
 * the warnings do not open.
 */
#include "data/util/system_text.h"

#include <optional>

#include "base/text.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "ui/shell/ui_message_box_non_btn.h"

namespace halcyra::CommonUtil {
namespace {

constexpr float kWarningSeconds = 2;

std::optional<std::string> FindText(int index) {
    const auto table = GetTable<XML_SystemString_Table>();
    const auto row = table ? table->Find(index) : nullptr;
    if (!row) return std::nullopt;
    return ReplaceAll(row->path, "#n", "\n");
}

// In one pass, since an input may be a name that itself holds "{1}".
std::string Fill(std::string_view text, std::string_view input, std::string_view input2) {
    constexpr size_t kMarkLength = 3;
    std::string filled;
    while (!text.empty()) {
        // An empty input counts as no mark, so its "{0}" or "{1}" stays in the text. Otherwise one
        // byte is copied at a time, which keeps multi-byte characters whole because their bytes
        // stay in order.
        const std::string_view value = text.starts_with("{0}") ? input : text.starts_with("{1}") ? input2 : "";
        filled += value.empty() ? text.substr(0, 1) : value;
        text.remove_prefix(value.empty() ? 1 : kMarkLength);
    }
    return filled;
}

}  // namespace

std::string GetSystemStr(int index, std::string_view input, std::string_view input2) {
    // Particles are resolved after filling, so that the inserted words are already in place.
    return ResolveParticles(Fill(FindText(index).value_or(""), input, input2));
}

std::string GetGuildSystemStr(int index, std::string_view input, std::string_view input2) {
    const auto text = FindText(index);
    // The colour tags are added only around a text that was found.
    return text ? "[FFC000]" + ResolveParticles(Fill(*text, input, input2)) + "[-]" : "";
}

void OpenWarningMsg(int index, bool isSound) {
    if (const auto text = FindText(index)) UIMessageBox_NonBtn::Open(*text, kWarningSeconds, isSound);
}

void OpenWarningMsg(int index, const FormatArgument& input, bool isSound) {
    if (const auto text = FindText(index))
        UIMessageBox_NonBtn::Open(ResolveParticles(Format(*text, input)), kWarningSeconds, isSound);
}

std::string ConvertValueStringFormat(double value, STRINGFORMATTYPE type) {
    switch (type) {
        case STRINGFORMATTYPE::NUMBERING: return Format("{0:N0}", value);
        // The value is in hundredths of a percent: 1250 becomes "12.5%".
        case STRINGFORMATTYPE::PER: return Format("{0:0.##}%", value * static_cast<double>(0.01f));
        case STRINGFORMATTYPE::PLUS: return Format("+{0:N0}", value);
        // The sign is part of the pattern, so the value is passed as a positive amount.
        case STRINGFORMATTYPE::MINUS: return Format("-{0:N0}", value);
        default: return "";
    }
}

DateTime convertServerLongTypeTime(int64_t serverSeconds) {
    // Nine o'clock is the Unix epoch on a UTC+9 clock, so 0 seconds gives 09:00 whatever the
    // device's time zone.
    return DateTime(1970, 1, 1, 9).AddSeconds(static_cast<double>(serverSeconds));
}

int64_t convertDateTimeToSeconds(DateTime time) {
    // Widened first because the seconds exceed 32 bits: 1 January 2024 is day 738761, about 63.8
    // billion seconds. The origin differs from that of the server's seconds, so compare results
    // only with each other.
    const int64_t days = int64_t{time.Year()} * 365 + time.DayOfYear();
    return ((days * 24 + time.Hour()) * 60 + time.Minute()) * 60 + time.Second();
}

}  // namespace halcyra::CommonUtil
