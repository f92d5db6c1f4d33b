// Achievements, periodic missions and hunting quests as the server keeps them: the step, the confirmed value, and
// whether the step is complete and its reward taken. Missions start afresh with their day, week or month.
#pragma once

#include <optional>

#include "data/tables/achievement_table.h"
#include "sandbox/store/character.h"

namespace halcyra::sandbox {

struct AchievementState {
    int index = 0;
    int step = 1;
    int value = 0;
    bool isComplete = false;
    bool isReward = false;
};

class GameServer;
struct Player;

// What the server saw the player do, for the event missions, which its client never reports: `amount` more of
// `kind`, whose detail (the monster, its rank, the item) is `needIndex`.
void CountEventMissions(GameServer& server, Player& player, TXGameTable::ACHIEVEMENT_TYPE kind, int needIndex,
                        int amount);

// Absent achievements answer nothing.
std::optional<AchievementState> AchievementOf(Character& character, int index);
// The character holds the achievement so far, as if it had come there.
void GiveAchievement(Character& character, const AchievementState& state);

}  // namespace halcyra::sandbox
