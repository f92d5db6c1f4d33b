/*
 * Runs the collections page: it orders the table's collections, adds up the bonuses of the
 * completed ones and lists them page by page through filters by state, grade and attribute. Open
 * makes the rows and icons, resetGuardianList builds dataList, clearList and nonClearList, and
 * SetList draws the slice that the filter fields and offset pick out. Handlers set those fields
 * first, then call SetList, and only then ShowPageLabel, because SetList works out MaxPageNum.
 * Selecting a row opens a strip of guardian icons beneath it and pushes the later rows down.
 */
#include "ui/screens/guardians/ui_guardian_collection_page.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_book_item.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_collection_icon.h"
#include "ui/screens/guardians/ui_guardian_collection_list_item.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_info_popup.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Collection = UIGuardianCollectionPage::Collection;
using ListItem = UIGuardianCollectionListItem;

// The first is a code in optionindexList that switches the attribute filter off. The other two are
// values of curTabNum; any other tab lists complete and incomplete collections together.
constexpr int kAllAttributes = 0;
constexpr int kComplete = 1;
constexpr int kIncomplete = 2;

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Without a local player nothing counts as held, so a collection that names any guardian is then
// incomplete.
bool IsOwned(int guardian) {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->GuardianList.Contains(guardian);
}

// Every slot is empty or names a guardian that is held.
bool IsComplete(const Collection& row) {
    return std::ranges::all_of(row.guardian_index, [](int guardian) { return guardian == 0 || IsOwned(guardian); });
}

// An empty slot holds 0, so a search for 0 would match it; callers rule out 0 before they ask.
bool Names(const Collection& row, int guardian) {
    return Holds(std::vector<int>(row.guardian_index.begin(), row.guardian_index.end()), guardian);
}

bool IsNew(int collection) {
    return UIGame::instance && Holds(UIGame::instance->newCollectionList, collection);
}

// Rows run downwards, so y falls: row 2 stands at minus two pitches, and `below` lowers it further
// to make room for the icon strip.
Vec3 RowPlace(size_t row, float below = 0) {
    return {0, -UIGuardianCollectionPage::kRowPitch * static_cast<float>(row) - below, 0};
}

}  // namespace

// --- CollectionStatusLabel ---

HALCYRA_COMPONENT(CollectionStatusLabel);

void CollectionStatusLabel::Describe(Type<CollectionStatusLabel>& type) {
    type.Field("label", &CollectionStatusLabel::label);
    type.Field("numberingType", &CollectionStatusLabel::numberingType);
}

// An attribute without a bonus leaves its line out of the totals, rather than a name without a number.
void CollectionStatusLabel::init() {
    label->SetText("");
    value = 0;
    SetActive(false);
}

// Called once the total in `value` is final; it also brings back the line that init hid.
void CollectionStatusLabel::textSeting() {
    SetActive(true);
    switch (numberingType) {
        case PLUS: label->SetText(Format("+ {0:N0}", value)); break;
        // The value is in hundredths of a percent: 250 is written as 2.5%.
        case CHANCE: label->SetText(Format("{0:0.##}%", static_cast<float>(value) * 0.01F)); break;
        default: label->SetText(Format("{0:N0}", value)); break;
    }
}

// --- UIGuardianCollection_OptionListItem ---

HALCYRA_COMPONENT(UIGuardianCollection_OptionListItem);

void UIGuardianCollection_OptionListItem::Describe(Type<UIGuardianCollection_OptionListItem>& type) {
    using Entry = UIGuardianCollection_OptionListItem;
    type.Field("optionType", &Entry::optionType);
    type.Field("checkobj", &Entry::checkobj);
    type.Method("ClickItem", &Entry::ClickItem);
}

void UIGuardianCollection_OptionListItem::ClickItem() {
    // addOption returns whether the code is now in the filter, and that becomes this entry's tick.
    // For the code of all attributes it sets the ticks of the other entries too.
    if (UIGuardianCollectionPage::instance)
        checkobj->SetActive(UIGuardianCollectionPage::instance->addOption(optionType));
}

// --- UIGuardianCollectionPage ---

HALCYRA_COMPONENT(UIGuardianCollectionPage);

