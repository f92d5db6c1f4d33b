// The screens that hear of the attendance and rune answers.
#include "net/features/progress_announcements.h"

#include "ui/screens/blacksmith/ui_direction_page_base.h"

namespace halcyra::ProgressAnnouncements {

// The reward centre that shows the tracks draws them from the attendance state when it opens.
void AttendanceChanged(ATTENDANCE_TYPE /*type*/) {}

// A show of another kind that is open takes nothing; the rune screen opens its result itself once it is there.
void RuneRaised(int /*runeIndex*/, int /*runeLevel*/, bool /*isSuccess*/) {
    if (UIDirectionPageBase::instance) return;
}

}  // namespace halcyra::ProgressAnnouncements
