// The screens that hear of the attendance and rune answers.
#include "net/features/progress_announcements.h"

#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra::ProgressAnnouncements {

void AttendanceChanged(ATTENDANCE_TYPE type) {
    if (UIConnectReward::instance) UIConnectReward::instance->checkEffect(type);
}

// The show of the raise plays and ends in the result; a show of another kind takes nothing; without a show the rune
// screen shows the result at once.
void RuneRaised(int runeIndex, int runeLevel, bool isSuccess) {
    if (const Ref<UIDirectionRuneEnchant> page = UIDirectionPageBase::Of<UIDirectionRuneEnchant>()) {
        page->rune_index = runeIndex;
        page->rune_level = runeLevel;
        page->rune_up_grade_success = isSuccess ? 1 : 0;
        page->PlayDirection();
        return;
    }
    if (UIDirectionPageBase::instance) return;
    if (UIRune::instance) UIRune::instance->OpenEnchantResult(runeIndex, runeLevel, isSuccess ? 1 : 0);
}

}  // namespace halcyra::ProgressAnnouncements
