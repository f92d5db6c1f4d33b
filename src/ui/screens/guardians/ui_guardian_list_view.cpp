/*
 * Shows the player's guardians as cells in a grid, narrowed by grade and type and sorted in a
 * chosen order. OnCreate sorts them into one list for all grades and one for each grade. OpenUI
 * resets the three choices on every show and starts with a click on the name order, which fills
 * the grid. A tab changes one choice and calls SetList, which builds the cells from the list of
 * the current grade. The type is filtered at that point, but the order lives in the stored lists,
 * so GuardianSort must run before SetList when the order changes.
 */
#include "ui/screens/guardians/ui_guardian_list_view.h"

#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/label.h"
#include "ui/screens/guardians/guardian_drop_down.h"
#include "world/object_manager.h"

namespace halcyra {

using GuardianDropDown::CopyTitle;
using GuardianDropDown::Flip;
using GuardianDropDown::ShowEach;

HALCYRA_COMPONENT(UIGuardianListView);

void UIGuardianListView::Describe(Type<UIGuardianListView>& type) {
    using View = UIGuardianListView;
    type.Base<UIPopupBase>();
    type.Field("gradeTabs", &View::gradeTabs);
    type.Field("sortTabs", &View::sortTabs);
    type.Field("typeTabs", &View::typeTabs);
    type.Field("gradeTabeTitleLabel", &View::gradeTabeTitleLabel);
    type.Field("sortTabeTitleLabel", &View::sortTabeTitleLabel);
    type.Field("typeTabTitleLabel", &View::typeTabTitleLabel);
    type.Field("ListGrid", &View::ListGrid);
    type.Method("ClickTab", &View::ClickTab);
    type.Method("ClickSortTab", &View::ClickSortTab);
    type.Method("ClickTypeTab", &View::ClickTypeTab);
    type.Method("openGradeTabsList", &View::openGradeTabsList);
    type.Method("openSortTabList", &View::openSortTabList);
    type.Method("openTypeTabList", &View::openTypeTabList);
    type.Method("closeGradeTabsList", &View::closeGradeTabsList);
    type.Method("closeSortTabList", &View::closeSortTabList);
    type.Method("closeTypeTabList", &View::closeTypeTabList);
}

// Guardians gained later are seen by a view made later.
void UIGuardianListView::OnCreate() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    for (const XML_Guardian& row : GetTable<XML_Guardian_Table>()->guardian) {
        const Shared<GuardianData> owned = player->GuardianList.Get(row.index);
        if (!owned) continue;
        // The lists hold shared handles, so this marks the player's own record and not a copy of
        // it.
        owned->ishave = true;
        // Slot 0 holds every owned guardian and slots 1 to 6 one grade each. A guardian of grade 3
        // goes into slots 0 and 3; one with a grade outside that range is found only in slot 0,
        // which keeps the array index in bounds.
        guardianByListGrade[0].push_back(owned);
        if (owned->grade >= 1 && owned->grade <= kGrades) guardianByListGrade[owned->grade].push_back(owned);
    }
}

void UIGuardianListView::OnShow() {
    UIPopupBase::OnShow();
    OpenUI();
}

void UIGuardianListView::OpenUI() {
    currIndex = 0;
    _curTypeTabNum = kAllTypes;
    // END is not an order that can be chosen. It makes the click on the name order below count as
    // a change; otherwise reopening the view with that order still set would neither sort nor fill
    // the grid.
    curSortType = GuardianOrder::END;
    CopyTitle(gradeTabeTitleLabel, gradeTabs, 0);
    CopyTitle(typeTabTitleLabel, typeTabs, kAllTypes);
    ClickSortTab(std::to_string(static_cast<int>(GuardianOrder::NAME)));
}

void UIGuardianListView::ClickTab(const std::string& name) {
    // A name that is not a number falls back to the current grade and so only closes the
    // drop-down, as does a grade out of range or already chosen.
    const int grade = ParseNumber<int>(name).value_or(currIndex);
    if (grade != currIndex && grade >= 0 && grade <= kGrades) {
        currIndex = grade;
        SetList(currIndex, true);
        CopyTitle(gradeTabeTitleLabel, gradeTabs, currIndex);
    }
    closeGradeTabsList();
}

void UIGuardianListView::ClickSortTab(const std::string& name) {
    const int order = ParseNumber<int>(name).value_or(static_cast<int>(curSortType));
    if (order != static_cast<int>(curSortType) && order >= 0 && order < static_cast<int>(GuardianOrder::END)) {
        curSortType = static_cast<GuardianOrder>(order);
        CopyTitle(sortTabeTitleLabel, sortTabs, order);
        // Sorts all the lists and not just the visible one, so a later change of grade can show
        // its list without sorting.
        GuardianSort();
        SetList(currIndex, true);
    }
    closeSortTabList();
}

void UIGuardianListView::ClickTypeTab(const std::string& name) {
    const int kind = ParseNumber<int>(name).value_or(_curTypeTabNum);
    // Types 0 to 2 are compared with the guardian's ui_skillicon_type, and 3 lets every type
    // through.
    if (kind != _curTypeTabNum && kind >= 0 && kind <= kAllTypes) {
        _curTypeTabNum = kind;
        CopyTitle(typeTabTitleLabel, typeTabs, kind);
        SetList(currIndex, true);
    }
    closeTypeTabList();
}

void UIGuardianListView::openGradeTabsList() {
    Flip(gradeTabs);
}
void UIGuardianListView::openSortTabList() {
    Flip(sortTabs);
}
void UIGuardianListView::openTypeTabList() {
    Flip(typeTabs);
}
void UIGuardianListView::closeGradeTabsList() {
    ShowEach(gradeTabs, false);
}
void UIGuardianListView::closeSortTabList() {
    ShowEach(sortTabs, false);
}
void UIGuardianListView::closeTypeTabList() {
    ShowEach(typeTabs, false);
}

void UIGuardianListView::GuardianSort() {
    for (auto& list : guardianByListGrade) SortGuardians(list, curSortType);
}

void UIGuardianListView::SetList(int index, bool reset) {
    // The index goes straight into the array, and this method is public, so the range is checked
    // here as well as in ClickTab.
    if (index < 0 || index > kGrades) return;
    std::vector<Shared<GuardianData>> shown;
    for (const Shared<GuardianData>& guardian : guardianByListGrade[index]) {
        if (_curTypeTabNum == kAllTypes || guardian->ui_skillicon_type == _curTypeTabNum) shown.push_back(guardian);
    }
    // Each cell is named after its guardian's index, so index 12 gives "Owned_12".
    bookItemList.Show(
        shown,
        [](UIGuardianBookItem& cell, const Shared<GuardianData>& guardian) { cell.SetGuardianData(guardian, false); },
        [](const Shared<GuardianData>& guardian) { return fmt::format("Owned_{}", guardian->index); });
    // A new filter or order starts the list from the top again; without a reset the cells are only
    // laid out anew.
    if (reset) {
        ListGrid->RepositionAndRewind();
    } else {
        ListGrid->Reposition();
    }
}

}  // namespace halcyra
