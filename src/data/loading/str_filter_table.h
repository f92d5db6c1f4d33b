// Reads the list of filtered words and hands it to the word filter.
#pragma once

#include "data/loading/text_loaders.h"

namespace halcyra {

class StrFilterTable : public CSVLoader<StrFilterTable> {
public:
    // One alternation for each kind of word; empty for a kind without words.
    struct Patterns {
        std::string swearing;
        std::string badWord;
    };

    // After a header line, each line is a number, a word and its kind (0 bad word, 1 swearing), with tabs between.
    // A word is a regular expression.
    static Patterns Read(std::string_view text);

    bool OnRead(std::string_view text) override;
};

}  // namespace halcyra
