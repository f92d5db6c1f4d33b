// The dungeons that the client plays by itself: entry counts and checks, the way in and out, the rewards of a
// reported run, and the tower floors.
#pragma once

#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Dungeons final : public Feature {
public:
    // One report of a run, as it came.
    struct Report {
        int code = 0;   // the ETC_PROTOCOL sub-code of the report
        int level = 0;  // the level, or the tower floor
        bool cleared = false;
        int seconds = 0;
        // The gold total, or the experience total, where the report carries one.
        int amount = 0;
    };

    explicit Dungeons(GameServer& gameServer);

    // Both towers start at their first floor.
    void OnCreate(Character& character) override;
    // The entries of every kind, and their paid resets, count afresh on the first load of a new day.
    void OnLoad(Player& player) override;

    std::vector<Report> reports;
};

}  // namespace halcyra::sandbox
