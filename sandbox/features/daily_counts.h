// The uses of the count table's counters, kept with the character: the priest's recoveries for gold and the time
// dungeons' free starts. A counter that the table starts afresh each day goes back to none at the first sign-in of a
// new day, as the achievements' days turn.
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"

namespace halcyra::sandbox {

class GameServer;

struct CounterUse {
    int counter = 0;
    int used = 0;

    static void Describe(Type<CounterUse>& type) {
        type.Field("counter", &CounterUse::counter);
        type.Field("used", &CounterUse::used);
    }
};

struct DailyCounts {
    std::string day;  // the day that the uses count in
    std::vector<CounterUse> uses;

    static void Describe(Type<DailyCounts>& type) {
        type.Field("day", &DailyCounts::day);
        type.Field("uses", &DailyCounts::uses);
    }

    int Used(int counter) const;
    int& Use(int counter);
    // On the first call of the server's new day, the counters that its count table resets daily go back to none.
    void TurnTo(const GameServer& server);
};

}  // namespace halcyra::sandbox
