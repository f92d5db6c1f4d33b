/*
 * Turns the word list into one pattern for each kind of word: Read sorts and checks the lines,
 * Alternation joins the words, and OnRead gives both patterns to BWFManager, whose instance must
 * exist by then.
 */
#include "data/loading/str_filter_table.h"

#include "base/log.h"
#include "ui/screens/social/bwf_manager.h"

namespace halcyra {
namespace {

constexpr int kBadWord = 0;
constexpr int kSwearing = 1;

// A word that matches the empty text would match every text.
bool IsUsable(const std::string& word) {
    // The word must compile by itself and again in a group, since Alternation puts it in one.
    const auto pattern = Pattern::Compile(word);
    return pattern && !pattern->IsFoundIn("") && Pattern::Compile("(" + word + ")");
}

// Without words the result is empty, for "()" would match every text.
std::string Alternation(const std::vector<std::string>& words) {
    return words.empty() ? "" : "(" + Join(words, "|") + ")";
}

}  // namespace

StrFilterTable::Patterns StrFilterTable::Read(std::string_view text) {
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r", ""), '\n');
    std::vector<std::string> swearing;
    std::vector<std::string> badWords;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i], '\t');
        // Lines without exactly three fields, such as an empty last line, are passed over without
        // a warning.
        const auto kind = fields.size() == 3 ? ParseNumber<int>(fields[2]) : std::nullopt;
        if (kind != kBadWord && kind != kSwearing) continue;
        if (IsUsable(fields[1])) {
            (kind == kSwearing ? swearing : badWords).push_back(fields[1] + "\\.?");
        } else {
            LogWarning("The filtered word on line {} is empty or malformed, and is skipped", i + 1);
        }
    }
    return {Alternation(swearing), Alternation(badWords)};
}

bool StrFilterTable::OnRead(std::string_view text) {
    const Patterns patterns = Read(text);
    BWFManager::instance->setWord(patterns.swearing, patterns.badWord);
    return true;
}

}  // namespace halcyra
