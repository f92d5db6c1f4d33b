// What the achievement answers tell the screens and the HUD once the tracker's records hold the change.
//
// Bodies: ui/announcements/achievement_announcements.cpp. `mainType` is the one the answer carried: the main
// achievements (1) are the achievement window's and the event page's, the missions (2 to 4) the quest window's.
#pragma once

#include <cstdint>

namespace halcyra::AchievementAnnouncements {

// A loaded mission waits for its reward to be claimed.
void MissionAwaitsClaim();
// The server's list is in.
void ListLoaded();
void Inserted(int index, uint8_t mainType);
void ValueChanged(int index, uint8_t mainType);
void StepChanged(int index, uint8_t mainType);
// Told for every record but an event's.
void Completed(int index, uint8_t mainType);
void Rewarded(int index, uint8_t mainType);
void Reset(int index, uint8_t mainType);

}  // namespace halcyra::AchievementAnnouncements
