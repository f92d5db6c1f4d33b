// The content packer's command line.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/pack/packer.h"
#include "tools/pack/sources.h"

using namespace halcyra;

// The handler covers the whole body, so a standard exception from any step ends as a message on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    PackRequest request;
    CLI::App app("Packs the content sources into bundles, a manifest and the built-in resources.");
    app.add_option("content", request.contentFolder, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("output", request.outputFolder, "The folder to fill")->required();
    // Returns from main by itself after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // On Linux this is the binary of the running packer itself.
    request.generator = FingerprintOf("/proc/self", "exe");
    const PackSummary summary = PackContent(request);
    if (summary.jobsRun > 0 || summary.bundlesWritten > 0) {
        fmt::print("Packed {} sources into {} bundles.\n", summary.jobsRun, summary.bundlesWritten);
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
