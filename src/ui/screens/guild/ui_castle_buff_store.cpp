/*
 * Fills the castle buff store when the screen starts: it picks the main store's goods of one type
 * from the store table and gives each a row, which then handles its own purchase. If the main
 * store is not in the table, the list is shown empty.
 */
#include "ui/screens/guild/ui_castle_buff_store.h"

#include "data/tables/game_tables.h"
#include "data/tables/store_table.h"
#include "engine/ui/grid.h"
#include "ui/screens/guild/ui_castle_buff_store_item.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

constexpr int kMainStore = 1;
constexpr int kCastleBuffGoods = 4;

}  // namespace

HALCYRA_COMPONENT(UICastleBuffStore);

void UICastleBuffStore::Describe(Type<UICastleBuffStore>& type) {
    type.Field("grid", &UICastleBuffStore::grid);
    type.Method("clickClose", &UICastleBuffStore::clickClose);
}

void UICastleBuffStore::OnCreate() {
    instance = this;
}

void UICastleBuffStore::OnStart() {
    std::vector<Row<XML_Store_Goods>> goods;
    if (const auto store = GetTable<XML_Store_Table>()->Find(kMainStore)) {
        for (const XML_Store_Goods& each : store->Goods()) {
            // The table holds the goods, and the list keeps only row handles to them, so nothing
            // is copied here.
            if (each.store_type == kCastleBuffGoods) goods.emplace_back(&each);
        }
    }
    rows.Show(goods, &UICastleBuffStoreItem::SetStoreInfo);
    grid->RepositionAndRewind();
}

void UICastleBuffStore::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Closing it closes every screen.
void UICastleBuffStore::clickClose() {
    UIGameMenu::instance->CloseMenu(UI_TYPE::UICASTLE_BUFFSTORE);
}

}  // namespace halcyra
