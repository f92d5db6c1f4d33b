// Attendance as the server keeps it: the month and week calendars, and the time connected today.
#pragma once

#include "sandbox/store/character.h"

namespace halcyra::sandbox {

class GameServer;

// The character has been connected that long already today, as the server's clock tells the day.
void GiveConnectionTime(const GameServer& server, Character& character, int seconds);
// The days claimed so far of the month calendar and of the week calendar.
int MonthDaysClaimed(Character& character);
int WeekDaysClaimed(Character& character);
// The connection rewards claimed today.
int ConnectionRewardsClaimed(Character& character);

}  // namespace halcyra::sandbox
