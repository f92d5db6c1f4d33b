// The base of the small shops that merchants in the world open: one store of the store table, and its buy popups.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/screens/items/ui_store_item.h"

namespace halcyra {

class Grid;
class Label;
class UIStore_PopupBuyItem;
class UIStore_PopupCostume;

class NpcStore : public Component {
public:
    static void Describe(Type<NpcStore>& type);

    void OpenItemInfo(Ref<UIStoreItem> item);
    // Redraws the row of that goods, if it is listed.
    void RefreshShopItem(int GoodsIndex);

    int store_index = 0;

protected:
    // One row for each goods position, in that order.
    void List(const std::vector<int>& positions);
    void ListAll();

    Ref<Grid> grid;
    RowList<UIStoreItem> itemList{UI_TYPE::STOREITEM, grid};
    Ref<UIStore_PopupBuyItem> ui_buyitem;
    Ref<UIStore_PopupBuyItem> ui_buySetitem;
    Ref<UIStore_PopupCostume> ui_popupCostume;
};

}  // namespace halcyra
