// The guardian book's page that breaks guardian cards down into pieces: the decomposable cards of the bag, the stacks
// chosen to break down (at most 20, and no more pieces than the cap), the pieces they yield, and one request for all.
//
// The page works on copies of the bag's cards, so moving cards between its lists never changes what the player holds.
#pragma once

#include <cstdint>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class ItemData;
class Label;
class UIGuardianCardListItem;
class UIGuardianDecompositionResult;

class UIGuardianDecompositionPage : public Component {
public:
    static constexpr size_t kMaxStacks = 20;
    static constexpr int kListFullText = 5011;
    // The item row whose stack limit caps the pieces of one request.
    static constexpr int kPieceCapItem = 14011;

    static inline Ref<UIGuardianDecompositionPage> instance;

    static void Describe(Type<UIGuardianDecompositionPage>& type);

    // False when the list is full or the cap cut the count; the cards that do not fit go back to the bag list.
    bool AddDecompositionList(const Shared<ItemData>& newData, bool updateCount);
    void RemoveDecompositionList(int64_t itemUID);
    void RemoveCardItem(int64_t itemUID);
    // The bag list rebuilt from the bag, and the other list emptied.
    void ClearList();
    // Lays the cells out in the order of the list.
    void SortList(const std::vector<Ref<UIGuardianCardListItem>>& cardList);
    void pieceNumCounting();
    // `gradeList` holds grades 1 to 6; `resisteredCardCheck` takes only cards of guardians already held.
    void CardBundleSelect(const std::vector<int>& gradeList, bool resisteredCardCheck);
    void OpenDecompositionPopup();
    void OpenBundleSelectPopup();
    void OnClickDecompositionBtn();
    // Back to the info page.
    void OnClickClose() { SetActive(false); }
    void OnRecvDecompositionGuardianCard() { Refresh(); }
    // With no show open: the result at once.
    void OpenResultPopup();

    std::vector<Ref<UIGuardianCardListItem>> guardianCardItemList;
    std::vector<Ref<UIGuardianCardListItem>> decompositionCardItemList;
    Ref<Grid> listGrid;
    Ref<Grid> decompositionListGrid;
    Ref<Node> HideObj;
    Ref<Label> pieceCountLabel;
    Ref<Node> warningLabel;
    // Shown while the bag list holds no card.
    Ref<Node> emptyBagLabel;
    Ref<UIGuardianCardListItem> currSelectItem;
    Ref<Node> DecompositionPoup;
    Ref<Node> BundleSelectPopup;
    Ref<UIGuardianDecompositionResult> resultPopup;
    int currPieceNum = 0;
    int currPieceCount = 0;
    int MaxCount = 0;
    bool isDecomposing = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;

private:
    void Refresh();
    Ref<UIGuardianCardListItem> AddCell(const Shared<ItemData>& card, bool isBag);
    Ref<UIGuardianCardListItem> FindCell(const std::vector<Ref<UIGuardianCardListItem>>& cells, int64_t itemUID) const;
    // The cards that the cap turns away go back to the bag list.
    void ReturnToBag(const ItemData& card, int count);
};

}  // namespace halcyra
