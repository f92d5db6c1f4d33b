// What the castle answers tell the screens once the castle records of GuildManager hold the change.
//
// Bodies: ui/announcements/castle_announcements.cpp.
#pragma once

#include <string>

#include "world/guild/castle_records.h"

namespace halcyra::CastleAnnouncements {

// One of the numbered castle notices of the HUD.
void CastleMessage(int number);
// A castle object was destroyed while the player takes part in the siege.
void ObjectDestroyed(const Castle_ObjectData& object);
// An object's owner or state changed.
void ObjectsChanged();
// A guild's war score changed in place.
void ScoreChanged(int gid);
void TowerHealthChanged(int health);
// The tax rate changed; `notice` is the system line that tells the new fee, or empty.
void TaxChanged(const std::string& notice);
// The siege ended: on the siege map the result screen opens, elsewhere the winner is told.
void WarResultOnSiegeMap();
void CastleTaken(const std::string& text);
// The defending guild changed while the player takes part in the siege: the fight stops for a countdown.
void DefenceChangedInSiege();

}  // namespace halcyra::CastleAnnouncements
