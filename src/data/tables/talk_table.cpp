/*
 * Registers the fields of the talk lines and gathers the lines of one scene, which are found by
 * counting up from its first number.
 */
#include "data/tables/talk_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_GameTalk::Describe(Type<XML_GameTalk>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameTalk::index);
    type.Field("talk_type", &XML_GameTalk::talk_type);
    type.Field("npc_name", &XML_GameTalk::npc_name);
    type.Field("npc_icon", &XML_GameTalk::npc_icon);
    type.Field("talk_index", &XML_GameTalk::talk_index);
    type.Field("talk_position", &XML_GameTalk::talk_position);
}

void XML_GameTalk_Table::Describe(Type<XML_GameTalk_Table>& type) {
    type.Base<XML_Base>();
    type.Field("talk", &XML_GameTalk_Table::talk);
}

std::vector<Row<XML_GameTalk>> XML_GameTalk_Table::SceneLines(int start) const {
    // Rounds down to a ten and allows a hundred numbers from there: a start of 1203 gives 1300, so
    // 1299 is the last number tried.
    const int end = start - start % 10 + 100;
    std::vector<Row<XML_GameTalk>> lines;
    for (int number = start; number < end; ++number) {
        const auto line = Find(number);
        // The first gap ends the scene, and an unknown start gives an empty list.
        if (!line) break;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace halcyra::TXGameTable
