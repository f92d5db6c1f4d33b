/*
 * Moves copies of the player's guardian cards between a bag list and a chosen list and sends the
 * chosen ones off to be broken down. Cells of the two lists belong together by itemUID, and the
 * player's own items keep their counts meanwhile. currPieceCount is the running total held against
 * MaxCount, currPieceNum the sum last shown. Refresh starts everything over when the page is
 * shown; the request is built from the chosen cells, and the result popup gets its piece count
 * just before sending.
 */
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"

#include <algorithm>

#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_kinds.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_decomposition_result.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Cell = UIGuardianCardListItem;
using LISTTYPE = UIGuardianCardListItem::LISTTYPE;

constexpr int kBagFullText = 5001;
constexpr int kNothingChosenText = 5017;
constexpr int kPieceCapText = 20062;

// Cells change their counts while cards move, so each gets a record of its own and the player's
// stack stays as it is.
Shared<ItemData> CopyOf(const ItemData& card, int count) {
    auto copy = MakeShared<ItemData>();
    copy->CopyData(card);
    copy->itemCount = count;
    return copy;
}

// Locked cards, and cards that name no resulting item or no amount, are left out of the bag list.
bool IsDecomposable(const ItemData& item) {
    return IsGuardianCard(item) && !item.IsLocked() && item.decomposition_item_index != 0 &&
           item.decomposition_item_num != 0;
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianDecompositionPage);

void UIGuardianDecompositionPage::Describe(Type<UIGuardianDecompositionPage>& type) {
    using Page = UIGuardianDecompositionPage;
    type.Field("listGrid", &Page::listGrid);
    type.Field("decompositionListGrid", &Page::decompositionListGrid);
    type.Field("HideObj", &Page::HideObj);
    type.Field("pieceCountLabel", &Page::pieceCountLabel);
    type.Field("warningLabel", &Page::warningLabel);
    type.Field("emptyBagLabel", &Page::emptyBagLabel).Optional();
    type.Field("DecompositionPoup", &Page::DecompositionPoup);
    type.Field("BundleSelectPopup", &Page::BundleSelectPopup);
    type.Field("resultPopup", &Page::resultPopup);
    type.Method("OpenBundleSelectPopup", &Page::OpenBundleSelectPopup);
    type.Method("OnClickDecompositionBtn", &Page::OnClickDecompositionBtn);
    type.Method("OnClickClose", &Page::OnClickClose);
}

void UIGuardianDecompositionPage::OnCreate() {
    instance = this;
    const Row<XML_Item> cap = GetTable<XML_Item_Table>()->Find(kPieceCapItem);
    // The cap comes from the nps column of an item row; without that row it is 0, and no card that
    // yields pieces fits.
    MaxCount = cap ? cap->nps : 0;
}

void UIGuardianDecompositionPage::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIGuardianDecompositionPage::OnShow() {
    if (!ActiveSelf()) return;
    Refresh();
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(Ref<Node>(&GetNode()));
}

// In the bag the page is one of the bag's views, and Back that hides it gives the bag its other views again.
void UIGuardianDecompositionPage::OnHide() {
    const Ref<UIGuardianBookManager> book = UIGuardianBookManager::instance;
    // With the book open, its info page takes this page's place again.
    if (book && book->guardianinfoPage) book->guardianinfoPage->SetActive(true);
    const Ref<UIInventory> bag = UIInventory::instance;
    if (bag && GetNode().IsUnder(bag->GetNode())) bag->CloseGuardianDecompositionPage();
}

void UIGuardianDecompositionPage::LateUpdate() {
    // Read every frame, so the methods that change the bag list need not set the label themselves.
    if (emptyBagLabel) emptyBagLabel->SetActive(guardianCardItemList.empty());
}

void UIGuardianDecompositionPage::Refresh() {
    // Dropped first, because ClearList destroys the bag and chosen cells.
    currSelectItem = nullptr;
    DecompositionPoup->SetActive(false);
    BundleSelectPopup->SetActive(false);
    warningLabel->SetActive(true);
    ClearList();
    // Counted after the clearing, so the label starts at 0 pieces.
    pieceNumCounting();
    SortList(guardianCardItemList);
    resultPopup->SetActive(false);
    isDecomposing = false;
    currPieceCount = 0;
}

// Also refills the bag list from the player's items, so any choice made so far is lost. Without a
// player both lists stay empty.
void UIGuardianDecompositionPage::ClearList() {
    currPieceCount = 0;
    for (const Ref<Cell>& cell : guardianCardItemList) {
        if (cell) cell->GetNode().Destroy();
    }
    for (const Ref<Cell>& cell : decompositionCardItemList) {
        if (cell) cell->GetNode().Destroy();
    }
    guardianCardItemList.clear();
    decompositionCardItemList.clear();
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (IsDecomposable(*item)) AddCell(CopyOf(*item, item->itemCount), true);
        }
    }
    listGrid->Reposition();
}

