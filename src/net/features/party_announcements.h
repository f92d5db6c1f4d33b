// What the party answers tell the screens, the HUD and the world map once the party list holds the change.
//
// Bodies: ui/announcements/party_announcements.cpp.
#pragma once

#include <string>

namespace halcyra::PartyAnnouncements {

// The list of members or the leader changed: the HUD's party panels and the open party window redraw.
void MembersChanged();
// One more member; the world map marks it and the HUD's party button lights its news mark.
void MemberJoined(int pid);
// A member other than the local player left.
void MemberLeft(int pid);
// The local player is out of the party: the open recall box goes.
void PartyLeft();
// A member's live values changed (level, health, place, buffs); the world map and the open party window follow them.
void MemberUpdated(int pid);
void AutoAcceptChanged();
// Another player asks the local player to join; the invitation box asks the player.
void Invited(const std::string& inviterName);
// The leader calls the members; the recall box asks, unless one is already open.
void RecallCalled(int leaderOid);

// Asked, not told: while a trade window is open the party's recall is refused at once.
bool IsTrading();

}  // namespace halcyra::PartyAnnouncements
