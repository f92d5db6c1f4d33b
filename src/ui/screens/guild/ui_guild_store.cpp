/*
 * Splits the main store's goods into two lists by store type when the store first starts, and
 * fills one shared grid from the list that the current tab selects. A tab press goes through
 * setTab, which rebuilds the rows only if the switch is reported as made. Goods of neither store
 * type appear on no tab.
 */
#include "ui/screens/guild/ui_guild_store.h"

#include "data/tables/game_tables.h"
#include "data/tables/store_table.h"
#include "engine/ui/grid.h"
#include "net/features/item_announcements.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

// The guild's goods are sold from the main store.
constexpr int kMainStore = 1;
constexpr int kMemberGoods = 1;
constexpr int kMasterGoods = 2;

}  // namespace

HALCYRA_COMPONENT(UIGuildStore);

void UIGuildStore::Describe(Type<UIGuildStore>& type) {
    type.Base<NpcStore>();
    type.Field("storeMainTabs", &UIGuildStore::storeMainTabs);
    type.Method("setTab", &UIGuildStore::setTab);
}

void UIGuildStore::OnCreate() {
    instance = this;
    store_index = kMainStore;
}

// The goods are sorted once, in the table's order, when the store is first shown.
void UIGuildStore::OnStart() {
    if (const auto store = GetTable<XML_Store_Table>()->Find(kMainStore)) {
        for (const XML_Store_Goods& goods : store->Goods()) {
            if (goods.store_type == kMemberGoods) guildMemberGoodsinfo.emplace_back(&goods);
            if (goods.store_type == kMasterGoods) MasterGoodsinfo.emplace_back(&goods);
        }
    }
    SelectTab(storeMainTabs, kMemberTab);
    curTabNum = kMemberTab;
    SetList();
}

void UIGuildStore::OnDestroy() {
    // A newer store may have put itself in `instance` by now, so the pointer is cleared only while
    // it still refers to this one.
    if (instance == this) instance = nullptr;
}

void UIGuildStore::setTab(const std::string& name) {
    if (SwitchTab(storeMainTabs, curTabNum, name)) SetList();
}

void UIGuildStore::SetList() {
    // A tab number other than the member tab's shows the master's goods.
    const auto& goods = curTabNum == kMemberTab ? guildMemberGoodsinfo : MasterGoodsinfo;
    itemList.Show(goods, [](UIStoreItem& row, Row<XML_Store_Goods> each) { row.SetData(each, false); });
    grid->RepositionAndRewind();
}

void UIGuildStore::RefreshMoney() {
    ItemAnnouncements::OnRecvMoney();
}

}  // namespace halcyra
