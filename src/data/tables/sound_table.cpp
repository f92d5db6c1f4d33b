/*
 * Registers the fields of a sound row and of the table's root under the names of their members, so
 * that code working from the type descriptions can reach them.
 */
#include "data/tables/sound_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Sound::Describe(Type<XML_Sound>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Sound::index);
    type.Field("path1", &XML_Sound::path1);
    type.Field("path2", &XML_Sound::path2);
    type.Field("path3", &XML_Sound::path3);
    type.Field("map", &XML_Sound::map);
    type.Field("loop_type", &XML_Sound::loop_type);
}

void XML_Sound_Table::Describe(Type<XML_Sound_Table>& type) {
    type.Base<XML_Base>();
    // The name is spelled as the member is. Find searches this list alone, so a row that stands
    // only in another list has no match by number.
    type.Field("lagacy_sound", &XML_Sound_Table::lagacy_sound);
    type.Field("bgm", &XML_Sound_Table::bgm);
    type.Field("se", &XML_Sound_Table::se);
    type.Field("fx", &XML_Sound_Table::fx);
    type.Field("ambience", &XML_Sound_Table::ambience);
    type.Field("voice", &XML_Sound_Table::voice);
    type.Field("ui", &XML_Sound_Table::ui);
}

}  // namespace halcyra::TXGameTable
