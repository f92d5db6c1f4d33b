/*
 * Registers the fields of the shops and their goods, and builds the flat list of goods once a
 * table is read. The rows nest from the table to a store, its goods list, the goods and their
 * items. XML_Base::DeSerializeBinary calls Complete after reading, and until then AllGoodsList is
 * empty and withdrawn goods are still among the rows.
 */
#include "data/tables/store_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Store_Item::Describe(Type<XML_Store_Item>& type) {
    type.Base<XML_Base>();
    type.Field("item_index", &XML_Store_Item::item_index);
    type.Field("num", &XML_Store_Item::num);
}

void XML_Store_ItemList::Describe(Type<XML_Store_ItemList>& type) {
    type.Base<XML_Base>();
    type.Field("item", &XML_Store_ItemList::item);
}

void XML_Store_Goods::Describe(Type<XML_Store_Goods>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Store_Goods::index);
    type.Field("store_type", &XML_Store_Goods::store_type);
    type.Field("guild_level", &XML_Store_Goods::guild_level);
    type.Field("main_category", &XML_Store_Goods::main_category);
    type.Field("sub_category", &XML_Store_Goods::sub_category);
    type.Field("chartype", &XML_Store_Goods::chartype);
    type.Field("payment_type", &XML_Store_Goods::payment_type);
    type.Field("price", &XML_Store_Goods::price);
    type.Field("level", &XML_Store_Goods::level);
    type.Field("re_buy_time", &XML_Store_Goods::re_buy_time);
    type.Field("duration_time", &XML_Store_Goods::duration_time);
    type.Field("buy_number", &XML_Store_Goods::buy_number);
    type.Field("cond_pkp_grade", &XML_Store_Goods::cond_pkp_grade);
    type.Field("item_list", &XML_Store_Goods::item_list);
    type.Field("random_box_index", &XML_Store_Goods::random_box_index);
    type.Field("random_box_get_count", &XML_Store_Goods::random_box_get_count);
    type.Field("name", &XML_Store_Goods::name);
    type.Field("icon", &XML_Store_Goods::icon);
    type.Field("desc", &XML_Store_Goods::desc);
    type.Field("costume_path", &XML_Store_Goods::costume_path);
    type.Field("ProductID_Google", &XML_Store_Goods::ProductID_Google);
    type.Field("ProductID_Apple", &XML_Store_Goods::ProductID_Apple);
    type.Field("ProductID_One", &XML_Store_Goods::ProductID_One);
    type.Field("Disable", &XML_Store_Goods::Disable);
}

void XML_Store_GoodList::Describe(Type<XML_Store_GoodList>& type) {
    type.Base<XML_Base>();
    type.Field("goods", &XML_Store_GoodList::goods);
}

void XML_Store_Store::Describe(Type<XML_Store_Store>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Store_Store::index);
    type.Field("goods_list", &XML_Store_Store::goods_list);
}

// Only store is registered. AllGoodsList is left out because Complete derives it from the stores.
void XML_Store_Table::Describe(Type<XML_Store_Table>& type) {
    type.Base<XML_Base>();
    type.Field("store", &XML_Store_Table::store);
}

// Drops the withdrawn goods, then lists the rest. If one store has goods 1, 2 and 3 with 2
// disabled, and the next has 4 and 5, the list becomes 3, 1, 5, 4. Its entries are made from the
// addresses of rows inside the stores, so those vectors must not grow, shrink or be reordered
// afterwards without another run.
void XML_Store_Table::Complete() {
    // Without this a second run would list the goods twice, and the old entries would point at
    // rows that the erasing below may move.
    AllGoodsList.clear();
    for (XML_Store_Store& shop : store) {
        // Calling front on an empty vector is undefined, so a store without a goods list is passed
        // over.
        if (shop.goods_list.empty()) continue;
        std::vector<XML_Store_Goods>& goods = shop.goods_list.front().goods;
        // This must come before any address is taken, since erasing shifts the later rows. Only
        // the value 1 withdraws goods, and they vanish from the store itself, not just from the
        // flat list.
        std::erase_if(goods, [](const XML_Store_Goods& row) { return row.Disable == 1; });
        for (auto row = goods.rbegin(); row != goods.rend(); ++row) {
            // A reverse iterator is not a pointer; dereferencing it and taking the address yields
            // the row itself.
            AllGoodsList.emplace_back(&*row);
        }
    }
}

}  // namespace halcyra::TXGameTable
