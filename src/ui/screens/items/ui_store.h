// The store screen: a tab window for each way of paying, the goods of each kind in its sub-tabs, and the buy popups.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/store_table.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Label;
class ScrollView;
class UIStore;
class UIStore_PopupBuyItem;
class UIStore_PopupCostume;

// The goods of one sub-category of a tab window.
struct ShopGoods {
    int sub_category = 0;
    std::vector<Row<TXGameTable::XML_Store_Goods>> goodsList;
};

// One tab window. Its goods are those of its main category; the cash window lists what the platform store sells.
class UIStoreWindowBase : public Component {
public:
    static inline Ref<UIStoreWindowBase> instance;

    static void Describe(Type<UIStoreWindowBase>& type);

    void AddGoodsData(Row<TXGameTable::XML_Store_Goods> goods);
    void ChangeCategory(const std::string& name);
    void RefreshShopItem(int GoodsIndex);
    // The platform store's answer, by goods index.
    void OnRecvProductList(const std::map<int, std::string>& prices);

    int mainCategoryIndex = 0;
    Ref<UIStore> store;
    std::vector<ShopGoods> GoodsList;
    Tabs categoryArray;
    int currCategroyIndex = 0;
    int subCategory = 1;

private:
    void OnShow() override;
    void OnHide() override;

    void SetList(int index);
    void RequestProducts();
    bool IsCashWindow() const { return mainCategoryIndex == 0; }

    Ref<Grid> categoryGrid;
};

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
    // Says that nothing is on sale, which is all that a platform without products can say.
    void ShowEmpty(bool isEmpty);

    Tabs ShopTabArray;
    std::vector<Ref<UIStoreWindowBase>> storeWindowArray;
    int currTabInfo = CASH;
    Ref<Grid> grid_list;
    Ref<ScrollView> scrollView;
    RowList<UIStoreItem> rows{UI_TYPE::STOREITEM, grid_list};
    Ref<Node> orginSubTab;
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
};

// A row's goods go to the popup that suits them: the costume popup, the set popup or the single one.
void OpenGoodsPopup(const UIStoreItem& row, const Ref<UIStore_PopupBuyItem>& single,
                    const Ref<UIStore_PopupBuyItem>& set, const Ref<UIStore_PopupCostume>& costume, int storeIndex);

}  // namespace halcyra
