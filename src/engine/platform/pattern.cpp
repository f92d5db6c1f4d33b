#include "engine/platform/pattern.h"

#include <re2/re2.h>

#include "base/text.h"

namespace halcyra {

struct Pattern::Compiled : RE2 {
    using RE2::RE2;
};

std::optional<Pattern> Pattern::Compile(std::string_view expression) {
    // A word list of some thousand words is one expression.
    constexpr int64_t kMaxMemory = 64 << 20;
    RE2::Options options;
    options.set_case_sensitive(false);
    options.set_log_errors(false);
    options.set_max_mem(kMaxMemory);

    Pattern pattern;
    pattern.compiled_ = std::make_shared<Compiled>(expression, options);
    return pattern.compiled_->ok() ? std::optional(pattern) : std::nullopt;
}

bool Pattern::IsFoundIn(std::string_view text) const {
    return RE2::PartialMatch(text, *compiled_);
}

std::string Pattern::ReplaceAll(std::string text, std::string_view replacement) const {
    RE2::GlobalReplace(&text, *compiled_, halcyra::ReplaceAll(replacement, "\\", "\\\\"));
    return text;
}

}  // namespace halcyra
