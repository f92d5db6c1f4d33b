// Measures the client's speed and prints one "name value" line for each figure, after notes on how they came out.
// Names of measures as arguments (broadcast, tables, world, patch) run only those.

#include <algorithm>
#include <iostream>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "bench/figures.h"
#include "support/core/logged_errors.h"

namespace {

// The order of the table in docs/speed.md.
constexpr std::string_view kTableOrder[] = {"crowd_frame_share",   "crowd_growth",      "broadcast_growth",
                                            "packet_burst_growth", "table_load_vs_xml", "patch_vs_curl",
                                            "bag_open_frames",     "ui_draw_calls",     "peak_mib",
                                            "memory_growth"};

}  // namespace

// Measures of that name only, for profiling one of them; all of them by default.
bool Chosen(int argc, char** argv, std::string_view measure) {
    return argc < 2 || std::find(argv + 1, argv + argc, measure) != argv + argc;
}

int main(int argc, char** argv) {
    using namespace halcyra;
    SetLogLevel(LogLevel::Warning);
    test::LoggedErrors errors;
    bench::Figures figures;
    std::string lines;
    try {
        const std::pair<std::string_view, void (*)(bench::Figures&)> measures[] = {
            {"broadcast", bench::MeasureBroadcast},
            {"tables", bench::MeasureTableLoad},
            {"world", bench::MeasureWorld},
            {"patch", bench::MeasurePatch}};
        for (const auto& [name, measure] : measures) {
            if (!Chosen(argc, argv, name)) continue;
            const double started = bench::WallSeconds();
            measure(figures);
            bench::Figures::Note(fmt::format("{} took {:.1f} s", name, bench::WallSeconds() - started));
        }
        for (const std::string_view name : kTableOrder) {
            if (figures.Has(name)) lines += fmt::format("{} {:.3f}\n", name, figures.Get(name));
        }
    } catch (const std::exception& failure) {
        std::cerr << "halcyra-bench: " << failure.what() << '\n';
        return 1;
    }
    // A figure of a run that went wrong would mislead.
    if (const std::vector<std::string> logged = errors.Take(); !logged.empty()) {
        std::cerr << "halcyra-bench: an error was logged: " << Join(logged, "\n") << '\n';
        return 1;
    }
    std::cout << lines;
    return 0;
}
