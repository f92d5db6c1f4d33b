// The screens that hear of the attendance and rune answers.
#include "net/features/progress_announcements.h"

#include "ui/screens/progress/ui_connect_reward.h"

namespace halcyra::ProgressAnnouncements {

void AttendanceChanged(ATTENDANCE_TYPE type) {
    if (UIConnectReward::instance) UIConnectReward::instance->checkEffect(type);
}

// Neither the rune screen nor the show of a raise is there yet, so nothing shows the result.
void RuneRaised(int /*runeIndex*/, int /*runeLevel*/, bool /*isSuccess*/) {}

}  // namespace halcyra::ProgressAnnouncements
