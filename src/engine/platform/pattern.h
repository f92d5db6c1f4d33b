// A regular expression over UTF-8 text that ignores case. Matching takes time in proportion to the text, whatever the
// pattern.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halcyra {

class Pattern {
public:
    // Nothing for a malformed expression.
    static std::optional<Pattern> Compile(std::string_view expression);

    bool IsFoundIn(std::string_view text) const;
    std::string ReplaceAll(std::string text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace halcyra
