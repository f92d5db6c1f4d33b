/*
 * Text is tested against two optional patterns: a match with either one makes it unusable, while
 * masking uses the swearing pattern alone. setWord replaces both at once, and until it is called
 * texts pass unchanged.
 */
#include "ui/screens/social/bwf_manager.h"

#include "base/log.h"

namespace halcyra {
namespace {

std::optional<Pattern> CompileUnlessEmpty(std::string_view expression) {
    // An empty regular expression would match every text, and IsUseWord would then refuse them
    // all.
    if (expression.empty()) return std::nullopt;
    auto pattern = Pattern::Compile(expression);
    if (!pattern) LogError("The filtered words do not form a regular expression");
    return pattern;
}

}  // namespace

void BWFManager::Init() {
    GetNode().KeepAcrossScenes();
}

void BWFManager::setWord(std::string_view swearing, std::string_view badWord) {
    swearingRegex_ = CompileUnlessEmpty(swearing);
    badWordRegex_ = CompileUnlessEmpty(badWord);
}

bool BWFManager::IsUseWord(std::string_view word) const {
    if (badWordRegex_ && badWordRegex_->IsFoundIn(word)) return false;
    return !swearingRegex_ || !swearingRegex_->IsFoundIn(word);
}

std::string BWFManager::convertWord(std::string word) const {
    return swearingRegex_ ? swearingRegex_->ReplaceAll(std::move(word), "*") : word;
}

}  // namespace halcyra
