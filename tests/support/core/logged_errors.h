// Collects logged errors. A test that expects some makes one of these; otherwise an error fails the test.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace halcyra::test {

// While several exist, only the newest collects.
class LoggedErrors {
public:
    LoggedErrors();
    ~LoggedErrors();

    // The lines since the last call.
    std::vector<std::string> Take();

private:
    LoggedErrors* outer_;
    std::vector<std::string> lines_;
    LogListener listener_;
};

}  // namespace halcyra::test
