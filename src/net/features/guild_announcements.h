// What the guild answers tell the screens once the guild record and the member list hold the change.
//
// Bodies: ui/announcements/guild_announcements.cpp. Toasts and guild chat lines are written by the handlers.
#pragma once

#include <string>

#include "data/records/guild_data.h"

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

// The guild's experience, gold or red diamonds, or a buff's level changed.
void ExpChanged();
void FundsChanged();
void BuffsChanged();
// The members' contributions of the week changed.
void WeeklyContributionsChanged();
// The ranking or a search result was stored.
void RankingArrived();
void SearchArrived();
// Another guild's introduction came; null when neither list holds that guild.
void IntroductionArrived(const Shared<GuildData>& guild);
// The raid that the player fights in failed: the box tells so, and its closing leaves the raid.
void RaidFailedInside(const std::string& text);
void RaidRankingArrived(int raidIndex);
// A guild raid's openings or its time changed; 0 for every raid, as the week starts again.
void RaidInfoChanged(int raidIndex);
// The revenges that the player may accept today start again.
void RevengeAcceptancesReset();

}  // namespace halcyra::GuildAnnouncements
