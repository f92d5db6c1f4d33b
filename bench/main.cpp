// Measures the client's speed and prints one "name value" line for each figure, after notes on how they came out.
// Names of measures as arguments (broadcast, tables, world, patch) run only those; "crowd" runs the world's crowds
// alone, for comparing builds and for profiling, and "crowd-brief" only the smallest and the largest over a few frames,
// for a run under a simulator of the caches. With --runs N the measures run in N processes of their own, one
// after the other, and each figure is the median of the N, with the minimum beside it in a note: one run's figures
// swing with the other work on the machine. Figures that the table of docs/speed.md does not list, such as each
// crowd's frame, come after its figures in a run's lines, and in notes after several runs.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <map>

#include "base/error.h"
#include "base/huge_pages.h"
#include "base/log.h"
#include "base/text.h"
#include "bench/figures.h"
#include "support/core/logged_errors.h"

extern char** environ;

namespace {

// The order of the table in docs/speed.md.
constexpr std::string_view kTableOrder[] = {"crowd_frame_share",   "crowd_growth",      "broadcast_growth",
                                            "packet_burst_growth", "table_load_vs_xml", "patch_vs_curl",
                                            "bag_open_frames",     "ui_draw_calls",     "peak_mib",
                                            "memory_growth"};
constexpr std::string_view kRunsOption = "--runs";

bool InTable(std::string_view name) {
    return std::ranges::find(kTableOrder, name) != std::end(kTableOrder);
}

// Measures that run only when named.
constexpr std::string_view kNamedOnly[] = {"crowd", "crowd-brief"};

// Measures of that name only, for profiling one of them; all the figures' measures by default.
bool Chosen(const std::vector<std::string>& measures, std::string_view measure) {
    if (measures.empty()) return std::ranges::find(kNamedOnly, measure) == std::end(kNamedOnly);
    return std::ranges::find(measures, measure) != measures.end();
}

// One run in this process: the notes as they come, then the figures' lines.
int RunOnce(const std::vector<std::string>& chosen) {
    using namespace halcyra;
    test::LoggedErrors errors;
    bench::Figures figures;
    std::string lines;
    try {
        const std::pair<std::string_view, void (*)(bench::Figures&)> measures[] = {
            {"broadcast", bench::MeasureBroadcast}, {"tables", bench::MeasureTableLoad},
            {"world", bench::MeasureWorld},         {"patch", bench::MeasurePatch},
            {"crowd", bench::MeasureCrowds},        {"crowd-brief", bench::MeasureCrowdsBriefly},
        };
        for (const auto& [name, measure] : measures) {
            if (!Chosen(chosen, name)) continue;
            const double started = bench::WallSeconds();
            measure(figures);
            bench::Figures::Note(fmt::format("{} took {:.1f} s", name, bench::WallSeconds() - started));
        }
        for (const std::string_view name : kTableOrder) {
            if (figures.Has(name)) lines += fmt::format("{} {:.3f}\n", name, figures.Get(name));
        }
        for (const auto& [name, value] : figures.All()) {
            if (!InTable(name)) lines += fmt::format("{} {:.3f}\n", name, value);
        }
    } catch (const std::exception& failure) {
        std::cerr << "halcyra-bench: " << failure.what() << '\n';
        return 1;
    }
    // A figure of a run that went wrong would mislead.
    if (const std::vector<std::string> logged = errors.Take(); !logged.empty()) {
        std::cerr << "halcyra-bench: an error was logged: " << halcyra::Join(logged, "\n") << '\n';
        return 1;
    }
    std::cout << lines;
    return 0;
}

// This program again with the measures, with its standard output read back; empty when it failed.
std::optional<std::string> RunChild(const std::vector<std::string>& chosen) {
    std::vector<std::string> arguments{"halcyra-bench"};
    arguments.insert(arguments.end(), chosen.begin(), chosen.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), got);
    close(ends[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

std::pair<double, double> MedianAndMinimum(std::vector<double> of) {
    std::ranges::sort(of);
    const double median = of.size() % 2 ? of[of.size() / 2] : (of[of.size() / 2 - 1] + of[of.size() / 2]) / 2;
    return {median, of.front()};
}

int RunSeveral(int runs, const std::vector<std::string>& chosen) {
    std::map<std::string, std::vector<double>, std::less<>> values;
    // The names that the table does not list, in the order of the first run's lines.
    std::vector<std::string> others;
    for (int run = 1; run <= runs; ++run) {
        const std::optional<std::string> output = RunChild(chosen);
        if (!output) {
            std::cerr << "halcyra-bench: run " << run << " failed\n";
            return 1;
        }
        for (const std::string_view line : halcyra::Split(*output, '\n')) {
            if (line.empty()) continue;
            if (line.starts_with('#')) {
                std::cout << fmt::format("# run {}:{}\n", run, line.substr(1));
                continue;
            }
            const size_t space = line.find(' ');
            double value = 0;
            if (space == std::string_view::npos ||
                std::from_chars(line.data() + space + 1, line.data() + line.size(), value).ec != std::errc()) {
                std::cerr << "halcyra-bench: run " << run << " printed \"" << line << "\"\n";
                return 1;
            }
            const std::string name(line.substr(0, space));
            if (!InTable(name) && !values.contains(name)) others.push_back(name);
            values[name].push_back(value);
        }
        std::cout << std::flush;
    }
    for (const std::string& name : others) {
        const auto [median, minimum] = MedianAndMinimum(values[name]);
        halcyra::bench::Figures::Note(
            fmt::format("{}: median {:.3f}, minimum {:.3f} of {} runs", name, median, minimum, values[name].size()));
    }
    std::string lines;
    for (const std::string_view name : kTableOrder) {
        const auto found = values.find(name);
        if (found == values.end()) continue;
        const auto [median, minimum] = MedianAndMinimum(found->second);
        halcyra::bench::Figures::Note(
            fmt::format("{}: median {:.3f}, minimum {:.3f} of {} runs", name, median, minimum, found->second.size()));
        lines += fmt::format("{} {:.3f}\n", name, median);
    }
    std::cout << lines;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace halcyra;
    BackTheHeapWithHugePages(argv);
    SetLogLevel(LogLevel::Warning);
    std::vector<std::string> chosen;
    int runs = 1;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == kRunsOption && at + 1 < argc) {
            const std::string_view count = argv[++at];
            if (std::from_chars(count.data(), count.data() + count.size(), runs).ec != std::errc() || runs < 1) {
                std::cerr << "halcyra-bench: --runs takes a count of at least 1\n";
                return 2;
            }
        } else {
            chosen.emplace_back(argument);
        }
    }
    return runs == 1 ? RunOnce(chosen) : RunSeveral(runs, chosen);
}
