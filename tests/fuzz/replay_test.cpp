#include <gtest/gtest.h>

#include "support/core/paths.h"
#include "support/core/tcp_peer.h"
#include "support/fuzz/targets.h"

namespace halcyra::test {
namespace {

// The seeds, and every input that once found a fault: tests/fuzz/found/<target>-<what>.hex.
TEST(Fuzzing, EveryTargetSurvivesItsKnownInputs) {
    for (const FuzzTarget& target : FuzzTargets()) {
        for (const Bytes& seed : target.seeds()) EXPECT_NO_THROW(target.run(seed)) << target.name;
        for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "tests/fuzz/found")) {
            if (!file.path().filename().string().starts_with(target.name)) continue;
            EXPECT_NO_THROW(target.run(Hex(ReadTextFile(file)))) << file;
        }
    }
}

}  // namespace
}  // namespace halcyra::test
