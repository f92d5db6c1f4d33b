/*
 * Looks up and adds to a character's counter uses, and clears the daily ones when the server's
 * date differs from the stored day.
 */
#include "sandbox/features/daily_counts.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "sandbox/game_server.h"

namespace halcyra::sandbox {
namespace {

// The reset cycle of a counter that starts afresh each day.
constexpr int kDailyCycle = 1;

// A counter that the table doesn't know is not reset.
bool ResetsDaily(const GameServer& server, int counter) {
    const auto rule = FindRow(server.Table<XML_GameData_Table>().Counters(),
                              &TXGameTable::XML_GameData_etc_count_info::index, counter);
    return rule && rule->reset_cycle_type == kDailyCycle;
}

}  // namespace

// Unlike Use, adds no entry for a counter not yet used.
int DailyCounts::Used(int counter) const {
    const auto found = std::ranges::find(uses, counter, &CounterUse::counter);
    return found == uses.end() ? 0 : found->used;
}

// The reference points into the vector, so it holds only until a call adds another counter.
int& DailyCounts::Use(int counter) {
    const auto found = std::ranges::find(uses, counter, &CounterUse::counter);
    if (found != uses.end()) return found->used;
    return uses.emplace_back(CounterUse{counter, 0}).used;
}

void DailyCounts::TurnTo(const GameServer& server) {
    const std::string today = server.Now().ToString("yyyy-MM-dd");
    if (day == today) return;
    for (CounterUse& use : uses) {
        if (ResetsDaily(server, use.counter)) use.used = 0;
    }
    day = today;
}

}  // namespace halcyra::sandbox
