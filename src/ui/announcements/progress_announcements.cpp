// The screens that hear of the attendance and rune answers.
#include "net/features/progress_announcements.h"

#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra::ProgressAnnouncements {

void AttendanceChanged(ATTENDANCE_TYPE type) {
    if (UIConnectReward::instance) UIConnectReward::instance->checkEffect(type);
}

// A show of the raise would end in the result; a show of another kind takes nothing. There is no show of a rune's
// raise yet, so the rune screen shows the result at once.
void RuneRaised(int runeIndex, int runeLevel, bool isSuccess) {
    if (UIDirectionPageBase::instance) return;
    if (UIRune::instance) UIRune::instance->OpenEnchantResult(runeIndex, runeLevel, isSuccess ? 1 : 0);
}

}  // namespace halcyra::ProgressAnnouncements