void UIGuardianCollectionPage::Describe(Type<UIGuardianCollectionPage>& type) {
    using Page = UIGuardianCollectionPage;
    type.Field("listRoot", &Page::listRoot);
    type.Field("currIconGrid", &Page::currIconGrid);
    type.Field("scrollView", &Page::scrollView);
    type.Field("OffsetLabel", &Page::OffsetLabel);
    type.Field("countLabel", &Page::countLabel);
    type.Field("haveTabTitle", &Page::haveTabTitle);
    type.Field("haveTabs", &Page::haveTabs);
    type.Field("gradeTabs", &Page::gradeTabs);
    type.Field("viewTabs", &Page::viewTabs);
    type.Field("ListPage", &Page::ListPage);
    type.Field("OptionPage", &Page::OptionPage);
    // Fields marked Optional may be unset, so the code tests them for null before use.
    type.Field("optionTab", &Page::optionTab).Optional();
    type.Field("nonskillPopup", &Page::nonskillPopup);
    type.Field("skillPopup", &Page::skillPopup);
    type.Field("statusLabels", &Page::statusLabels);
    type.Field("statGrid", &Page::statGrid).Optional();
    type.Field("noStatLabel", &Page::noStatLabel).Optional();
    type.Field("guardianGrid", &Page::guardianGrid);
    type.Method("clickTab", &Page::clickTab);
    type.Method("OpenHaveTab", &Page::OpenHaveTab);
    type.Method("CloseHaveTab", &Page::CloseHaveTab);
    type.Method("clickgradeTab", &Page::clickgradeTab);
    type.Method("ClickViewTab", &Page::ClickViewTab);
    type.Method("ClickOptionTab", &Page::ClickOptionTab);
    type.Method("ClickOffsetBtn", &Page::ClickOffsetBtn);
}

void UIGuardianCollectionPage::OnCreate() {
    // Set before Open, because the rows filled there may read bookGuardian through it.
    instance = this;
    OptionPage->VisitTree([&](Node& node) {
        if (const auto entry = node.Get<UIGuardianCollection_OptionListItem>()) optionList.push_back(entry);
    });
    ShowEveryTick();
    // Code 0 alone is enough to let every collection through in SetList, which agrees with the
    // boxes all being ticked.
    optionindexList.push_back(kAllAttributes);
    Open();
}

// The cells come after the creator has returned, so that the pool is not asked from within its own copy.
void UIGuardianCollectionPage::OnStart() {
    ShowGuardianCells();
}

void UIGuardianCollectionPage::OnDestroy() {
    // Another page may have taken over the pointer by now, so only its own is cleared.
    if (instance == this) instance = nullptr;
}

// The marks of new completions are seen once; the book, when it is there, shows its selection again.
void UIGuardianCollectionPage::OnHide() {
    const Ref<UIGuardianBookManager> book = UIGuardianBookManager::instance;
    if (book && book->guardianinfoPage) {
        const Ref<UIGuardianInfoPage>& page = book->guardianinfoPage;
        if (page->guardianModelPos) page->guardianModelPos->SetActive(true);
        page->ClickEquipItem(page->selectItem);
    }
    if (book && book->effectObj) book->effectObj->SetActive(true);
    if (UIGame::instance) {
        // Cleared on leaving and not on opening, since each redraw of a row while the page is up
        // reads this list for its mark.
        UIGame::instance->newCollectionList.clear();
        UIGame::instance->UIMenuNewInfo(UI_TYPE::GURDIANBOOK, false, true);
    }
}

void UIGuardianCollectionPage::Open() {
    SetActive(true);
    // resetGuardianList adds to these values, so a total left from an earlier opening would be
    // counted twice without this reset.
    for (const Ref<CollectionStatusLabel>& stat : statusLabels) stat->init();
    // The rows are made once and reused for each page of the list. If the pool runs out the loop
    // stops, so later code goes by the size of collectionItemList and not by MaxItemNum.
    if (collectionItemList.empty()) {
        for (size_t row = 0; row < MaxItemNum; ++row) {
            const Ref<ListItem> item =
                UIObjectPool::instance->Open<ListItem>(UI_TYPE::GUARDIANCOLLECTIONITEM, listRoot);
            if (!item) break;
            item->GetNode().SetName(Format("Collection{0}", row));
            item->GetNode().SetLocalPosition(RowPlace(row));
            collectionItemList.push_back(item);
        }
    }
    resetGuardianList();
    for (size_t icon = 0; icon < MaxItemNum; ++icon) {
        const auto made = UIObjectPool::instance->Open<UIGuardianCollectionIcon>(UI_TYPE::GUARDIANCOLLECTIONICON,
                                                                                 Ref<Node>(&currIconGrid->GetNode()));
        if (!made) break;
        made->GetNode().SetName(Format("CollectionGuardian{0}", icon));
        iconList.push_back(made);
    }
    currIconGrid->Reposition();

    ShowCompletionFilter(0);
    curGradeTabNum = 0;
    ShowGradeTabs();
    offset = 1;
    SetList(0);
    ShowPageLabel();
    ClearIcon();
    SelectItem(nullptr);
    // Both numbers cover the whole table whatever the filters say, since SetList works on copies
    // and leaves clearList and dataList alone.
    const size_t complete = clearList.size();
    countLabel->SetText(Format("현재 획득 컬랙션\n{0} / {1}", complete, dataList.size()));
    if (optionTab) optionTab->NonActive();
    curViewNum = 0;
    for (const Ref<UITabBase>& tab : viewTabs) tab->tabnum == 0 ? tab->Active() : tab->NonActive();
}

