// What the guardian answers tell the screens once the records hold the change.
//
// Bodies: ui/announcements/guardian_announcements.cpp.
#pragma once

#include "base/checked.h"

namespace halcyra {
class GuardianData;
}

namespace halcyra::GuardianAnnouncements {

// A guardian joined the local player's collection, which holds its record already.
void Gained(const Shared<GuardianData>& guardian);
// A held guardian rose from level `before`; its record holds the new level and experience already.
void LevelledUp(const Shared<GuardianData>& guardian, int before);
// The guardian of that index was graded up; the guardian it became arrives as a gained one.
void GradedUp(int guardianIndex);
// The local player's guardian came out; the player's record names it already.
void OwnGuardianSummoned(int guardianIndex);
// The collection of the sign-in is complete and the loadout is loaded.
void CollectionLoaded();

}  // namespace halcyra::GuardianAnnouncements
