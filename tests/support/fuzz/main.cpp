// halcyra-fuzz --target=NAME CORPUS [libFuzzer's options]
#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "support/fuzz/targets.h"

namespace {

using namespace halcyra;

// LLVMFuzzerInitialize sets it before the first input runs; SeedIfNew and LLVMFuzzerTestOneInput
// use it unchecked.
const test::FuzzTarget* chosen = nullptr;

[[noreturn]] void ExplainAndExit() {
    fmt::print(stderr, "usage: halcyra-fuzz --target=NAME CORPUS [libFuzzer's options]\ntargets:");
    for (const test::FuzzTarget& target : test::FuzzTargets()) fmt::print(stderr, " {}", target.name);
    fmt::print(stderr, "\n");
    std::exit(EXIT_FAILURE);
}

// A folder that exists is left as it is, even when empty; a new one gets seed-1, seed-2 and so on.
void SeedIfNew(const std::filesystem::path& corpus) {
    if (std::filesystem::exists(corpus)) return;
    int number = 0;
    for (const Bytes& seed : chosen->seeds()) WriteFile(corpus / fmt::format("seed-{}", ++number), seed);
}

}  // namespace

// The order is fixed: the target comes first and the corpus second.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
    if (arguments.size() < 2) ExplainAndExit();
    for (const test::FuzzTarget& target : test::FuzzTargets()) {
        if (arguments[0] == fmt::format("--target={}", target.name)) chosen = &target;
    }
    if (!chosen) ExplainAndExit();
    SetLogLevel(LogLevel::Error);
    // Must follow the choice, since the seeds come from the chosen target.
    SeedIfNew(arguments[1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exception that escapes run ends the process, which libFuzzer reports as a crash.
    chosen->run({data, size});
    return 0;
}
