/*
 * Reads clocks and memory use from the kernel for the measures, and finds or prints the figures
 * they gave. Both clock functions go through Seconds and both memory readers through StatusMiB,
 * which opens the status file afresh on each call, so a peak covers the time since the last
 * ResetPeak.
 */
#include "bench/figures.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/error.h"

namespace halcyra::bench {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A line of /proc/self/status, such as "VmRSS:   1234 kB".
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0;
        // The name is read with its colon, hence the colon added to the key. A line whose second
        // field is no number fails the extraction and is passed over.
        if (fields >> name >> kilobytes && name == fmt::format("{}:", key)) return kilobytes / 1024;
    }
    throw Error(fmt::format("/proc/self/status has no {}", key));
}

}  // namespace

double Figures::Get(std::string_view name) const {
    const auto found = std::ranges::find(figures_, name, &std::pair<std::string, double>::first);
    if (found == figures_.end()) throw Error(fmt::format("no measure gave the figure {}", name));
    return found->second;
}

void Figures::Note(std::string_view text) {
    std::cout << "# " << text << '\n' << std::flush;
}

double ThreadSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallSeconds() {
    // Only the difference of two readings means anything; setting the system's time does not make
    // this clock jump.
    return Seconds(CLOCK_MONOTONIC);
}

double ResidentMiB() {
    return StatusMiB("VmRSS");
}

double PeakMiB() {
    return StatusMiB("VmHWM");
}

void ResetPeak() {
    // 5 sets the peak back to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace halcyra::bench