void UIGuardianCollectionPage::resetGuardianList() {
    // dataList keeps pointers to these rows, so they are good only while the table holds its rows
    // in place.
    const auto& rows = GetTable<XML_GameData_Table>()->GuardianCollections();
    dataList.clear();
    clearList.clear();
    nonClearList.clear();
    const Ref<UIGuardianInfoPage> book = UIGuardianInfoPage::instance;
    // Without a selection in the book the last known guardian stays and still decides the order.
    if (book && book->selectItem && book->selectItem->guardianData) {
        bookGuardian = book->selectItem->guardianData->index;
    }
    const int selected = bookGuardian;
    // Two passes put the collections of the selected guardian first and keep table order within
    // each group: with 7 selected, rows A(1, 2), B(7) and C(7, 3) become B, C, A. With 0 the first
    // pass adds nothing and the second adds every row.
    for (const Collection& row : rows) {
        if (selected != 0 && Names(row, selected)) dataList.push_back(&row);
    }
    for (const Collection& row : rows) {
        if (selected == 0 || !Names(row, selected)) dataList.push_back(&row);
    }

    // The collections completed since the last visit stand first.
    for (const Collection* row : dataList) {
        if (!IsComplete(*row)) {
            nonClearList.push_back(row->index);
        } else if (IsNew(row->index)) {
            // Inserting at the front turns the new ones round among themselves: 4 and then 9 end
            // up as 9, 4.
            clearList.insert(clearList.begin(), row->index);
        } else {
            clearList.push_back(row->index);
        }
    }

    // "a_dmg" and "a_ac" raise both kinds; a key without a label adds nothing.
    std::vector<Ref<CollectionStatusLabel>> raised;
    // Each label enters `raised` once however many bonuses reach it, so its text is written a
    // single time, from the final sum.
    const auto raise = [&](std::string_view key, int value) {
        if (const Ref<CollectionStatusLabel> stat = StatLabel(key)) {
            stat->value += value;
            if (std::ranges::find(raised, stat) == raised.end()) raised.push_back(stat);
        }
    };
    // Only complete collections count. With "a_dmg" 5 in one and "a_physical_dmg" 3 in another,
    // the physical total is 8 and the magic total 5. Type and value share one index, so attr_value
    // needs at least as many entries as attr_type.
    for (const Collection* row : dataList) {
        if (!IsComplete(*row)) continue;
        for (size_t bonus = 0; bonus < row->attr_type.size(); ++bonus) {
            const std::string& key = row->attr_type[bonus];
            const int value = row->attr_value[bonus];
            if (key.empty() || value == 0) continue;
            if (key == "a_dmg") {
                raise("a_physical_dmg", value);
                raise("a_magic_dmg", value);
            } else if (key == "a_ac") {
                raise("a_physical_ac", value);
                raise("a_magic_ac", value);
            } else {
                raise(key, value);
            }
        }
    }
    // Labels that no bonus reached stay hidden, and the grid is laid out only after the others are
    // shown.
    for (const Ref<CollectionStatusLabel>& stat : raised) stat->textSeting();
    if (statGrid) statGrid->Reposition();
    if (noStatLabel) noStatLabel->SetActive(raised.empty());
}

