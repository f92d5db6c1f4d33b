// The list of the guardian book: every guardian of the table, the owned ones by their own records.
#include <algorithm>

#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/label.h"
#include "ui/screens/guardians/guardian_drop_down.h"
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_grade_up_result_popup.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_levelup_result_popup.h"
#include "ui/screens/guardians/ui_guardian_list_view.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
using GuardianDropDown::CopyTitle;
using GuardianDropDown::Flip;
using GuardianDropDown::ShowEach;

// Keeps one list of guardians for all grades at position 0 and one for each grade from 1 to
// kGrades, and shows one of them at a time through SetList. The grade tab picks the list
// (currIndex), the type tab filters it (curTypeTabNum) and the sort tab orders it (curSortType).
// The lists hold shared records, so a record that the player gains has to be put in with
// ReplaceEntry before the lists are sorted or shown again. OnCreate fills the lists; OnShow then
// resets the three choices and selects a first guardian.
HALCYRA_COMPONENT(UIGuardianInfoPage);

// Ties names to members, so a name here has to change together with whatever refers to it by that
// string. Fields not marked optional, such as ListGrid, are used by the page without a null test.
void UIGuardianInfoPage::Describe(Type<UIGuardianInfoPage>& type) {
    using Page = UIGuardianInfoPage;
    type.Field("ListGrid", &Page::ListGrid);
    type.Field("gradeTabs", &Page::gradeTabs);
    type.Field("typeTabs", &Page::typeTabs);
    type.Field("sortTabs", &Page::sortTabs);
    type.Field("gradeTabeTitleLabel", &Page::gradeTabeTitleLabel);
    type.Field("typeTabTitleLabel", &Page::typeTabTitleLabel);
    type.Field("sortTabeTitleLabel", &Page::sortTabeTitleLabel);
    type.Field("userGuardianCountLabel", &Page::userGuardianCountLabel);
    type.Field("currSelectInfo", &Page::currSelectInfo);
    type.Field("guardian_typelabel", &Page::guardian_typelabel);
    type.Field("currSelectEquipItemNameLabel", &Page::currSelectEquipItemNameLabel);
    type.Field("currLevelLabel", &Page::currLevelLabel);
    type.Field("currExpBar", &Page::currExpBar);
    type.Field("currExpLabel", &Page::currExpLabel);
    type.Field("currSelectEquipItemStatTitleArray", &Page::currSelectEquipItemStatTitleArray);
    type.Field("uiSkillBtn", &Page::uiSkillBtn);
    type.Field("skillIcon", &Page::skillIcon);
    type.Field("skillInfoLabel", &Page::skillInfoLabel);
    type.Field("upBtnLabel", &Page::upBtnLabel);
    type.Field("equipBtnLabel", &Page::equipBtnLabel);
    type.Field("guardianModelPos", &Page::guardianModelPos);
    type.Field("guardianEquipSlot", &Page::guardianEquipSlot);
    type.Field("equipBlockObjs", &Page::equipBlockObjs);
    type.Field("guardianEquipSlotEffect", &Page::guardianEquipSlotEffect);
    type.Field("selectObj", &Page::selectObj);
    type.Field("pieceCountLabel", &Page::pieceCountLabel);
    type.Field("ticketCountLabel", &Page::ticketCountLabel);
    type.Field("autoSummonBtn", &Page::autoSummonBtn);
    // The popups may be absent, which is why OnShow and OpenUpgradeStep test them before switching
    // them.
    type.Field("LevelupPopupObj", &Page::LevelupPopupObj).Optional();
    type.Field("GradeupPopupObj", &Page::GradeupPopupObj).Optional();
    type.Field("itemListGrid", &Page::itemListGrid);
    type.Field("invencountLabel", &Page::invencountLabel);
    type.Field("guardinRegisterResult", &Page::guardinRegisterResult);
    type.Field("guardianDecompositionPage", &Page::guardianDecompositionPage).Optional();
    type.Field("levelupResult", &Page::levelupResult);
    type.Field("gradeupResult", &Page::gradeupResult);
    type.Field("currInfoView", &Page::currInfoView).Optional();
    type.Field("listView", &Page::listView).Optional();
    type.Field("skillinfo", &Page::skillinfo).Optional();
    // The three tab handlers take a string and parse it as a number: the grade, the type or the
    // sort order.
    type.Method("ClickTab", &Page::ClickTab);
    type.Method("ClickTypeTab", &Page::ClickTypeTab);
    type.Method("ClickSortTab", &Page::ClickSortTab);
    type.Method("openGradeTabsList", &Page::openGradeTabsList);
    type.Method("openTypeTabList", &Page::openTypeTabList);
    type.Method("openSortTabList", &Page::openSortTabList);
    type.Method("closeGradeTabsList", &Page::closeGradeTabsList);
    type.Method("closeTypeTabList", &Page::closeTypeTabList);
    type.Method("closeSortTabList", &Page::closeSortTabList);
    type.Method("OnclickEquip", &Page::OnclickEquip);
    type.Method("OnclickRegisterGuardian", &Page::OnclickRegisterGuardian);
    type.Method("ClickAutoEquip", &Page::ClickAutoEquip);
    type.Method("OnClickSummon", &Page::OnClickSummon);
    type.Method("OnClickAutoSummon", &Page::OnClickAutoSummon);
    type.Method("ClickUpBtn", &Page::ClickUpBtn);
    type.Method("AllUseGuardianCard", &Page::AllUseGuardianCard);
    type.Method("OpenGuardianDecompositionPage", &Page::OpenGuardianDecompositionPage);
    type.Method("CloseGuardianDecompositionPage", &Page::CloseGuardianDecompositionPage);
    type.Method("OpenCurrInfoView", &Page::OpenCurrInfoView);
    type.Method("OpenListView", &Page::OpenListView);
    type.Method("ClickSkillBtn", &Page::ClickSkillBtn);
}

