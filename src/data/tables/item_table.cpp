/*
 * Maps the nested item records to their text names, then prepares the rows for lookup. An XML_Item
 * holds use_effect, whose elements hold one list per kind of use; the two potion lists share a
 * record type. After loading, Complete turns the class word of a row into a number and enters the
 * row in mapItem, which Find reads. Code that compares userclass must therefore run after
 * Complete.
 */
#include "data/tables/item_table.h"

#include "base/describe.h"
#include "base/log.h"
#include "data/tables/class_words.h"

namespace halcyra::TXGameTable {

void XML_Item_Effect_Attr::Describe(Type<XML_Item_Effect_Attr>& type) {
    type.Base<XML_Base>();
    // Attributes are E_ITEM_ATTR_TYPE values here, while XML_Item_Effect_Buff keeps strings under
    // the same names.
    type.Numbered("attr_{0:D2}", &XML_Item_Effect_Attr::attr, 1);
    type.Numbered("value_{0:D2}", &XML_Item_Effect_Attr::value, 1);
    // A single int despite its numbered name, so this line covers no effect_value_02.
    type.Field("effect_value_01", &XML_Item_Effect_Attr::effect_value_01);
}

void XML_Item_Effect_Buff::Describe(Type<XML_Item_Effect_Buff>& type) {
    type.Base<XML_Base>();
    type.Field("buff_index", &XML_Item_Effect_Buff::buff_index);
    type.Field("buff_level", &XML_Item_Effect_Buff::buff_level);
    type.Numbered("attr_{0:D2}", &XML_Item_Effect_Buff::attr, 1);
    type.Numbered("value_{0:D2}", &XML_Item_Effect_Buff::value, 1);
    type.Field("effect_value_01", &XML_Item_Effect_Buff::effect_value_01);
    type.Field("buff_time", &XML_Item_Effect_Buff::buff_time);
}

void XML_Item_Effect_Guardian_Card::Describe(Type<XML_Item_Effect_Guardian_Card>& type) {
    type.Base<XML_Base>();
    type.Field("guardian_index", &XML_Item_Effect_Guardian_Card::guardian_index);
    type.Field("effect_value_01", &XML_Item_Effect_Guardian_Card::effect_value_01);
}

void XML_Item_Effect_RandomBox::Describe(Type<XML_Item_Effect_RandomBox>& type) {
    type.Base<XML_Base>();
    type.Field("random_box_index", &XML_Item_Effect_RandomBox::random_box_index);
    type.Field("random_box_get_count", &XML_Item_Effect_RandomBox::random_box_get_count);
    type.Field("effect_value_01", &XML_Item_Effect_RandomBox::effect_value_01);
}

void XML_Item_Effect_Skill_point_Book::Describe(Type<XML_Item_Effect_Skill_point_Book>& type) {
    type.Base<XML_Base>();
    type.Field("effect_value_01", &XML_Item_Effect_Skill_point_Book::effect_value_01);
}

// A new kind of effect needs both a list member in XML_Item_Effect and a line here; without the
// line nothing in this description would fill the list.
void XML_Item_Effect::Describe(Type<XML_Item_Effect>& type) {
    type.Base<XML_Base>();
    type.Field("iut_potion_hp_pt", &XML_Item_Effect::iut_potion_hp_pt);
    type.Field("iut_potion_mp_pt", &XML_Item_Effect::iut_potion_mp_pt);
    type.Field("iut_skill_point_book", &XML_Item_Effect::iut_skill_point_book);
    type.Field("iut_guardian_card", &XML_Item_Effect::iut_guardian_card);
    type.Field("iut_buff", &XML_Item_Effect::iut_buff);
    type.Field("iut_random_box", &XML_Item_Effect::iut_random_box);
}

void XML_Item::Describe(Type<XML_Item>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Item::index);
    type.Field("name", &XML_Item::name);
    type.Field("main_type", &XML_Item::main_type);
    // Kept as text rather than as E_ITEM_SUB_TYPE, so a word outside that enum can still be held.
    type.Field("sub_type", &XML_Item::sub_type);
    type.Field("item_explain", &XML_Item::item_explain);
    // A number loaded here lasts only if ClassOfWord does not know the word in use_class;
    // otherwise Complete overwrites it.
    type.Field("userclass", &XML_Item::userclass);
    type.Field("use_class", &XML_Item::use_class);
    type.Field("slot_type", &XML_Item::slot_type);
    type.Field("path1", &XML_Item::path1);
    type.Field("path2", &XML_Item::path2);
    type.Field("atlas", &XML_Item::atlas);
    type.Field("itemicon", &XML_Item::itemicon);
    type.Field("iconeffect", &XML_Item::iconeffect);
    type.Field("grade", &XML_Item::grade);
    type.Field("skilltype", &XML_Item::skilltype);
    type.Field("maxcombo", &XML_Item::maxcombo);
    type.Field("sell_price", &XML_Item::sell_price);
    type.Field("item_levelup_exp", &XML_Item::item_levelup_exp);
    type.Field("item_levelup_gold", &XML_Item::item_levelup_gold);
    type.Field("trade", &XML_Item::trade);
    type.Field("notice", &XML_Item::notice);
    type.Field("gacha_special", &XML_Item::gacha_special);
    type.Field("nps", &XML_Item::nps);
    type.Field("gradeup_item_index", &XML_Item::gradeup_item_index);
    type.Numbered("main_{0:D2}", &XML_Item::main, 1);
    type.Numbered("value_{0:D2}", &XML_Item::value, 1);
    type.Field("transcend_prob", &XML_Item::transcend_prob);
    type.Field("signature_skill_up_prob", &XML_Item::signature_skill_up_prob);
    type.Field("signature_skill_up_fail_bonus", &XML_Item::signature_skill_up_fail_bonus);
    type.Field("decomposition_item_index", &XML_Item::decomposition_item_index);
    type.Field("decomposition_item_num", &XML_Item::decomposition_item_num);
    type.Field("use_effect", &XML_Item::use_effect);
}

void XML_Item_Table::Describe(Type<XML_Item_Table>& type) {
    type.Base<XML_Base>();
    type.Field("item", &XML_Item_Table::item);
}

void XML_Item_Table::Complete() {
    mapItem.Clear();
    for (size_t position = 0; position < item.size(); ++position) {
        // A reference, so the userclass set below changes the row in item and not a copy.
        XML_Item& row = item[position];
        // A word that ClassOfWord does not know leaves userclass as it was, 0 if nothing was
        // loaded.
        if (const auto rowClass = ClassOfWord(row.use_class)) {
            // E_CLASS::all becomes 6 rather than its own enum value; any other class keeps its
            // enum number. This comes before Add, so mapItem receives the row with its final
            // userclass.
            row.userclass = rowClass == E_CLASS::all ? XML_Item::kAnyClass : static_cast<int>(*rowClass);
        }
        // A rejected row stays in item and the loop goes on. The log shows its position, so 3
        // means the fourth row.
        if (!mapItem.Add(row.index, row)) LogWarning("Error Add = {}", position);
    }
}

}  // namespace halcyra::TXGameTable
