/*
 * Collects items for one bulk sale, keeping its own rows beside the bag's and marking the chosen
 * slots in the bag. Taps and grade boxes both go through AddSell_Item and RemoveSell_Item, so the
 * marks and the rows change together, and ShowChoice then refreshes the total and the grid.
 * Selling sends the chosen items and hides the page, which clears the choice and takes the bag out
 * of its selling mode.
 */
#include "ui/screens/items/bag/ui_inventory_bundle_sell_page.h"

#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/common/purse.h"
#include "ui/screens/items/ui_inventory.h"

namespace halcyra {
namespace {

constexpr int kNoMoreItemsText = 5011;
constexpr int kFilledUpText = 20007;

int64_t ProceedsOf(const ItemData& item) {
    // Widened before the multiplication, so a large stack at a high price doesn't overflow an int.
    return int64_t{item.sellPrice} * item.itemCount;
}

}  // namespace

HALCYRA_COMPONENT(UIInventoryBundleSellPage);

void UIInventoryBundleSellPage::Describe(Type<UIInventoryBundleSellPage>& type) {
    type.Base<UIPopupBase>();
    type.Field("_uiInven", &UIInventoryBundleSellPage::_uiInven);
    type.Field("label_SellCost", &UIInventoryBundleSellPage::label_SellCost);
    type.Field("checkboxRoot", &UIInventoryBundleSellPage::checkboxRoot);
    type.Field("gradeBoxes", &UIInventoryBundleSellPage::gradeBoxes);
    type.Field("itemListGrid", &UIInventoryBundleSellPage::itemListGrid);
    type.Method("OnClickRankN", &UIInventoryBundleSellPage::OnClickRankN);
    type.Method("OnClickRankM", &UIInventoryBundleSellPage::OnClickRankM);
    type.Method("OnClickRankR", &UIInventoryBundleSellPage::OnClickRankR);
    type.Method("OnClickRankU", &UIInventoryBundleSellPage::OnClickRankU);
    type.Method("Request_SellItemList", &UIInventoryBundleSellPage::Request_SellItemList);
    type.Method("ClickClose", &UIInventoryBundleSellPage::ClickClose);
}

void UIInventoryBundleSellPage::OnHide() {
    // While the node is being destroyed, the rows and the bag are left untouched.
    if (GetNode().Dying()) return;
    itemList.Clear();
    _uiInven->UIClearSelect();
    _uiInven->BUNDLE_SELLMODE = false;
    _uiInven->SetBottom(true);
}

void UIInventoryBundleSellPage::OpenSell() {
    SetActive(true);
    itemList.Clear();
    for (const Ref<UITabBase>& box : gradeBoxes) box->NonActive();
    checkboxRoot->SetActive(_uiInven->_tabStatusNum != UIInventory::kGeneralTab);
    ShowChoice();
}

void UIInventoryBundleSellPage::SelectItem(Ref<UIInventoryItem> ui_item) {
    if (IsChosen(ui_item->itemuid)) {
        RemoveSell_Item(ui_item->itemuid);
    } else if (!WarnIfFull(kNoMoreItemsText)) {
        AddSell_Item(*ui_item);
    }
    ShowChoice();
}

void UIInventoryBundleSellPage::Request_SellItemList() {
    if (RefuseGoldOverflow(TotalSellCost())) return;
    ItemList items;
    // The items are gathered before ClickClose, because hiding the page empties itemList.
    for (const Ref<UIInventoryItem>& chosen : itemList) items.push_back(chosen->data);
    if (!items.empty()) Network_Send::instance->C2G_ITEM_SELL_BUNDLE_Packet(items);
    _uiInven->StartBundleDelay();
    ClickClose();
}

void UIInventoryBundleSellPage::AddSell_Item(UIInventoryItem& ui_item) {
    // An item that would take the total past kMostGold is passed over without a message. AddGrade
    // goes on from there, so a cheaper item later in the bag can still be added.
    if (TotalSellCost() + ProceedsOf(*ui_item.data) > kMostGold) return;
    const Ref<UIInventoryItem> chosen = itemList.Add();
    if (!chosen) return;
    chosen->SetItem(ui_item.data);
    ui_item.SetSelect(true);
}

void UIInventoryBundleSellPage::RemoveSell_Item(int64_t itemUID) {
    // The bag may not be showing this item now, so its mark is cleared only if a slot is found;
    // the chosen row goes either way.
    if (const auto listed = _uiInven->_uiitemList.Find(&UIInventoryItem::itemuid, itemUID)) listed->SetSelect(false);
    itemList.Remove(itemList.Find(&UIInventoryItem::itemuid, itemUID));
}

void UIInventoryBundleSellPage::ToggleGrade(int grade) {
    // Grades count from 1 and the boxes from 0, so grade 3 uses box 2.
    UITabBase& box = *At(gradeBoxes, grade - 1);
    box.Toggle();
    if (box.IsChecked()) {
        AddGrade(grade);
    } else {
        RemoveGrade(grade);
    }
    ShowChoice();
}

void UIInventoryBundleSellPage::AddGrade(int grade) {
    if (WarnIfFull(kNoMoreItemsText)) return;
    for (const Ref<UIInventoryItem>& listed : _uiInven->_uiitemList) {
        const ItemData& item = *listed->data;
        // Locked and worn items are left out of a choice by grade. Those chosen already are
        // skipped so that they aren't listed twice.
        if (item.grade != grade || item.IsLocked() || item.IsWorn() || IsChosen(item.itemUID)) continue;
        AddSell_Item(*listed);
        // Tested after each addition: with 18 chosen and 5 matches that can be added, two go in,
        // the list reaches 20, and the message ends the loop.
        if (WarnIfFull(kFilledUpText)) return;
    }
}

void UIInventoryBundleSellPage::RemoveGrade(int grade) {
    for (const Ref<UIInventoryItem>& chosen : itemList.Rows()) {
        // Goes by grade alone, so it also takes off items of this grade that were tapped one by
        // one.
        if (chosen->data->grade == grade) RemoveSell_Item(chosen->itemuid);
    }
}

bool UIInventoryBundleSellPage::WarnIfFull(int text) const {
    const bool isFull = itemList.size() >= DEF_MAX_SELL_COUNT;
    if (isFull) CommonUtil::OpenWarningMsg(text);
    return isFull;
}

int64_t UIInventoryBundleSellPage::TotalSellCost() const {
    int64_t total = 0;
    for (const Ref<UIInventoryItem>& chosen : itemList) total += ProceedsOf(*chosen->data);
    return total;
}

void UIInventoryBundleSellPage::ShowChoice() {
    label_SellCost->SetText(std::to_string(TotalSellCost()));
    itemListGrid->RepositionAndRewind();
}

}  // namespace halcyra
