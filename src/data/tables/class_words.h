// The character classes as the tables spell them.
#pragma once

#include <optional>
#include <string_view>

namespace halcyra::TXGameTable {

enum class E_CLASS { exiless, lancer, edgewalker, gunner, souleater, all };

// The class that the word names exactly, case included.
std::optional<E_CLASS> ClassOfWord(std::string_view word);

}  // namespace halcyra::TXGameTable