// Returns null for grade 0 too, although position 0 exists: that is the list of all grades, which
// the callers fill or update separately. The pointer leads into the page's own array and must not
// be freed.
std::vector<Shared<GuardianData>>* UIGuardianInfoPage::GradeList(int grade) {
    return grade >= 1 && grade <= kGrades ? &guardianByListGrade[grade] : nullptr;
}

void UIGuardianInfoPage::ShowOwnedCount() {
    const Shared<PlayerData> player = LocalPlayer();
    // Without a player the count is 0. With 12 owned of 40 in the table the label reads "보유: 12 /
    // 40".
    const size_t owned = player ? player->GuardianList.size() : 0;
    userGuardianCountLabel->SetText(
        fmt::format("보유: {} / {}", owned, GetTable<XML_Guardian_Table>()->guardian.size()));
}

// The lists are built once. A guardian of a grade that no list has is in the list of all grades only.
void UIGuardianInfoPage::OnCreate() {
    instance = this;
    const Shared<PlayerData> player = LocalPlayer();
    for (const XML_Guardian& row : GetTable<XML_Guardian_Table>()->guardian) {
        // An owned guardian enters the lists as the player's own record, not as a copy, so changes
        // to its level or slot flag show up here without copying.
        Shared<GuardianData> entry = player ? player->GuardianList.Get(row.index) : nullptr;
        if (entry) {
            entry->ishave = true;
        } else {
            entry = MakeShared<GuardianData>();
            // The index is set before the entry is sorted into a grade list, since the grade is
            // read from the entry just below.
            entry->SetGuardianIndex(row.index);
        }
        guardianByListGrade[0].push_back(entry);
        if (auto* list = GradeList(entry->grade)) list->push_back(entry);
    }
    ShowOwnedCount();
    curTypeTabNum = ALL;
    SetInvenotryItemList();
}

void UIGuardianInfoPage::OnDestroy() {
    // Cleared only while it still points here, so that a page created later keeps its place when
    // this one goes.
    if (instance == this) instance = nullptr;
}

// Each showing starts from all guardians, owned first, with the first selected.
void UIGuardianInfoPage::OnShow() {
    // Dropped before the list is shown, so the selection of the last showing does not carry over.
    // It also lets ShowSlots tell whether the list has selected anything.
    selectItem = nullptr;
    curTypeTabNum = ALL;
    currIndex = 0;
    // END is not a real order. It makes the ISHAVE click below count as a change; with ISHAVE left
    // from the last showing, ClickSortTab would neither sort, nor show the list, nor select its
    // first cell.
    curSortType = GuardianOrder::END;
    CopyTitle(gradeTabeTitleLabel, gradeTabs, 0);
    CopyTitle(typeTabTitleLabel, typeTabs, ALL);
    ClickSortTab(std::to_string(static_cast<int>(GuardianOrder::ISHAVE)));
    RefreshPieceData();
    if (LevelupPopupObj) LevelupPopupObj->SetActive(false);
    levelupResult->SetActive(false);
    gradeupResult->SetActive(false);
    if (GradeupPopupObj) GradeupPopupObj->SetActive(false);
    // Runs after the list was shown, so a slot is selected here only if the list had no cell to
    // select.
    ShowSlots();
    const Shared<PlayerData> player = LocalPlayer();
    if (autoSummonBtn->CheckImage) autoSummonBtn->CheckImage->SetActive(player && player->guardian_autoSummonCheck);
    SetInvenotryItemList();
}

