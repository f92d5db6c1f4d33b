// The screens that hear of the guardian answers.
#include "net/features/guardian_announcements.h"

#include "data/records/guardian_data.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_grade_up.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_register.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_grade_up_result_popup.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_levelup_result_popup.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::GuardianAnnouncements {

// The show of a registration takes the new guardian; a show of another kind is left alone.
void Gained(const Shared<GuardianData>& guardian) {
    // The guardian is handed over before PlayDirection, so that the show starts with its data in
    // place.
    if (const auto page = UIDirectionPageBase::Of<UIDirectionGuardianRegister>()) {
        page->data = guardian;
        page->PlayDirection();
    }
    // Runs whether or not a registration show took the guardian.
    if (UIGame::instance) UIGame::instance->GuardianCollectionNewCheck();
    const Ref<UIGuardianInfoPage> book = UIGuardianInfoPage::instance;
    // The book is left alone while its grade-up result is shown, and also when the guardian is
    // null.
    if (book && guardian && !book->gradeupResult->Shown()) book->RefreshGuardian(guardian->index);
}

// The show of the level-up ends in the result; without it the book shows the result at once.
void LevelledUp(const Shared<GuardianData>& guardian, int before) {
    // The guardian already carries its new level, so the old one has to come in as before: for a
    // rise from 4 to 5, currLevel is 4 and nextLevel is 5. All fields are set before PlayDirection
    // starts the show.
    if (const auto page = UIDirectionPageBase::Of<UIDirectionGuardianLevelup>()) {
        page->GuardianIndex = guardian->index;
        page->currLevel = before;
        page->nextLevel = guardian->level();
        page->inputData = guardian;
        page->PlayDirection();
        return;
    }
    const Ref<UIGuardianInfoPage> book =
        UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
    if (!book) return;
    // The page takes the new level first, then the result opens with both levels.
    book->OnRecvGuardianLevelup(guardian);
    book->levelupResult->Open(guardian->index, before, guardian->level());
}

void GradedUp(int guardianIndex) {
    // The show gets just the index; the return keeps the result from opening as well.
    if (const auto page = UIDirectionPageBase::Of<UIDirectionGuardianGradeUp>()) {
        page->currGuardianIndex = guardianIndex;
        page->PlayDirection();
        return;
    }
    const Ref<UIGuardianInfoPage> book =
        UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
    if (!book) return;
    // The book's handler also returns the second number that the result needs, so it has to run
    // before Open.
    const int next = book->OnRecvGuardianGradeUP(guardianIndex);
    book->gradeupResult->Open(guardianIndex, next);
}

// The sound plays even when there is no pad to show the effect.
void OwnGuardianSummoned(int guardianIndex) {
    PlayUISound("UI_Guardian_summon");
    if (UIGamePad::instance) UIGamePad::instance->SetGuardianEffect(guardianIndex, true);
}

void CollectionLoaded() {
    if (UIGame::instance) UIGame::instance->GuardianCollectionNewLoad();
}

}  // namespace halcyra::GuardianAnnouncements
