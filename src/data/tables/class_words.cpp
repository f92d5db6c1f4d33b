/*
 * Accepts a word only if the parsed value's own name spells it identically, so "Gunner" yields
 * nullopt.
 */
#include "data/tables/class_words.h"

#include "base/type_name.h"

namespace halcyra::TXGameTable {

std::optional<E_CLASS> ClassOfWord(std::string_view word) {
    const auto parsed = ParseEnum<E_CLASS>(word);
    return parsed && EnumName(*parsed) == word ? parsed : std::nullopt;
}

}  // namespace halcyra::TXGameTable