void UIGuardianInfoPage::OnHide() {
    // The model is made anew by the selection that OnShow triggers.
    RemoveModel();
}

// Shows the list at that position, narrowed by the current type. isBaseClick selects the first
// cell, and reset scrolls back to the start. An index outside 0 to kGrades leaves the list as it
// is.
void UIGuardianInfoPage::SetList(int index, bool isBaseClick, bool reset) {
    if (index < 0 || index > kGrades) return;
    std::vector<Shared<GuardianData>> shown;
    for (const Shared<GuardianData>& entry : guardianByListGrade[index]) {
        // Filters by type while keeping the order of the sorted list. With index 3 and type
        // ATTACK, only attack guardians of grade 3 remain.
        if (curTypeTabNum == ALL || entry->ui_skillicon_type == curTypeTabNum) shown.push_back(entry);
    }
    // Set again while the cells are filled. If the graded-up guardian is not in this list it stays
    // null, instead of pointing at a cell from an earlier showing.
    gradeUpItem = nullptr;
    bookItemList.Show(
        shown,
        [this](UIGuardianBookItem& cell, const Shared<GuardianData>& entry) {
            cell.SetGuardianData(entry, false);
            // Compares the records themselves, not their indexes, so ReplaceEntry must have put
            // the gained record into the lists before this runs.
            if (gradeUpData && entry == gradeUpData) gradeUpItem = &cell;
        },
        [](const Shared<GuardianData>& entry) { return fmt::format("Guardian_{}", entry->index); });
    // An empty list selects nothing and leaves the earlier selection in place.
    if (isBaseClick && !bookItemList.empty()) ClickEquipItem(bookItemList[0]);
    if (reset) {
        ListGrid->RepositionAndRewind();
    } else {
        ListGrid->Reposition();
    }
}

// Orders all the lists in place, so that a change of grade tab needs no sorting. The cells keep
// the old order until SetList runs.
void UIGuardianInfoPage::GuardianSort() {
    for (auto& list : guardianByListGrade) SortGuardians(list, curSortType);
}

// Sets the choices directly instead of going through the tab clicks, so nothing is selected and
// the list is not rewound.
void UIGuardianInfoPage::initSort() {
    currIndex = 0;
    curTypeTabNum = ALL;
    curSortType = GuardianOrder::ISHAVE;
    CopyTitle(gradeTabeTitleLabel, gradeTabs, 0);
    CopyTitle(typeTabTitleLabel, typeTabs, ALL);
    CopyTitle(sortTabeTitleLabel, sortTabs, static_cast<int>(GuardianOrder::ISHAVE));
    GuardianSort();
    SetList(0, false, false);
    closeSortTabList();
}

void UIGuardianInfoPage::ClickTab(const std::string& name) {
    // A name that is no number falls back to the current grade, which then counts as no change.
    // The tabs close in either case.
    const int grade = ParseNumber<int>(name).value_or(currIndex);
    if (grade != currIndex && grade >= 0 && grade <= kGrades) {
        currIndex = grade;
        SetList(currIndex, true, true);
        CopyTitle(gradeTabeTitleLabel, gradeTabs, currIndex);
    }
    closeGradeTabsList();
}

void UIGuardianInfoPage::ClickTypeTab(const std::string& name) {
    const int kind = ParseNumber<int>(name).value_or(curTypeTabNum);
    // Relies on UTIL being the lowest type value and ALL the highest.
    if (kind != curTypeTabNum && kind >= UTIL && kind <= ALL) {
        curTypeTabNum = kind;
        CopyTitle(typeTabTitleLabel, typeTabs, kind);
        SetList(currIndex, true, true);
    }
    closeTypeTabList();
}

