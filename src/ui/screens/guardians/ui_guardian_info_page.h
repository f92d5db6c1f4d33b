// The guardian book's first page: every guardian of the table in a list that the player filters by grade and type
// and orders, the selected guardian with its model, the six equip slots, and the summon, upgrade and card actions.
//
// Bodies: ui_guardian_info_page/ (list.cpp, selection.cpp, slots.cpp, actions.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/item_data.h"
#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/guardians/guardian_order.h"
#include "ui/screens/guardians/ui_guardian_book_item.h"

namespace halcyra {

class Label;
class Sprite;
class UIInventoryGuardianRegisterResult;
class UIInventoryItem;
class UITabBase;
class UiGuardianLevelupResultPopup;
class UIGuardianGradeUpResultPopup;
class UIGuardianCurrInfoView;
class UIGuardianListView;
class UIInventorySignatureSkillInfo;

class UIGuardianInfoPage : public Component {
public:
    enum E_GUARDIAN_TYPE { UTIL = 0, SHIELD = 1, ATTACK = 2, ALL = 3 };
    static constexpr int kGrades = 6;
    static constexpr int kSlots = 6;

    static inline Ref<UIGuardianInfoPage> instance;

    static void Describe(Type<UIGuardianInfoPage>& type);

    // --- The list (list.cpp) ---

    // Fills the grid with list `index` (0 for all grades) under the type filter.
    void SetList(int index, bool isBaseClick, bool reset);
    void GuardianSort();
    // All grades, all types, owned first.
    void initSort();
    void ClickTab(const std::string& name);
    void ClickTypeTab(const std::string& name);
    void ClickSortTab(const std::string& name);
    void openGradeTabsList();
    void openTypeTabList();
    void openSortTabList();
    void closeGradeTabsList();
    void closeTypeTabList();
    void closeSortTabList();
    // The first shown cell of that guardian; none when no cell shows it.
    Ref<UIGuardianBookItem> GetGuardianItem(int index) const;

    // What the guardian answers call: the record holds the change already.
    void OnRecvGuardianLevelup(const Shared<GuardianData>& data);
    // Gives the index of the guardian that the grade-up gained.
    int OnRecvGuardianGradeUP(int gdIndex);
    void RefreshGuardian(int index);

    // --- The selected guardian (selection.cpp) ---

    // None clears the selection.
    void ClickEquipItem(Ref<UIGuardianBookItem> cell);
    // Selects the first cell of that guardian; nothing when no cell shows it.
    void ClickEquipItem(int index);
    void ClickEquipSlotItem(Ref<UIGuardianBookItem> cell);

    // --- The equip slots (slots.cpp) ---

    void OnclickEquip();
    // `isEquip`: the guardian sits in a slot and is taken off; otherwise it is put on.
    void EquipSlot(const Shared<GuardianData>& guardian, bool isEquip);
    void OnclickRegisterGuardian(const std::string& slotNum);
    void ClickAutoEquip();
    void RefreshSlotEffect();

    // --- The actions and the cards (actions.cpp) ---

    void OnClickSummon();
    void OnClickAutoSummon();
    void ClickUpBtn();
    // The upgrade gate on the selected guardian: below the cap `levelup` is shown, at the cap `gradeup`, unless the
    // guardian that the row of `gradedIndex` grades into is owned already.
    void OpenUpgradeStep(int gradedIndex, const Ref<Node>& levelup, const Ref<Node>& gradeup);
    void AllUseGuardianCard();
    void OpenGuardianDecompositionPage();
    void CloseGuardianDecompositionPage();
    void RefreshPieceData();
    void OnRecvRefreshPieceData() { RefreshPieceData(); }
    void OnRecvRefreshTicketData();
    void SetInvenotryItemList();

    // --- The views over the page (views.cpp) ---

    // The selected guardian in detail, with its grade-up at the cap.
    void OpenCurrInfoView();
    // The owned guardians alone.
    void OpenListView();
    // The tooltip of the selected guardian's skill.
    void ClickSkillBtn();

