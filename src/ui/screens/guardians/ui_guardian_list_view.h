// The guardians the player owns, as book cells, filtered by grade and by type and ordered by a drop-down each. A tap
// on a cell selects the guardian in the open book.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/checked.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/guardians/guardian_order.h"
#include "ui/screens/guardians/ui_guardian_book_item.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;

class UIGuardianListView : public UIPopupBase {
public:
    static constexpr int kGrades = 6;
    static constexpr int kAllTypes = 3;

    static void Describe(Type<UIGuardianListView>& type);

    // All grades and types, by name, from the start of the list.
    void OpenUI();
    void ClickTab(const std::string& name);
    void ClickSortTab(const std::string& name);
    void ClickTypeTab(const std::string& name);
    void openGradeTabsList();
    void openSortTabList();
    void openTypeTabList();
    void closeGradeTabsList();
    void closeSortTabList();
    void closeTypeTabList();
    void GuardianSort();
    void SetList(int index, bool reset);

    // Built once, when the view is made: the owned guardians in table order, all of them and by grade.
    std::array<std::vector<Shared<GuardianData>>, kGrades + 1> guardianByListGrade;
    int currIndex = 0;
    int _curTypeTabNum = kAllTypes;
    GuardianOrder curSortType = GuardianOrder::END;
    // The labels of the drop-down items; an item is the label's parent, and its place is its number.
    std::vector<Ref<Label>> gradeTabs;
    std::vector<Ref<Label>> sortTabs;
    std::vector<Ref<Label>> typeTabs;
    Ref<Label> gradeTabeTitleLabel;
    Ref<Label> sortTabeTitleLabel;
    Ref<Label> typeTabTitleLabel;
    Ref<Grid> ListGrid;
    RowList<UIGuardianBookItem> bookItemList{UI_TYPE::GUARDIANBOOKITEM, ListGrid};

protected:
    void OnCreate() override;
    void OnShow() override;
};

}  // namespace halcyra
