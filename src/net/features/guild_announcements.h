// What the guild answers tell the screens once the guild record and the member list hold the change.
//
// Bodies: ui/announcements/guild_announcements.cpp. Toasts and guild chat lines are written by the handlers.
#pragma once

namespace halcyra::GuildAnnouncements {

// The guild's own record arrived whole.
void GuildInfoArrived();
// A member was added, removed or changed; 0 asks for the whole list.
void MembersChanged(int pid);
// A member left of their own accord.
void MemberQuit(int pid);
// The local player's join request was withdrawn.
void JoinRequestWithdrawn();
// The local player founded a guild.
void GuildFounded();
// The local player no longer belongs to a guild: expelled, or the guild was dismissed.
void GuildLost(bool wasExpelled);
// The join setting or a rank changed.
void SettingsChanged();
void RanksChanged();
void MarkChanged();
// The notice or the introduction changed.
void TextChanged();

}  // namespace halcyra::GuildAnnouncements
