/*
 * Maps the buff table's field names to members and gives each buff a lookup of its levels. The
 * data is nested: the table holds buffs, and a buff reaches its level rows through a holder.
 * Complete relies on those rows being loaded already.
 */
#include "data/tables/buff_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Buff_level_Info::Describe(Type<XML_Buff_level_Info>& type) {
    type.Base<XML_Base>();
    type.Field("level", &XML_Buff_level_Info::level);
    type.Field("buff_time", &XML_Buff_level_Info::buff_time);
    // The D2 format pads the number to two digits, so 1 gives attr_01 and value_01, whereas
    // effectPrefab in XML_Buff has no padding and gives effectPrefab1.
    type.Numbered("attr_{0:D2}", &XML_Buff_level_Info::attr, 1);
    type.Numbered("value_{0:D2}", &XML_Buff_level_Info::value, 1);
    type.Field("quest_count", &XML_Buff_level_Info::quest_count);
}

void XML_Buff_level_Info_table::Describe(Type<XML_Buff_level_Info_table>& type) {
    type.Base<XML_Base>();
    // The name level occurs at two depths: here it is the holder's member, and in
    // XML_Buff_level_Info it is the key that Complete indexes by.
    type.Field("level", &XML_Buff_level_Info_table::level);
}

void XML_Buff::Describe(Type<XML_Buff>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Buff::index);
    type.Field("group", &XML_Buff::group);
    type.Field("priority", &XML_Buff::priority);
    type.Field("buff_class", &XML_Buff::buff_class);
    type.Field("buff_by_type", &XML_Buff::buff_by_type);
    type.Field("buff_by_index", &XML_Buff::buff_by_index);
    type.Field("name_string", &XML_Buff::name_string);
    type.Field("name_index", &XML_Buff::name_index);
    type.Field("refresh_type", &XML_Buff::refresh_type);
    type.Field("property", &XML_Buff::property);
    type.Field("abnormal_state_type", &XML_Buff::abnormal_state_type);
    type.Field("char_state_type", &XML_Buff::char_state_type);
    type.Field("char_state_value", &XML_Buff::char_state_value);
    type.Field("save", &XML_Buff::save);
    type.Field("can_cancel", &XML_Buff::can_cancel);
    type.Field("buff_icon", &XML_Buff::buff_icon);
    type.Field("start_effect_prefab", &XML_Buff::start_effect_prefab);
    type.Field("start_effect_prefab2", &XML_Buff::start_effect_prefab2);
    type.Numbered("effectPrefab{0}", &XML_Buff::effectPrefab, 1);
    type.Field("buff_direction", &XML_Buff::buff_direction);
    type.Field("special_tooltip", &XML_Buff::special_tooltip);
    type.Field("special_msg", &XML_Buff::special_msg);
    type.Field("special_effect", &XML_Buff::special_effect);
    type.Field("svr_msg", &XML_Buff::svr_msg);
    type.Field("guildwar_buffcancel", &XML_Buff::guildwar_buffcancel);
    // The lookup buffLevelInfo is not registered with these fields, because Complete builds it
    // from the loaded levels.
    type.Field("buff_level", &XML_Buff::buff_level);
}

void XML_Buff_Table::Describe(Type<XML_Buff_Table>& type) {
    type.Base<XML_Base>();
    type.Field("buff", &XML_Buff_Table::buff);
}

void XML_Buff_Table::Complete() {
    WarnOfRepeatedKeys(buff, &XML_Buff::index);
    // The reference matters: the lookup is stored in the row itself, and a copy would be lost at
    // the end of each turn.
    for (XML_Buff& row : buff) {
        // Each buff has a lookup of its own, so level 3 of one buff cannot collide with level 3 of
        // another.
        row.buffLevelInfo.Build(row.Levels(), &XML_Buff_level_Info::level);
    }
}

}  // namespace halcyra::TXGameTable