// The flag picks grid, node name, list type and list together, so that a cell's type agrees with
// the list it stands in; SortList depends on this. When the pool gives no cell, neither list
// changes.
Ref<UIGuardianCardListItem> UIGuardianDecompositionPage::AddCell(const Shared<ItemData>& card, bool isBag) {
    const Ref<Grid>& grid = isBag ? listGrid : decompositionListGrid;
    const Ref<Cell> cell =
        UIObjectPool::instance->Open<Cell>(UI_TYPE::GUARDIANCARDLISTITEM, Ref<Node>(&grid->GetNode()));
    if (!cell) return cell;
    cell->GetNode().SetName(isBag ? "BagCard" : "ChosenCard");
    cell->SetData(card, isBag ? LISTTYPE::INVEN : LISTTYPE::DECOMPOSITION);
    (isBag ? guardianCardItemList : decompositionCardItemList).push_back(cell);
    return cell;
}

Ref<UIGuardianCardListItem> UIGuardianDecompositionPage::FindCell(const std::vector<Ref<Cell>>& cells,
                                                                  int64_t itemUID) const {
    const auto found = std::ranges::find_if(
        cells, [&](const Ref<Cell>& cell) { return cell && cell->data && cell->data->itemUID == itemUID; });
    return found != cells.end() ? *found : nullptr;
}

// True only when all the cards went in. The record is trimmed in place and may be given to a new
// cell, so callers hand over a copy.
bool UIGuardianDecompositionPage::AddDecompositionList(const Shared<ItemData>& newData, bool updateCount) {
    warningLabel->SetActive(false);
    // This refusal returns no cards to the bag, so CardBundleSelect and the count popup look for a
    // free place before they take any out.
    if (decompositionCardItemList.size() >= kMaxStacks) {
        CommonUtil::OpenWarningMsg(kListFullText);
        return false;
    }
    const Ref<Cell> chosen = FindCell(decompositionCardItemList, newData->itemUID);
    const int each = newData->decomposition_item_num;
    bool isCut = false;
    if (currPieceCount + newData->itemCount * each <= MaxCount) {
        currPieceCount += newData->itemCount * each;
    } else {
        isCut = true;
        // Only whole cards go in. With a cap of 1000, 950 pieces chosen and 8 cards of 10 pieces
        // each, 5 fit, 3 go back and the total ends at 1000.
        const int fitting = each > 0 ? std::max(0, MaxCount - currPieceCount) / each : 0;
        const int turnedAway = newData->itemCount - fitting;
        newData->itemCount = fitting;
        currPieceCount += fitting * each;
        ReturnToBag(*newData, turnedAway);
    }
    // A stack chosen before grows in its present cell instead of getting a second one; when
    // nothing fits, no empty cell is added.
    if (chosen) {
        chosen->data->itemCount += newData->itemCount;
        chosen->Recount();
    } else if (newData->itemCount > 0) {
        AddCell(newData, false);
    }
    // CardBundleSelect passes false and does this work once after its loop.
    if (updateCount) {
        SortList(guardianCardItemList);
        SortList(decompositionCardItemList);
        pieceNumCounting();
    }
    if (isCut) CommonUtil::OpenWarningMsg(kPieceCapText, MaxCount, false);
    return !isCut;
}

void UIGuardianDecompositionPage::ReturnToBag(const ItemData& card, int count) {
    if (count <= 0) return;
    // The selected cell takes the cards back only if it is of the same stack and still in the bag
    // list; otherwise they get a new cell at the end of that list.
    if (currSelectItem && currSelectItem->data && currSelectItem->data->itemUID == card.itemUID &&
        std::ranges::find(guardianCardItemList, currSelectItem) != guardianCardItemList.end()) {
        currSelectItem->data->itemCount += count;
        currSelectItem->Recount();
        return;
    }
    AddCell(CopyOf(card, count), true);
    listGrid->Reposition();
}

void UIGuardianDecompositionPage::RemoveDecompositionList(int64_t itemUID) {
    if (const Ref<Cell> chosen = FindCell(decompositionCardItemList, itemUID)) {
        // This refers to the chosen cell's data, so the bag must have its cards before that cell
        // is destroyed. Returning 4 cards of 10 pieces lowers a total of 120 to 80, and a bag cell
        // of 6 goes to 10.
        const ItemData& stack = *chosen->data;
        currPieceCount = std::max(0, currPieceCount - stack.itemCount * stack.decomposition_item_num);
        if (const Ref<Cell> bagCell = FindCell(guardianCardItemList, itemUID)) {
            bagCell->data->itemCount += stack.itemCount;
            bagCell->Recount();
        } else {
            AddCell(CopyOf(stack, stack.itemCount), true);
        }
        chosen->GetNode().Destroy();
        std::erase(decompositionCardItemList, chosen);
    }
    if (decompositionCardItemList.empty()) warningLabel->SetActive(true);
    SortList(guardianCardItemList);
    SortList(decompositionCardItemList);
    pieceNumCounting();
}

