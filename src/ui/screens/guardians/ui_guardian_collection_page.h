// The guardian collections screen: every collection of the table ten to a page, filtered by completion, grade, bonus
// attribute and one chosen guardian; which guardians of a collection are held; the collections completed since the
// last visit first, with their marks; and the bonuses of all complete collections summed into stat totals. It shows
// the totals only and changes no stat of the player.
//
// Its companions: `CollectionStatusLabel` (one stat total) and `UIGuardianCollection_OptionListItem` (one entry of the
// attribute filter) join it here; the pooled row and icon have files of their own.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

namespace TXGameTable {
struct XML_GameData_guardian_collection_infoData;
}

class Grid;
class Label;
class ScrollView;
class UIGuardianBookItem;
class UIGuardianCollectionIcon;
class UIGuardianCollectionListItem;
class UIGuardianInfoPopup;
class UITabBase;

// One stat total of the collections page, named after its attribute key.
class CollectionStatusLabel : public Component {
public:
    enum NUMBERTYPE { BASE = 0, PLUS = 1, CHANCE = 2 };

    static void Describe(Type<CollectionStatusLabel>& type);

    void init();
    // BASE "1,500", PLUS "+ 1,500", CHANCE hundredths as "12.5%".
    void textSeting();

    Ref<Label> label;
    int value = 0;
    int numberingType = BASE;
};

// One entry of the attribute filter; code 0 stands for all attributes.
class UIGuardianCollection_OptionListItem : public Component {
public:
    static void Describe(Type<UIGuardianCollection_OptionListItem>& type);

    void ClickItem();

    int optionType = 0;
    Ref<Node> checkobj;
};

class UIGuardianCollectionPage : public Component {
public:
    using Collection = TXGameTable::XML_GameData_guardian_collection_infoData;

    static constexpr int MaxItemNum = 10;
    static constexpr float kRowPitch = 70;
    static constexpr float kStripBelowRow = 72;
    static constexpr float kRowsBelowStrip = 74;

    static inline Ref<UIGuardianCollectionPage> instance;

    static void Describe(Type<UIGuardianCollectionPage>& type);

    // A guardian cell of the page: only the collections that hold its guardian; the same cell again shows all.
    void clickGuardianHaveItem(Ref<UIGuardianBookItem> item);
    // Whether the entry is ticked afterwards.
    bool addOption(int optionindex);
    void SelectItem(Ref<UIGuardianCollectionListItem> row);
    void ClearIcon();

    // Button actions.
    void clickTab(const std::string& name);
    void OpenHaveTab();
    void CloseHaveTab();
    void clickgradeTab(Ref<UITabBase> tab);
    void ClickViewTab(Ref<UITabBase> tab);
    void ClickOptionTab();
    // "0" the page before, any other number the page after.
    void ClickOffsetBtn(const std::string& name);

    std::vector<const Collection*> dataList;
    std::vector<int> clearList;
    std::vector<int> nonClearList;
    std::vector<Ref<UIGuardianCollectionListItem>> collectionItemList;
    std::vector<Ref<UIGuardianCollectionIcon>> iconList;
    int offset = 1;
    int MaxPageNum = 0;
    Ref<UIGuardianCollectionListItem> selectItem;
    Ref<UIGuardianBookItem> selectitem;
    int curTabNum = 0;
    int curGradeTabNum = 0;
    int curViewNum = 0;
    // The guardian chosen in the book when the page opened: the book closes under the page, and its choice still
    // picks the rows drawn in the brighter colours and the order of the list.
    int bookGuardian = 0;
    std::vector<int> optionindexList;
    std::vector<Ref<UIGuardianCollection_OptionListItem>> optionList;
    std::vector<Ref<CollectionStatusLabel>> statusLabels;
    // The totals stand in a grid that takes only the attributes raised; the line below it tells that none is.
    Ref<Grid> statGrid;
    Ref<Node> noStatLabel;

    Ref<Node> listRoot;
    Ref<Grid> currIconGrid;
    Ref<ScrollView> scrollView;
    Ref<Label> OffsetLabel;
    Ref<Label> countLabel;
    Ref<Label> haveTabTitle;
    std::vector<Ref<Label>> haveTabs;
    std::vector<Ref<UITabBase>> gradeTabs;
    std::vector<Ref<UITabBase>> viewTabs;
    Ref<Node> ListPage;
    Ref<Node> OptionPage;
    // The button of the attribute filter, lit while its panel stands in the list's place.
    Ref<UITabBase> optionTab;
    Ref<UIGuardianInfoPopup> nonskillPopup;
    Ref<UIGuardianInfoPopup> skillPopup;

    // The guardians of the table, whose cells choose the guardian filter.
    Ref<Grid> guardianGrid;
    RowList<UIGuardianBookItem> guardianCells{UI_TYPE::GUARDIANBOOKITEM, guardianGrid};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void Open();
    void resetGuardianList();
    void SetList(int guardian_index);
    void ShowPageLabel();
    void ShowCompletionFilter(int tab);
    void ShowGradeTabs();
    void ShowEveryTick();
    void ShowOptionPage(bool shown);
    void ShowGuardianCells();
    Ref<CollectionStatusLabel> StatLabel(std::string_view key) const;
};

}  // namespace halcyra
