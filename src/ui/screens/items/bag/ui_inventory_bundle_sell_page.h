// The page on which items of the bag are chosen, by tap or by grade, and sold in one request.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class UITabBase;

// The bag is in its selling mode for as long as this page is shown. Stacks are sold whole.
class UIInventoryBundleSellPage : public UIPopupBase {
public:
    static constexpr size_t DEF_MAX_SELL_COUNT = 20;

    static void Describe(Type<UIInventoryBundleSellPage>& type);

    void OpenSell();
    // Adds the slot's item, or takes it off when it is chosen already.
    void SelectItem(Ref<UIInventoryItem> ui_item);
    bool IsChosen(int64_t itemUID) const {
        return static_cast<bool>(itemList.Find(&UIInventoryItem::itemuid, itemUID));
    }

    void OnClickRankN() { ToggleGrade(IG_C); }
    void OnClickRankM() { ToggleGrade(IG_B); }
    void OnClickRankR() { ToggleGrade(IG_A); }
    void OnClickRankU() { ToggleGrade(IG_S); }
    void Request_SellItemList();
    void ClickClose() { Hide(); }

private:
    void OnHide() override;

    void AddSell_Item(UIInventoryItem& ui_item);
    void RemoveSell_Item(int64_t itemUID);
    void ToggleGrade(int grade);
    void AddGrade(int grade);
    void RemoveGrade(int grade);
    bool WarnIfFull(int text) const;
    int64_t TotalSellCost() const;
    void ShowChoice();

    Ref<UIInventory> _uiInven;
    Ref<Label> label_SellCost;
    Ref<Node> checkboxRoot;
    // From grade 1.
    std::vector<Ref<UITabBase>> gradeBoxes;
    Ref<Grid> itemListGrid;
    RowList<UIInventoryItem> itemList{UI_TYPE::INVENTORY_ITEM, itemListGrid};
};

}  // namespace halcyra
