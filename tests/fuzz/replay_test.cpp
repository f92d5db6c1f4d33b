/*
 * Runs a fuzz target over its own seeds and then over the stored hex inputs filed under its name,
 * as one parameterized test per target. A run passes when it throws nothing.
 */
#include <gtest/gtest.h>

#include "support/core/paths.h"
#include "support/core/tcp_peer.h"
#include "support/fuzz/targets.h"

namespace halcyra::test {
namespace {

class Fuzzing : public testing::TestWithParam<FuzzTarget> {
protected:
    ~Fuzzing() override {
        // Not every target needs a release, so an empty one is skipped.
        if (GetParam().release) GetParam().release();
    }
};

// The seeds, and every input that once found a fault: tests/fuzz/found/<target>-<what>.hex.
TEST_P(Fuzzing, TargetSurvivesItsKnownInputs) {
    const FuzzTarget& target = GetParam();
    for (const Bytes& seed : target.seeds()) EXPECT_NO_THROW(target.run(seed));
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "tests/fuzz/found")) {
        // The dash closes the name: files of a target "net" are not mixed up with "network-...".
        if (!file.path().filename().string().starts_with(fmt::format("{}-", target.name))) continue;
        EXPECT_NO_THROW(target.run(Hex(ReadTextFile(file)))) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzzing, testing::ValuesIn(FuzzTargets()),
                         [](const testing::TestParamInfo<FuzzTarget>& target) {
                             return std::string(target.param.name);
                         });

}  // namespace
}  // namespace halcyra::test
