// What the attendance and rune answers tell the screens once the records hold the change.
//
// Bodies: ui/announcements/progress_announcements.cpp.
#pragma once

#include "net/protocol/feature_codes.h"

namespace halcyra::ProgressAnnouncements {

// A track of the attendance state changed.
void AttendanceChanged(ATTENDANCE_TYPE type);
// The server's word on raising a rune: the show of the raise plays it when it is open, else the rune screen.
void RuneRaised(int runeIndex, int runeLevel, bool isSuccess);

}  // namespace halcyra::ProgressAnnouncements
