// The store screen: a tab window for each way of paying, the goods of each kind in its sub-tabs, and the buy popups.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/store_table.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/screens/items/ui_store_window_base.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Label;
class ScrollView;
class UIStore_PopupBuyItem;
class UIStore_PopupCostume;

class UIStore : public TouchEffects<> {
public:
    static inline Ref<UIStore> instance;

    static void Describe(Type<UIStore>& type);

    enum SHOPTABINFO : int { CASH, DIA, GOLD, COIN, MILEAGE };

    // By the number of the tab, as text: the money box asks for "4", the potion slot for "2".
    void ChangeTab(const std::string& tabName);
    void ChangeCategory(const std::string& name);
    void OpenItemInfo(Ref<UIStoreItem> item);
    void BtnEffectTab(Ref<Node> obj);
    void SwitchDetailAgreement();
    void SelectTab(Ref<Node> goBtn);
    void ClearList();

    // --- What the tab windows show in the screen's goods grid ---

    // Rows of goods, from the top of the grid.
    void ShowGoods(const std::vector<Row<TXGameTable::XML_Store_Goods>>& goods);
    // Rows of goods with the platform store's price texts; the empty note when there is none.
    void ShowProducts(const std::vector<std::pair<Row<TXGameTable::XML_Store_Goods>, std::string>>& products);
    // Redraws the limits of the shown row of that goods, if one is shown.
    void RefreshGoods(int goodsIndex);
    // Says that nothing is on sale, which is all that a platform without products can say.
    void ShowEmpty(bool isEmpty);
    // A sub-category tab made from the screen's template of one, at the end of `grid`.
    Ref<UITabBase> AddSubTab(Grid& grid, int number, std::string_view caption);

    Tabs ShopTabArray;
    std::vector<Ref<UIStoreWindowBase>> storeWindowArray;
    int currTabInfo = CASH;
    Ref<UIStore_PopupBuyItem> ui_buyitem;
    Ref<UIStore_PopupBuyItem> ui_buySetitem;
    Ref<UIStore_PopupCostume> ui_popupCostume;
    Ref<Node> DetailAgreementObj;
    Ref<Label> emptyLabel;

    // Set by the event package's popup before the store is made.
    static inline bool isOpenEvent = false;
    static inline int mainCategoryNum = 0;
    static inline int SubCategoryNum = 0;

    int m_CurrentTab = 0;
    int m_store_index = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Grid> grid_list;
    Ref<ScrollView> scrollView;
    RowList<UIStoreItem> rows{UI_TYPE::STOREITEM, grid_list};
    Ref<Node> orginSubTab;
};

// A row's goods go to the popup that suits them: the costume popup, the set popup or the single one.
void OpenGoodsPopup(const UIStoreItem& row, const Ref<UIStore_PopupBuyItem>& single,
                    const Ref<UIStore_PopupBuyItem>& set, const Ref<UIStore_PopupCostume>& costume, int storeIndex);

}  // namespace halcyra
