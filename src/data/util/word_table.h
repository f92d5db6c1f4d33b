// Short fixed lists that turn a table's keyword into a value.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace halcyra {

template <class Value>
struct Word {
    std::string_view text;
    Value value;
};

template <class Value, size_t N>
constexpr Value LookUp(const Word<Value> (&words)[N], std::string_view text, std::type_identity_t<Value> otherwise) {
    for (const Word<Value>& word : words) {
        if (word.text == text) return word.value;
    }
    return otherwise;
}

}  // namespace halcyra