// The label is found by the name of its node, so a node in the scene must be named exactly like
// its attribute key. Renaming one drops that attribute from the totals without an error.
Ref<CollectionStatusLabel> UIGuardianCollectionPage::StatLabel(std::string_view key) const {
    const auto found = std::ranges::find_if(
        statusLabels, [&](const Ref<CollectionStatusLabel>& stat) { return stat && stat->GetNode().Name() == key; });
    return found != statusLabels.end() ? *found : nullptr;
}

// Redraws the rows for the current filters; a guardian_index of 0 means any guardian. `shown`
// serves the tab of all collections and the two copies serve the completion tabs, so a row refused
// by grade or attribute has to leave the copies as well, which is the work of `drop`.
void UIGuardianCollectionPage::SetList(int guardian_index) {
    ClearIcon();
    std::vector<int> complete = clearList;
    std::vector<int> incomplete = nonClearList;
    std::vector<const Collection*> shown;
    const auto drop = [&](int index) {
        std::erase(complete, index);
        std::erase(incomplete, index);
    };
    for (const Collection* row : dataList) {
        // Rows skipped here stay in the two copies, so a nonzero guardian_index belongs with tab
        // 0, which clickGuardianHaveItem sets first.
        if (guardian_index != 0 && !Names(*row, guardian_index)) continue;
        if (curGradeTabNum == 0 || row->grade == curGradeTabNum) {
            shown.push_back(row);
        } else {
            drop(row->index);
        }
    }
    // An empty list of codes shows nothing. Otherwise one shared code is enough: ticks 3 and 5
    // keep a row with codes 5 and 8 and drop a row with 8 alone.
    if (!Holds(optionindexList, kAllAttributes)) {
        if (optionindexList.empty()) {
            shown.clear();
            complete.clear();
            incomplete.clear();
        } else {
            std::erase_if(shown, [&](const Collection* row) {
                const bool shares =
                    std::ranges::any_of(row->optionindexList, [&](int code) { return Holds(optionindexList, code); });
                if (!shares) drop(row->index);
                return !shares;
            });
        }
    }

    std::vector<const Collection*> listed;
    // The completion tabs follow the order of clearList and nonClearList, so new completions lead
    // under the complete tab, while the tab of all keeps the order of dataList.
    if (curTabNum == kComplete || curTabNum == kIncomplete) {
        for (const int index : curTabNum == kComplete ? complete : incomplete) {
            const auto row = std::ranges::find(dataList, index, &Collection::index);
            if (row != dataList.end()) listed.push_back(*row);
        }
    } else {
        listed = shown;
    }
    // Rounds up: if a page held 10 rows, 21 collections would need (21 + 9) / 10 = 3 pages, and an
    // empty list gives 0.
    MaxPageNum = static_cast<int>((listed.size() + MaxItemNum - 1) / MaxItemNum);
    // offset counts from 1, so at 10 rows a page the third page starts at 20. It must not fall
    // below 1, as the cast would turn a negative number into a huge index.
    const size_t first = static_cast<size_t>(offset - 1) * MaxItemNum;
    for (size_t row = 0; row < collectionItemList.size(); ++row) {
        const bool isShown = first + row < listed.size();
        collectionItemList[row]->SetActive(isShown);
        if (isShown) collectionItemList[row]->SetData(*listed[first + row]);
    }
    scrollView->ResetPosition();
}

void UIGuardianCollectionPage::SelectItem(Ref<ListItem> row) {
    // Works as a switch: the row already selected, a row without data or null closes the strip and
    // ends the selection.
    if (!row || row == selectItem || !row->collectionData) {
        if (row) row->Deselect();
        selectItem = nullptr;
        ClearIcon();
        return;
    }
    if (selectItem) selectItem->Deselect();
    selectItem = row;
    currIconGrid->SetActive(true);
    const Shared<PlayerData> player = LocalPlayer();
    // Bounded by both sizes, since the pool may have given fewer icons than the row has slots.
    for (size_t slot = 0; slot < iconList.size() && slot < row->collectionData->guardian_index.size(); ++slot) {
        const int guardian = row->collectionData->guardian_index[slot];
        iconList[slot]->SetActive(guardian != 0);
        if (guardian == 0) continue;
        // A held guardian shows the player's own record; for any other a new record is filled from
        // the table.
        Shared<GuardianData> record = player ? player->GuardianList.Get(guardian) : nullptr;
        if (!record) {
            record = MakeShared<GuardianData>();
            record->setTableData(GetTable<XML_Guardian_Table>()->Find(guardian));
        }
        iconList[slot]->SetGuardianData(record);
    }
    // The row should be one of collectionItemList. For any other, selectedRow equals the list's
    // size, so no row moves and the strip lands below the last place.
    const auto selected = std::ranges::find(collectionItemList, row);
    const size_t selectedRow = static_cast<size_t>(selected - collectionItemList.begin());
    // With row 2 selected, rows 0 to 2 keep their places and the rows from 3 on move down, which
    // opens the gap for the strip.
    for (size_t place = 0; place < collectionItemList.size(); ++place) {
        collectionItemList[place]->GetNode().SetLocalPosition(
            RowPlace(place, place > selectedRow ? kRowsBelowStrip : 0));
    }
    const Vec3 strip = currIconGrid->GetNode().LocalPosition();
    currIconGrid->GetNode().SetLocalPosition({strip.x, RowPlace(selectedRow).y - kStripBelowRow, 0});
}

