// What the etc family's answers tell the screens and the HUD once the records hold the change: player state, the
// party raid, the arena and towers, and the rankings.
//
// Bodies: ui/announcements/etc_announcements.cpp.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/records/members.h"

namespace halcyra {
class ObjectData;
}

namespace halcyra::EtcAnnouncements {

// --- The local player ---

void SkillPointsChanged();
// The grade is about to rise, which the HUD celebrates; then the new grade is stored and the achievement screen told.
void AchievementGradeRose(int grade);
void AchievementGradeChanged();
// Lost experience came back; told unless the revival box, which shows it itself, is open.
void LostExpRecovered(int recovered);
// The hidden-costume bits changed.
void CostumeLookChanged();

// --- The party raid ---

void RaidMatchingStarted(int raidIndex);
void RaidMatchingCount(int members);
void RaidLeft();
// `limitSeconds` is empty when the raid has no row, and then no clock runs.
void RaidStarted(int raidIndex, std::optional<int> limitSeconds);
// Asked, not told: the matching button holds whether the player waits for a raid, which refuses some requests.
bool IsSearchingForRaid();

// --- The arena ---

// The duel's result screen has opened; the HUD may ask for opponents again.
void DuelResultShown();
// Items that a reward brought, shown in the HUD's receive popup.
void RewardItemsArrived(const std::vector<std::pair<int, int>>& itemsAndCounts);
void ArenaOpponentsListed();
// The player's own arena standing changed; the arena screen, when it exists, shows it.
void ArenaStandingChanged();

// --- The stores ---

// The count of a goods bought against its limit changed; the open stores redraw its row.
void BuyLimitChanged(int goodsIndex);

// --- Rankings and sheets ---

void ArenaRankingChanged();
void LevelRankingChanged();
void PowerRankingChanged();
// The ranking window's level or battle-point list; each answer holds the whole list and takes the place of the last.
void LevelRankPage(std::vector<RankInfoLevel> rows);
void PowerRankPage(std::vector<RankInfoLevel> rows);
// Another player's character sheet arrived; it opens.
void TargetSheetArrived(const ObjectData& target);

}  // namespace halcyra::EtcAnnouncements