    // The list.
    std::array<std::vector<Shared<GuardianData>>, kGrades + 1> guardianByListGrade;
    Ref<Grid> ListGrid;
    RowList<UIGuardianBookItem> bookItemList{UI_TYPE::GUARDIANBOOKITEM, ListGrid};
    Ref<UIGuardianBookItem> selectItem;
    Ref<UIGuardianBookItem> gradeUpItem;
    Shared<GuardianData> gradeUpData;
    int currIndex = 0;
    int curTypeTabNum = ALL;
    GuardianOrder curSortType = GuardianOrder::END;
    std::vector<Ref<Label>> gradeTabs;
    std::vector<Ref<Label>> typeTabs;
    std::vector<Ref<Label>> sortTabs;
    Ref<Label> gradeTabeTitleLabel;
    Ref<Label> typeTabTitleLabel;
    Ref<Label> sortTabeTitleLabel;
    Ref<Label> userGuardianCountLabel;

    // The selected guardian.
    Ref<Node> currSelectInfo;
    Ref<Label> guardian_typelabel;
    Ref<Label> currSelectEquipItemNameLabel;
    Ref<Label> currLevelLabel;
    Ref<Sprite> currExpBar;
    Ref<Label> currExpLabel;  // the figures over the bar
    std::vector<Ref<Label>> currSelectEquipItemStatTitleArray;
    Ref<Node> uiSkillBtn;
    Ref<Sprite> skillIcon;
    Ref<Label> skillInfoLabel;
    Ref<Label> upBtnLabel;
    // The equip button takes off a guardian that holds a slot, and says so.
    Ref<Label> equipBtnLabel;
    Ref<Node> guardianModelPos;
    Ref<Node> currViewGuardianModel;

    // The equip slots, one of each per slot.
    std::vector<Ref<UIGuardianBookItem>> guardianEquipSlot;
    std::vector<Ref<Node>> equipBlockObjs;
    std::vector<Ref<Node>> guardianEquipSlotEffect;
    std::vector<Ref<Node>> selectObj;

    // The actions and the cards.
    ItemList pieceList;
    Ref<Label> pieceCountLabel;
    int ticketCount = 0;
    Ref<Label> ticketCountLabel;
    Ref<UITabBase> autoSummonBtn;
    Ref<Node> LevelupPopupObj;
    Ref<Node> GradeupPopupObj;
    ItemList CurrentItemList;
    Ref<Grid> itemListGrid;
    RowList<UIInventoryItem> _uiitemList{UI_TYPE::INVENTORY_ITEM, itemListGrid};
    Ref<Label> invencountLabel;
    Ref<UIInventoryGuardianRegisterResult> guardinRegisterResult;
    Ref<Node> guardianDecompositionPage;
    Ref<UiGuardianLevelupResultPopup> levelupResult;
    Ref<UIGuardianGradeUpResultPopup> gradeupResult;
    Ref<UIGuardianCurrInfoView> currInfoView;
    Ref<UIGuardianListView> listView;
    Ref<UIInventorySignatureSkillInfo> skillinfo;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    // A new cell shows the guardian; `isBaseClick` selects the first.
    void ShowSlots();
    // Shows slot `slot` as the loadout holds it.
    void DrawSlot(int slot);
    void ShowOwnedCount();
    void RemoveModel();
    void ShowModel(const GuardianData& guardian);
    void ShowSelection(const GuardianData& guardian);
    void ShowType(const GuardianData& guardian);
    void ShowEquipCaption();
    void PutInSlot(int slot, const Shared<GuardianData>& guardian);
    void EmptySlot(int slot);
    void SaveSlots();
    // Replaces the entry of that guardian in list 0 and in its grade's list.
    void ReplaceEntry(const Shared<GuardianData>& guardian);
    std::vector<Shared<GuardianData>>* GradeList(int grade);
};

}  // namespace halcyra