// Hides the strip and closes the gap, but leaves selectItem as it is; SelectItem(nullptr) does
// both.
void UIGuardianCollectionPage::ClearIcon() {
    currIconGrid->SetActive(false);
    for (size_t row = 0; row < collectionItemList.size(); ++row) {
        collectionItemList[row]->GetNode().SetLocalPosition(RowPlace(row));
    }
}

// Filters by the guardian of the clicked cell, and a click on the same guardian again lifts the
// filter. Cells are compared by guardian index and not by identity. Note that selectitem is this
// cell, while selectItem is the selected collection row.
void UIGuardianCollectionPage::clickGuardianHaveItem(Ref<UIGuardianBookItem> item) {
    if (!item) return;
    if (selectitem) {
        selectitem->selectObj->SetActive(false);
        const bool isSame = selectitem->guardianData && item->guardianData &&
                            selectitem->guardianData->index == item->guardianData->index;
        selectitem = isSame ? nullptr : item;
    } else {
        selectitem = item;
    }
    if (selectitem) selectitem->selectObj->SetActive(true);
    // The other filters are opened up so that an earlier choice cannot hide this guardian's
    // collections. Adding code 0 is enough for the attributes, since SetList then ignores whatever
    // other codes remain.
    ShowEveryTick();
    if (!Holds(optionindexList, kAllAttributes)) optionindexList.push_back(kAllAttributes);
    ShowCompletionFilter(0);
    curGradeTabNum = 0;
    ShowGradeTabs();
    offset = 1;
    SetList(selectitem && selectitem->guardianData ? selectitem->guardianData->index : 0);
    ShowPageLabel();
}

// Switches one code and returns whether it is now on. Code 0 stands for all: turning it on adds
// the code of each entry that is not yet in the list, and turning it off empties the list. Only
// the filter changes here; the rows follow at the next SetList.
bool UIGuardianCollectionPage::addOption(int optionindex) {
    if (Holds(optionindexList, optionindex)) {
        if (optionindex == kAllAttributes) {
            optionindexList.clear();
            for (const Ref<UIGuardianCollection_OptionListItem>& entry : optionList) entry->checkobj->SetActive(false);
        }
        std::erase(optionindexList, optionindex);
        return false;
    }
    optionindexList.push_back(optionindex);
    if (optionindex != kAllAttributes) return true;
    for (const Ref<UIGuardianCollection_OptionListItem>& entry : optionList) {
        entry->checkobj->SetActive(true);
        if (!Holds(optionindexList, entry->optionType)) optionindexList.push_back(entry->optionType);
    }
    return true;
}

void UIGuardianCollectionPage::clickTab(const std::string& name) {
    // Text that is not a number becomes -1 and is ignored like a tab out of range. A click on the
    // current tab only folds the menu.
    const int tab = ParseNumber<int>(name).value_or(-1);
    if (tab < 0 || tab >= static_cast<int>(haveTabs.size())) return;
    if (tab == curTabNum) return CloseHaveTab();
    ShowCompletionFilter(tab);
    offset = 1;
    SetList(0);
    ShowPageLabel();
    ClearIcon();
    SelectItem(nullptr);
}

void UIGuardianCollectionPage::OpenHaveTab() {
    // Over the list this folds or unfolds the menu, whose buttons are the parents of the labels.
    // From the options it goes back to the list and applies the ticks.
    if (ListPage->ActiveSelf()) {
        for (const Ref<Label>& entry : haveTabs) {
            if (const Ref<Node> button = entry->GetNode().Parent()) button->SetActive(!button->ActiveSelf());
        }
        return;
    }
    ShowOptionPage(false);
    offset = 1;
    SetList(0);
    ShowPageLabel();
}

