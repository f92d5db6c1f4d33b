// The store table: the shops and their goods.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Store_Item : XML_Base {
    int item_index = 0;
    int num = 0;

    static void Describe(Type<XML_Store_Item>& type);
};

struct XML_Store_ItemList : XML_Base {
    std::vector<XML_Store_Item> item;

    static void Describe(Type<XML_Store_ItemList>& type);
};

struct XML_Store_Goods : XML_Base {
    int index = 0;
    int store_type = 0;
    int guild_level = 0;
    int main_category = 0;
    int sub_category = 0;
    int chartype = 0;
    std::string payment_type;  // a "payt_" word
    int price = 0;
    int level = 0;
    int re_buy_time = 0;
    int duration_time = 0;
    int buy_number = 0;  // purchase limit
    int cond_pkp_grade = 0;
    std::vector<XML_Store_ItemList> item_list;
    int random_box_index = 0;  // opened in place of fixed items; 0 for none
    int random_box_get_count = 0;
    std::string name;
    std::string icon;
    std::string desc;
    std::string costume_path;
    std::string ProductID_Google;
    std::string ProductID_Apple;
    std::string ProductID_One;
    int Disable = 0;  // 1 withdraws the goods when the table loads

    const std::vector<XML_Store_Item>& Items() const { return HeldRows(item_list, &XML_Store_ItemList::item); }

    static void Describe(Type<XML_Store_Goods>& type);
};

struct XML_Store_GoodList : XML_Base {
    std::vector<XML_Store_Goods> goods;

    static void Describe(Type<XML_Store_GoodList>& type);
};

struct XML_Store_Store : XML_Base {
    int index = 0;
    std::vector<XML_Store_GoodList> goods_list;

    const std::vector<XML_Store_Goods>& Goods() const { return HeldRows(goods_list, &XML_Store_GoodList::goods); }

    static void Describe(Type<XML_Store_Store>& type);
};

struct XML_Store_Table : XML_Base {
    std::vector<XML_Store_Store> store;

    // Built by Complete.
    std::vector<Row<XML_Store_Goods>> AllGoodsList;  // store after store, each from its last row to its first

    Row<XML_Store_Store> Find(int index) const { return FindRow(store, &XML_Store_Store::index, index); }
    void Complete() override;

    static void Describe(Type<XML_Store_Table>& type);
};

}  // namespace halcyra::TXGameTable
