// The tables that say where items come from: monster drops, craft recipes and random boxes.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Dropitem_List_info : XML_Base {
    int item_index = 0;
    int prob = 0;  // 0 hides the entry from the world map
    int min_num = 0;
    int max_num = 0;
    int enchant = 0;
    std::string drop_type;

    static void Describe(Type<XML_Dropitem_List_info>& type);
};

// A wrapper level of the nested data: it holds nothing but the entries, and readers go past it
// through Entries.
struct XML_Dropitem_List : XML_Base {
    std::vector<XML_Dropitem_List_info> item;

    static void Describe(Type<XML_Dropitem_List>& type);
};

struct XML_Dropitem : XML_Base {
    int index = 0;
    std::vector<XML_Dropitem_List> item_list;

    // Returns a reference, not a copy, so do not keep it once the table is gone. HeldRows gets the
    // wrapper list and the member to read from it.
    const std::vector<XML_Dropitem_List_info>& Entries() const { return HeldRows(item_list, &XML_Dropitem_List::item); }

    static void Describe(Type<XML_Dropitem>& type);
};

struct XML_Dropitem_Table : XML_Base {
    std::vector<XML_Dropitem> drop_item;

    // This table keeps no RowIndex: the search takes the vector and the key member directly, so
    // Find does not depend on Complete having run.
    Row<XML_Dropitem> Find(int index) const { return FindRow(drop_item, &XML_Dropitem::index, index); }
    // Builds nothing; it just passes the rows and their key to the check for repeats.
    void Complete() override { WarnOfRepeatedKeys(drop_item, &XML_Dropitem::index); }

    static void Describe(Type<XML_Dropitem_Table>& type);
};

struct XML_Craft_Data : XML_Base {
    int index = 0;
    std::string name;
    int craft_item_index = 0;
    int craft_type = 0;  // 1 is an event exchange
    int cost_gold = 0;
    int max_count = 0;  // most crafts in one request
    // Slot i here belongs with slot i of material_item_num, so keep both arrays the same length.
    std::array<int, 3> material_item_index{};
    std::array<int, 3> material_item_num{};

    static void Describe(Type<XML_Craft_Data>& type);
};

struct XML_Craft_Table : XML_Base {
    std::vector<XML_Craft_Data> craft;

    Row<XML_Craft_Data> Find(int index) const { return FindRow(craft, &XML_Craft_Data::index, index); }
    void Complete() override { WarnOfRepeatedKeys(craft, &XML_Craft_Data::index); }

    static void Describe(Type<XML_Craft_Table>& type);
};

struct XML_RandomBoxItemInfo : XML_Base {
    int item_index = 0;
    int item_num = 0;
    std::string _class;
    float prob = 0;
    uint8_t fix = 0;  // 1 marks an entry that every opening gives

    static void Describe(Type<XML_RandomBoxItemInfo>& type);
};

// Stands between a box and its entries, as XML_Dropitem_List does for drops.
struct XML_RandomBoxList : XML_Base {
    std::vector<XML_RandomBoxItemInfo> random_item_info;

    static void Describe(Type<XML_RandomBoxList>& type);
};

struct XML_RandomBox : XML_Base {
    int index = 0;
    uint8_t direct = 0;  // result screen: 0 items, 2 guardian cards
    int fix_count = 0;
    std::vector<XML_RandomBoxList> random_list;

    // The whole entry list comes back, with fixed and random entries together, so code that draws
    // from it has to look at fix itself.
    const std::vector<XML_RandomBoxItemInfo>& Entries() const {
        return HeldRows(random_list, &XML_RandomBoxList::random_item_info);
    }

    static void Describe(Type<XML_RandomBox>& type);
};

struct XML_RandomBox_Table : XML_Base {
    std::vector<XML_RandomBox> random_box;

    Row<XML_RandomBox> Find(int index) const { return FindRow(random_box, &XML_RandomBox::index, index); }
    void Complete() override { WarnOfRepeatedKeys(random_box, &XML_RandomBox::index); }

    static void Describe(Type<XML_RandomBox_Table>& type);
};

}  // namespace halcyra::TXGameTable