void UIGuardianCollectionPage::CloseHaveTab() {
    for (const Ref<Label>& entry : haveTabs) {
        if (const Ref<Node> button = entry->GetNode().Parent()) button->SetActive(false);
    }
}

void UIGuardianCollectionPage::clickgradeTab(Ref<UITabBase> tab) {
    if (!tab || tab->tabnum == curGradeTabNum) return;
    ShowOptionPage(false);
    curGradeTabNum = tab->tabnum;
    ShowGradeTabs();
    // The new filter may leave fewer pages than the one now shown, so the list starts again at the
    // first.
    offset = 1;
    SetList(0);
    ShowPageLabel();
    ClearIcon();
    SelectItem(nullptr);
}

void UIGuardianCollectionPage::ClickViewTab(Ref<UITabBase> tab) {
    if (!tab || tab->tabnum == curViewNum) return;
    curViewNum = tab->tabnum;
    for (const Ref<UITabBase>& view : viewTabs) view == tab ? view->Active() : view->NonActive();
}

void UIGuardianCollectionPage::ClickOptionTab() {
    // The first press opens the options. The next one returns to the list and redraws it, because
    // addOption does not.
    if (!OptionPage->ActiveSelf()) return ShowOptionPage(true);
    ShowOptionPage(false);
    offset = 1;
    SetList(0);
    ShowPageLabel();
}

void UIGuardianCollectionPage::ClickOffsetBtn(const std::string& name) {
    // The button named "0" goes back and any other goes forward. At either end offset stays put,
    // so it never falls below 1.
    const bool isBack = name == "0";
    if (isBack && offset > 1) {
        --offset;
        SetList(0);
    } else if (!isBack && offset < MaxPageNum) {
        ++offset;
        SetList(0);
    }
    ShowPageLabel();
    SelectItem(nullptr);
}

void UIGuardianCollectionPage::ShowPageLabel() {
    OffsetLabel->SetText(Format("{0} / {1}", offset, MaxPageNum));
}

// Sets the filter and folds the menu without redrawing, so callers follow it with SetList. A tab
// outside haveTabs leaves the title unchanged.
void UIGuardianCollectionPage::ShowCompletionFilter(int tab) {
    curTabNum = tab;
    if (InRange(haveTabs, tab)) haveTabTitle->SetText(haveTabs[tab]->Text());
    CloseHaveTab();
}

void UIGuardianCollectionPage::ShowGradeTabs() {
    for (const Ref<UITabBase>& tab : gradeTabs) tab->tabnum == curGradeTabNum ? tab->Active() : tab->NonActive();
}

// Leaves exactly one of the two pages active; OpenHaveTab and ClickOptionTab each test only one of
// them and rely on this.
void UIGuardianCollectionPage::ShowOptionPage(bool shown) {
    OptionPage->SetActive(shown);
    ListPage->SetActive(!shown);
    if (optionTab) shown ? optionTab->Active() : optionTab->NonActive();
}

// Touches only the boxes; the caller has to bring optionindexList into line.
void UIGuardianCollectionPage::ShowEveryTick() {
    for (const Ref<UIGuardianCollection_OptionListItem>& entry : optionList) entry->checkobj->SetActive(true);
}

// Makes a cell for each guardian in the table, held or not. A held one shares the player's own
// record, so the cell is not bound to a separate copy.
void UIGuardianCollectionPage::ShowGuardianCells() {
    std::vector<Shared<GuardianData>> guardians;
    const Shared<PlayerData> player = LocalPlayer();
    for (const XML_Guardian& row : GetTable<XML_Guardian_Table>()->guardian) {
        Shared<GuardianData> record = player ? player->GuardianList.Get(row.index) : nullptr;
        if (!record) {
            record = MakeShared<GuardianData>();
            record->SetGuardianIndex(row.index);
        }
        guardians.push_back(record);
    }
    guardianCells.Show(
        guardians,
        [](UIGuardianBookItem& cell, const Shared<GuardianData>& guardian) { cell.SetGuardianData(guardian, false); },
        [](const Shared<GuardianData>& guardian) { return Format("Guardian_{0}", guardian->index); });
    guardianGrid->RepositionAndRewind();
}

}  // namespace halcyra
