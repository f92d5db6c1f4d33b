/*
 * Lists goods of one store from the store table and opens the purchase popup for a chosen row.
 * store_index must be set before List or ListAll, since both look the store up by it and the
 * purchase carries it too.
 */
#include "ui/screens/items/npc_store.h"

#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"
#include "ui/screens/items/ui_store_popup_costume.h"

namespace halcyra {

using TXGameTable::XML_Store_Goods;

void NpcStore::Describe(Type<NpcStore>& type) {
    type.Field("grid", &NpcStore::grid);
    type.Field("ui_buyitem", &NpcStore::ui_buyitem);
    type.Field("ui_buySetitem", &NpcStore::ui_buySetitem);
    type.Field("ui_popupCostume", &NpcStore::ui_popupCostume).Optional();
}

// The purchase names this store, so that the server sells from it.
void NpcStore::OpenItemInfo(Ref<UIStoreItem> item) {
    if (item) OpenGoodsPopup(*item, ui_buyitem, ui_buySetitem, ui_popupCostume, store_index);
}

void NpcStore::RefreshShopItem(int GoodsIndex) {
    // Goods that are not in the list at the moment are passed over.
    if (const auto row = itemList.Find(&UIStoreItem::GoodsIndex, GoodsIndex)) row->RefreshData();
}

void NpcStore::List(const std::vector<int>& positions) {
    const auto store = GetTable<XML_Store_Table>()->Find(store_index);
    // An unknown store leaves the rows as they were.
    if (!store) return;
    std::vector<Row<XML_Store_Goods>> goods;
    for (const int position : positions) {
        // A position for which there is no goods row is skipped, so fewer rows than positions may
        // appear, with no gap between them.
        if (const auto row = RowAt(store->Goods(), position)) goods.push_back(row);
    }
    itemList.Show(goods, [](UIStoreItem& row, Row<XML_Store_Goods> each) { row.SetData(each, false); });
    // Follows Show, so that the grid lays out the new rows.
    grid->RepositionAndRewind();
}

void NpcStore::ListAll() {
    const auto store = GetTable<XML_Store_Table>()->Find(store_index);
    if (!store) return;
    std::vector<int> positions(store->Goods().size());
    // A store with three goods gives the positions 0, 1 and 2, which is the table's own order.
    std::iota(positions.begin(), positions.end(), 0);
    List(positions);
}

}  // namespace halcyra
