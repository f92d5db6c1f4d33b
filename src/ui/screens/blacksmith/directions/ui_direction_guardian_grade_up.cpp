/*
 * Drives the show in which a guardian's card turns into that of its next grade. currGuardianIndex
 * must be set before PlayDirection, which looks up its row, draws the first face and takes
 * nextguardianIndex from it. ChangeCard and OpenResult then rely on that second index, so neither
 * makes sense before PlayDirection has run. Each overridden step except the sound also runs the
 * base page's own version.
 */
#include "ui/screens/blacksmith/directions/ui_direction_guardian_grade_up.h"

#include <string>

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/display_names.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_grade_up_result_popup.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr int kTopGradeUp = 5;

Ref<UIGuardianInfoPage> BookPage() {
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UIDirectionGuardianGradeUp);

void UIDirectionGuardianGradeUp::Describe(Type<UIDirectionGuardianGradeUp>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("cardIcon", &UIDirectionGuardianGradeUp::cardIcon);
    type.Field("cardBg", &UIDirectionGuardianGradeUp::cardBg);
    type.Field("cardGrade", &UIDirectionGuardianGradeUp::cardGrade).Optional();
    type.Field("cardName", &UIDirectionGuardianGradeUp::cardName).Optional();
    type.Field("changeLabel", &UIDirectionGuardianGradeUp::changeLabel).Optional();
    type.Method("ChangeCard", &UIDirectionGuardianGradeUp::ChangeCard);
}

void UIDirectionGuardianGradeUp::InitDirction() {
    if (const Ref<UIGuardianInfoPage> page = BookPage(); page && page->guardianModelPos) {
        page->guardianModelPos->SetActive(false);
    }
    UIDirectionPageBase::InitDirction();
}

void UIDirectionGuardianGradeUp::PlayDirection() {
    const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(currGuardianIndex);
    // Leaves before the base's PlayDirection, so nextguardianIndex and the track flags keep their
    // former values.
    if (!row) return Close();
    Face().Show(row->atlasname, row->guardianicon, row->grade, row->name);
    nextguardianIndex = row->gradeup_guardian_index;
    if (changeLabel) {
        // The next guardian may have no row; the label is then emptied, so that it does not keep
        // the text of an earlier run.
        const Row<XML_Guardian> next = GetTable<XML_Guardian_Table>()->Find(nextguardianIndex);
        changeLabel->SetText(next ? CommonUtil::GradeWordColorText(row->grade) + " ▶ " +
                                        CommonUtil::GradeWordColorText(next->grade)
                                  : "");
    }
    if (timelineDirector) {
        // Track names join the grade below and the grade itself: a row of grade 3 leaves "2_3"
        // unmuted and mutes "0_1", "1_2", "3_4" and "4_5". Both states are written on each run,
        // which clears the choice made for the guardian before. A name without a track is skipped.
        for (int grade = 1; grade <= kTopGradeUp; ++grade) {
            const std::string name = std::to_string(grade - 1) + "_" + std::to_string(grade);
            if (TimelineTrack* track = timelineDirector->FindTrack(name)) track->muted = grade != row->grade;
        }
    }
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionGuardianGradeUp::ChangeCard() {
    const Row<XML_Guardian> next = GetTable<XML_Guardian_Table>()->Find(nextguardianIndex);
    // With no next row the card simply keeps its first face.
    if (!next) return;
    Face().Show(next->atlasname, next->guardianicon, next->grade, next->name);
}

void UIDirectionGuardianGradeUp::PlayDirectionSound() {
    audioSound =
        UIGuardianBookManager::instance ? UIGuardianBookManager::instance->playerUISound("UI_Enchant_03") : nullptr;
}

void UIDirectionGuardianGradeUp::OpenResult() {
    UIDirectionPageBase::OpenResult();
    const Ref<UIGuardianInfoPage> page = BookPage();
    if (page && page->gradeupResult) page->gradeupResult->Open(currGuardianIndex, nextguardianIndex);
}

}  // namespace halcyra
