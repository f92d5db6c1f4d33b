// What the session and world answers tell the HUD once the records and the registry hold the change.
//
// Bodies: ui/announcements/world_announcements.cpp.
#pragma once

#include "ui/shell/ui_type.h"

namespace halcyra {
namespace TXGameTable {
struct XML_Map;
}

namespace WorldAnnouncements {

// --- The local player ---

void ExpGained(int amount);
// The level changed: the skills it allows. Then the HUD menu that the level opens, if any, and last the party's view.
void LevelChanged();
void MenuUnlocked(UI_TYPE menu);
void PartyMayChange();
// Stats changed; `changedPower` when the battle point may have moved.
void StatusChanged(bool changedPower);
void PowerChanged();
void GuardianChanged();
// An active skill left the book, or the book finished loading.
void SkillRemoved(int skillIndex);
void SkillBookLoaded();
// A game master's own visibility.
void GmVisibilityChanged(bool isHidden);

// --- Others ---

// A damage-over-time tick on or by the local player.
void DotTick(int targetOID, int damage);

// --- Teleports, in this order ---

void TeleportBegins();
// The HUD takes the parts that the map's kind shows, before the player arrives.
void HudFitsMap(const TXGameTable::XML_Map& map, bool isSameScene);
// The player stands on the new map, or its scene is loading. Closes the screens, keeping the way back that a result
// left when another map loads.
void Teleported(const TXGameTable::XML_Map& map, bool isSameScene);

}  // namespace WorldAnnouncements
}  // namespace halcyra
