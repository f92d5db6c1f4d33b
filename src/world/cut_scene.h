// Cut scenes that play on top of the loaded map.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace halcyra {

// The node that directs the entrance and the ending of a guild raid.
inline constexpr const char* kGuildRaidDirector = "Guild_Raid_Dungeon_ALL";

// The HUD and the overhead bars.
void ShowInterface(bool isShown);
// Loads the scene from its own bundle, or from wherever it is. One that exists nowhere is skipped with a warning.
Routine AddCutScene(std::string name);
// Hides the HUD for as long as the timeline on the node `directorName` plays, then unloads the scene.
Routine WatchCutScene(std::string name, std::string directorName);

}  // namespace halcyra