void UIGuardianInfoPage::ClickSortTab(const std::string& name) {
    const int order = ParseNumber<int>(name).value_or(static_cast<int>(curSortType));
    if (order != static_cast<int>(curSortType) && order >= 0 && order < static_cast<int>(GuardianOrder::END)) {
        // The order has to be stored before GuardianSort, which reads it, and the sort has to come
        // before SetList, which copies from the sorted list.
        curSortType = static_cast<GuardianOrder>(order);
        CopyTitle(sortTabeTitleLabel, sortTabs, order);
        GuardianSort();
        SetList(currIndex, true, true);
    }
    closeSortTabList();
}

void UIGuardianInfoPage::openGradeTabsList() {
    Flip(gradeTabs);
}
void UIGuardianInfoPage::openTypeTabList() {
    Flip(typeTabs);
}
void UIGuardianInfoPage::openSortTabList() {
    Flip(sortTabs);
}
void UIGuardianInfoPage::closeGradeTabsList() {
    ShowEach(gradeTabs, false);
}
void UIGuardianInfoPage::closeTypeTabList() {
    ShowEach(typeTabs, false);
}
void UIGuardianInfoPage::closeSortTabList() {
    ShowEach(sortTabs, false);
}

// Finds the visible list cell of a guardian. The result is null when the current grade or type
// filter leaves it out, so callers have to test it.
Ref<UIGuardianBookItem> UIGuardianInfoPage::GetGuardianItem(int index) const {
    for (const Ref<UIGuardianBookItem>& cell : bookItemList) {
        // An inactive cell may still hold a record, so it does not count as a match.
        if (cell->ActiveSelf() && cell->guardianData && cell->guardianData->index == index) return cell;
    }
    return nullptr;
}

// Swaps the record with the same index in the list of all grades and in the list of its grade. The
// guardian must not be null. One that is not listed is not added, so list lengths stay the same.
void UIGuardianInfoPage::ReplaceEntry(const Shared<GuardianData>& guardian) {
    const auto replaceIn = [&](std::vector<Shared<GuardianData>>& list) {
        const auto found =
            std::ranges::find_if(list, [&](const auto& entry) { return entry->index == guardian->index; });
        if (found != list.end()) *found = guardian;
    };
    replaceIn(guardianByListGrade[0]);
    if (auto* list = GradeList(guardian->grade)) replaceIn(*list);
}

void UIGuardianInfoPage::OnRecvGuardianLevelup(const Shared<GuardianData>& data) {
    if (!data) return;
    // Comes before SetList, so that the cells are filled from the new record.
    ReplaceEntry(data);
    if (const Ref<UIGuardianBookItem> cell = bookItemList.Find(&UIGuardianBookItem::guardianData, data)) {
        cell->SetGuardianData(data, false);
    }
    // No base click: the player's selection stays instead of jumping to the first cell.
    SetList(currIndex, false, true);
}

// Follows the table from the guardian that was graded up to the one gained and returns that index,
// or 0 without a row. If the row of 101 names 201, the record of 201 is looked up among the owned
// ones and 201 is returned, even if no such record is found.
int UIGuardianInfoPage::OnRecvGuardianGradeUP(int gdIndex) {
    const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(gdIndex);
    const int gained = row ? row->gradeup_guardian_index : 0;
    const Shared<PlayerData> player = LocalPlayer();
    gradeUpData = player ? player->GuardianList.Get(gained) : nullptr;
    if (gradeUpData) ReplaceEntry(gradeUpData);
    SetList(currIndex, true, true);
    // SetList has just selected the first cell; the gained guardian takes over if the current
    // grade and type show it. Otherwise the first cell stays selected.
    if (gradeUpItem) ClickEquipItem(gradeUpItem);
    return gained;
}

// The owned record takes the place of the one that only showed the guardian, so that the lists and the slots share
// one record of it.
void UIGuardianInfoPage::RefreshGuardian(int index) {
    ShowOwnedCount();
    const Shared<PlayerData> player = LocalPlayer();
    // Index 0 names no guardian: the lists are then only sorted and shown again.
    const Shared<GuardianData> owned = player && index != 0 ? player->GuardianList.Get(index) : nullptr;
    if (owned) {
        // Marked and swapped in before the sort, which works on the records in the lists.
        owned->ishave = true;
        ReplaceEntry(owned);
    }
    GuardianSort();
    SetList(currIndex, true, true);
}

}  // namespace halcyra
