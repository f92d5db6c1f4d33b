// The talk table: the lines of the talk scenes.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

enum class E_TALK_TYPE { main };

struct XML_GameTalk : XML_Base {
    int index = 0;  // the lines of one scene have consecutive numbers
    E_TALK_TYPE talk_type{};
    std::string npc_name;
    std::string npc_icon;
    int talk_index = 0;     // quest string
    int talk_position = 0;  // 1 puts the speaker on the right

    static void Describe(Type<XML_GameTalk>& type);
};

struct XML_GameTalk_Table : XML_Base {
    std::vector<XML_GameTalk> talk;

    Row<XML_GameTalk> Find(int index) const { return FindRow(talk, &XML_GameTalk::index, index); }
    // The lines of the scene that begins at `start`.
    std::vector<Row<XML_GameTalk>> SceneLines(int start) const;

    static void Describe(Type<XML_GameTalk_Table>& type);
};

}  // namespace halcyra::TXGameTable
