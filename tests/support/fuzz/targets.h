// The places where outside input enters the client, each as a function that must survive any bytes.
#pragma once

#include <string_view>
#include <vector>

#include "base/files.h"

namespace halcyra::test {

struct FuzzTarget {
    std::string_view name;
    // Refusing the input is fine. A crash, a hang, a huge allocation or an exception is a fault.
    void (*run)(ByteView input);
    // Well-formed inputs to start from.
    std::vector<Bytes> (*seeds)();
    // Drops what the target keeps between inputs; null for one that keeps nothing.
    void (*release)() = nullptr;
};

const std::vector<FuzzTarget>& FuzzTargets();

}  // namespace halcyra::test
