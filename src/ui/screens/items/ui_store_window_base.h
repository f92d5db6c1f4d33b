// One tab window of the store: the goods of one main category, in the sub-category tabs of their first appearance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/store_table.h"
#include "ui/screens/common/tab_switcher.h"

namespace halcyra {

class Grid;
class UIStore;

// The goods of one sub-category of a tab window.
struct ShopGoods {
    int sub_category = 0;
    std::vector<Row<TXGameTable::XML_Store_Goods>> goodsList;
};

// Its goods are those of its main category; the cash window lists what the platform store sells. The rows are shown in
// the store's own goods grid.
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

}  // namespace halcyra
