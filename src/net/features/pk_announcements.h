// What the player-killing and revenge answers tell the HUD and the screens once the records hold the change.
//
// Bodies: ui/announcements/pk_announcements.cpp.
#pragma once

#include "base/checked.h"
#include "data/records/members.h"

namespace halcyra::PkAnnouncements {

// A player of the local player's fight lists (`kind` 0 or 1) was added, changed or removed; the open PK window
// redraws that list.
void BlackListMemberAdded(int kind, int pid);
void BlackListMemberChanged(int kind, int pid);
void BlackListMemberDeleted(int kind, int pid);
// Another player killed the local player: the HUD's banner names the killer.
void KilledBy(int killerOid);

// The guild's revenge list: loaded whole, or one entry stored again.
void RevengeListLoaded();
void RevengeEntryChanged(const Shared<GuildRevengeMember>& entry);
// The local player's count of accepted revenges for today.
void RevengeAcceptCountChanged();
// A guild member's count of revenges taken changed; the guild window redraws that member's row.
void MemberRevengeCountChanged(int pid);

}  // namespace halcyra::PkAnnouncements
