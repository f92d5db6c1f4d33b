/*
 * Keeps a set of grade checks and the check for all of them in step, then turns them into a list
 * of grades. The check widgets are the only record of what is ticked: opening clears them, clicks
 * toggle them, and confirming reads them back. The method names bound in Describe are what the
 * template's buttons call.
 */
#include "ui/screens/common/grade_checks_popup.h"

#include <algorithm>

#include "base/checked.h"
#include "base/numbers.h"
#include "engine/ui/tween.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

// Toggle only flips, so the present state is compared first and a check that is already right
// stays untouched.
void SetCheck(UITabBase& check, bool isChecked) {
    if (check.IsChecked() != isChecked) check.Toggle();
}

}  // namespace

void GradeChecksPopup::Describe(Type<GradeChecksPopup>& type) {
    type.Field("allBtn", &GradeChecksPopup::allBtn);
    type.Field("gradeArray", &GradeChecksPopup::gradeArray);
    type.Method("OnClickAll", &GradeChecksPopup::OnClickAll);
    type.Method("OnclickGrade", &GradeChecksPopup::OnclickGrade);
    type.Method("OnClickOk", &GradeChecksPopup::OnClickOk);
    type.Method("OnClickClose", &GradeChecksPopup::OnClickClose);
}

void GradeChecksPopup::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    RestartTweens(&GetNode());
    for (const Ref<UITabBase>& grade : gradeArray) grade->NonActive();
    allBtn->NonActive();
}

void GradeChecksPopup::OnClickAll() {
    allBtn->Toggle();
    for (const Ref<UITabBase>& grade : gradeArray) SetCheck(*grade, allBtn->IsChecked());
}

void GradeChecksPopup::OnclickGrade(const std::string& index) {
    const auto position = ParseNumber<int>(index);
    // Text that is no number, or a position outside the array, changes nothing.
    if (!position || !InRange(gradeArray, *position)) return;
    gradeArray[*position]->Toggle();
    SetCheck(*allBtn, std::ranges::all_of(gradeArray, [](const Ref<UITabBase>& grade) { return grade->IsChecked(); }));
}

void GradeChecksPopup::OnClickOk() {
    std::vector<int> grades;
    // Positions count from 0 and grades from 1: ticks at positions 0 and 2 give {1, 3}. With
    // nothing ticked, Confirm still runs, with an empty list.
    for (size_t position = 0; position < gradeArray.size(); ++position) {
        if (gradeArray[position]->IsChecked()) grades.push_back(static_cast<int>(position) + 1);
    }
    Confirm(grades);
    OnClickClose();
}

void GradeChecksPopup::OnClickClose() {
    SetActive(false);
}

}  // namespace halcyra
