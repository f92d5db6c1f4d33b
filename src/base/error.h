// The exception that our own code throws.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace halcyra {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "file: problem"
    static Error In(std::string_view file, std::string_view problem);
    // "file:line: problem"
    static Error At(std::string_view file, int line, std::string_view problem);
};

}  // namespace halcyra