// A uid that is not in the bag list removes nothing, but both grids are still laid out again.
void UIGuardianDecompositionPage::RemoveCardItem(int64_t itemUID) {
    if (const Ref<Cell> cell = FindCell(guardianCardItemList, itemUID)) {
        cell->GetNode().Destroy();
        guardianCardItemList.erase(std::ranges::find(guardianCardItemList, cell));
    }
    SortList(guardianCardItemList);
    SortList(decompositionCardItemList);
}

// Each cell goes through the hidden holder and back, so that the grid's children follow the list.
void UIGuardianDecompositionPage::SortList(const std::vector<Ref<Cell>>& cardList) {
    // Nothing is compared here: the list keeps its order. The first cell's type names the grid for
    // all, so a list must hold one kind, and an empty list leaves its grid as it is.
    if (cardList.empty() || !cardList.front()) return;
    const bool isChosen = cardList.front()->listype == LISTTYPE::DECOMPOSITION;
    const Ref<Grid>& grid = isChosen ? decompositionListGrid : listGrid;
    for (const Ref<Cell>& cell : cardList) {
        if (!cell) continue;
        cell->GetNode().SetParent(HideObj);
        CommonUtil::PlaceUnder(Ref<Node>(&cell->GetNode()), Ref<Node>(&grid->GetNode()));
    }
    grid->Reposition();
}

void UIGuardianDecompositionPage::pieceNumCounting() {
    // Summed afresh from the cells, not taken from currPieceCount: 3 cards of 10 pieces and 2 of
    // 25 show 80.
    int sum = 0;
    for (const Ref<Cell>& cell : decompositionCardItemList) {
        if (cell && cell->data) sum += cell->data->itemCount * cell->data->decomposition_item_num;
    }
    pieceCountLabel->SetText(std::to_string(sum) + "개 획득 가능");
    currPieceNum = sum;
}

void UIGuardianDecompositionPage::CardBundleSelect(const std::vector<int>& gradeList, bool resisteredCardCheck) {
    // A fresh start, so the bundle replaces an earlier choice. Whole stacks then move in the order
    // of the bag, not in that of gradeList.
    ClearList();
    std::vector<int64_t> moved;
    // A copy, because AddDecompositionList can append a returned remainder to guardianCardItemList
    // during the loop.
    const std::vector<Ref<Cell>> cells = guardianCardItemList;
    bool isEnded = false;
    for (const Ref<Cell>& cell : cells) {
        if (isEnded) break;
        if (!cell || !cell->data) continue;
        if (resisteredCardCheck && !IsCardOfOwnedGuardian(*cell->data)) continue;
        for (const int grade : gradeList) {
            if (grade != cell->data->grade) continue;
            if (decompositionCardItemList.size() >= kMaxStacks) break;
            const Shared<ItemData> copy = CopyOf(*cell->data, cell->data->itemCount);
            // Emptied at once, but its cell is removed only after the loop.
            cell->data->itemCount = 0;
            moved.push_back(copy->itemUID);
            // With a free place just checked, false means that the piece cap cut this stack. The
            // message is already out, so the loop only has to end.
            if (!AddDecompositionList(copy, false)) {
                isEnded = true;
                break;
            }
        }
        if (!isEnded && decompositionCardItemList.size() >= kMaxStacks) {
            CommonUtil::OpenWarningMsg(kListFullText);
            isEnded = true;
        }
    }
    // A cut stack can have two bag cells of one uid by now: the emptied one and, behind it, the
    // remainder. FindCell gives the first, so the emptied cell goes and the remainder stays.
    for (const int64_t uid : moved) RemoveCardItem(uid);
    SortList(guardianCardItemList);
    SortList(decompositionCardItemList);
    pieceNumCounting();
}

void UIGuardianDecompositionPage::OpenDecompositionPopup() {
    DecompositionPoup->SetActive(true);
}

void UIGuardianDecompositionPage::OpenBundleSelectPopup() {
    BundleSelectPopup->SetActive(true);
}

void UIGuardianDecompositionPage::OnClickDecompositionBtn() {
    const Shared<PlayerData> player = LocalPlayer();
    // A count below 1 is answered with the bag-full text, even before the test whether anything is
    // chosen.
    if (!player || player->currInventoryCount() < 1) return CommonUtil::OpenWarningMsg(kBagFullText);
    if (decompositionCardItemList.empty()) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    ItemList request;
    for (const Ref<Cell>& cell : decompositionCardItemList) {
        if (cell && cell->data) request.push_back(cell->data);
    }
    // Handed over before sending, for the popup that OpenResultPopup opens. isDecomposing then
    // stays set until Refresh clears it.
    resultPopup->pieceNum = currPieceNum;
    isDecomposing = true;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANDECOMPOSITION);
    Network_Send::instance->C2G_Item_Decomposition_Packet(IDT_GUARDIAN_CARD, request);
}

void UIGuardianDecompositionPage::OpenResultPopup() {
    resultPopup->Open();
}

}  // namespace halcyra
