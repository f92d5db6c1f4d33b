/*
 * Supplies the text names for the drop, craft and random box records. Drops and boxes are nested:
 * drop_item rows hold item_list, whose elements hold item, and random_box rows hold random_list,
 * whose elements hold random_item_info. The functions here only describe members; the lookups and
 * the checks for repeated keys sit with the types in the header.
 */
#include "data/tables/loot_tables.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Dropitem_List_info::Describe(Type<XML_Dropitem_List_info>& type) {
    type.Base<XML_Base>();
    type.Field("item_index", &XML_Dropitem_List_info::item_index);
    // An int here, while XML_RandomBoxItemInfo::prob is a float, so a fractional chance fits only
    // there.
    type.Field("prob", &XML_Dropitem_List_info::prob);
    type.Field("min_num", &XML_Dropitem_List_info::min_num);
    type.Field("max_num", &XML_Dropitem_List_info::max_num);
    type.Field("enchant", &XML_Dropitem_List_info::enchant);
    type.Field("drop_type", &XML_Dropitem_List_info::drop_type);
}

// This level has nothing but the item list; XML_Dropitem::Entries takes callers past it.
void XML_Dropitem_List::Describe(Type<XML_Dropitem_List>& type) {
    type.Base<XML_Base>();
    type.Field("item", &XML_Dropitem_List::item);
}

void XML_Dropitem::Describe(Type<XML_Dropitem>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Dropitem::index);
    type.Field("item_list", &XML_Dropitem::item_list);
}

void XML_Dropitem_Table::Describe(Type<XML_Dropitem_Table>& type) {
    type.Base<XML_Base>();
    type.Field("drop_item", &XML_Dropitem_Table::drop_item);
}

void XML_Craft_Data::Describe(Type<XML_Craft_Data>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Craft_Data::index);
    type.Field("name", &XML_Craft_Data::name);
    type.Field("craft_item_index", &XML_Craft_Data::craft_item_index);
    type.Field("craft_type", &XML_Craft_Data::craft_type);
    type.Field("cost_gold", &XML_Craft_Data::cost_gold);
    type.Field("max_count", &XML_Craft_Data::max_count);
    // Both arrays count from 1, so material_item_index_02 and material_item_num_02 land in slot 1
    // of their arrays. A fourth material would need both arrays widened.
    type.Numbered("material_item_index_{0:D2}", &XML_Craft_Data::material_item_index, 1);
    type.Numbered("material_item_num_{0:D2}", &XML_Craft_Data::material_item_num, 1);
}

void XML_Craft_Table::Describe(Type<XML_Craft_Table>& type) {
    type.Base<XML_Base>();
    type.Field("craft", &XML_Craft_Table::craft);
}

void XML_RandomBoxItemInfo::Describe(Type<XML_RandomBoxItemInfo>& type) {
    type.Base<XML_Base>();
    type.Field("item_index", &XML_RandomBoxItemInfo::item_index);
    type.Field("item_num", &XML_RandomBoxItemInfo::item_num);
    // Plain class is a C++ keyword and cannot name a member; the underscore is part of the text
    // name too.
    type.Field("_class", &XML_RandomBoxItemInfo::_class);
    type.Field("prob", &XML_RandomBoxItemInfo::prob);
    type.Field("fix", &XML_RandomBoxItemInfo::fix);
}

void XML_RandomBoxList::Describe(Type<XML_RandomBoxList>& type) {
    type.Base<XML_Base>();
    type.Field("random_item_info", &XML_RandomBoxList::random_item_info);
}

void XML_RandomBox::Describe(Type<XML_RandomBox>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_RandomBox::index);
    type.Field("direct", &XML_RandomBox::direct);
    type.Field("fix_count", &XML_RandomBox::fix_count);
    type.Field("random_list", &XML_RandomBox::random_list);
}

void XML_RandomBox_Table::Describe(Type<XML_RandomBox_Table>& type) {
    type.Base<XML_Base>();
    type.Field("random_box", &XML_RandomBox_Table::random_box);
}

}  // namespace halcyra::TXGameTable
