// The sound table: the clips behind every sound number.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Sound : XML_Base {
    int index = 0;
    std::string path1;
    std::string path2;  // alternatives, chosen at random; may be empty
    std::string path3;
    int map = 0;  // the map of a background or ambient sound
    int loop_type = 0;

    static void Describe(Type<XML_Sound>& type);
};

struct XML_Sound_Table : XML_Base {
    std::vector<XML_Sound>
        lagacy_sound;  // every sound; the other lists only sort them for designers, but for the voices
    std::vector<XML_Sound> bgm;
    std::vector<XML_Sound> se;
    std::vector<XML_Sound> fx;
    std::vector<XML_Sound> ambience;
    std::vector<XML_Sound> voice;
    std::vector<XML_Sound> ui;

    Row<XML_Sound> Find(int index) const { return FindRow(lagacy_sound, &XML_Sound::index, index); }

    static void Describe(Type<XML_Sound_Table>& type);
};

}  // namespace halcyra::TXGameTable
