// The speed figures: each measure runs the client's real code and adds its figures by name.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halcyra::bench {

// A frame's budget at 60 frames a second.
inline constexpr double kFrameBudget = 1.0 / 60;

class Figures {
public:
    void Add(std::string name, double value) { figures_.emplace_back(std::move(name), value); }
    // A line about how a figure came out, printed at once.
    static void Note(std::string_view text);

    bool Has(std::string_view name) const { return std::ranges::find(figures_, name, &Entry::first) != figures_.end(); }
    // Throws for a figure that no measure has added.
    double Get(std::string_view name) const;

    using Entry = std::pair<std::string, double>;
    // In the order in which they were added.
    const std::vector<Entry>& All() const { return figures_; }

private:
    std::vector<Entry> figures_;
};

// Processor time of the calling thread, and the wall clock.
double ThreadSeconds();
double WallSeconds();

// Of this process, in MiB: what it holds now, and the most it has held since the last reset.
double ResidentMiB();
double PeakMiB();
void ResetPeak();

// The measures, in the order in which they run.
void MeasureBroadcast(Figures& figures);
void MeasureTableLoad(Figures& figures);
void MeasureWorld(Figures& figures);
void MeasurePatch(Figures& figures);
// The crowds of the world measure alone, for comparing builds and for profiling.
void MeasureCrowds(Figures& figures);
// The smallest and the largest crowd over a few frames, for a simulator of the caches.
void MeasureCrowdsBriefly(Figures& figures);

}  // namespace halcyra::bench
