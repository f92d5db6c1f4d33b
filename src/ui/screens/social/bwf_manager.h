// The word filter: masks swearing in chat, and refuses names and guild texts that hold a forbidden word.
#pragma once

#include "data/mono_singleton.h"
#include "engine/platform/pattern.h"

namespace halcyra {

class BWFManager : public MonoSingleton<BWFManager> {
public:
    // Two regular expressions. An empty one filters nothing.
    void setWord(std::string_view swearing, std::string_view badWord);

    // True when the text may be used.
    bool IsUseWord(std::string_view word) const;
    // With one "*" in place of each swearing word.
    std::string convertWord(std::string word) const;

private:
    void Init() override;

    std::optional<Pattern> swearingRegex_;
    std::optional<Pattern> badWordRegex_;
};

}  // namespace halcyra
