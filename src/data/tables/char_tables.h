// The bodies of player characters, and the ready-made opponents of the arena.
#pragma once

#include "data/tables/class_words.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Char : XML_Base {
    int index = 0;
    int race = 0;
    // A bare number that Find compares as it stands, with no check that it names a class.
    int class_type = 0;
    std::string name_string;
    std::string path;
    int type = 0;
    int dmguiheight = 0;  // height of the overhead bar

    static void Describe(Type<XML_Char>& type);
};

// Has no index and overrides no Complete, so Find compares rows on each call and works as soon as
// the rows are loaded.
struct XML_Char_Table : XML_Base {
    std::vector<XML_Char> character;

    Row<XML_Char> Find(int classType, int race) const;

    static void Describe(Type<XML_Char_Table>& type);
};

// One opponent with its full set of combat stats in the row itself; nothing here is worked out
// from the class table.
struct XML_DummyPlayer : XML_Base {
    int index = 0;
    int pid = 0;  // the player id under which the server names this opponent
    std::string name;
    int rank = 0;
    int combat_point = 0;
    int score = 0;
    int level = 0;
    E_CLASS _class{};
    int move_speed = 0;
    int attack_speed = 0;
    int physical_dmg = 0;
    int physical_dmg_per = 0;
    int magic_dmg = 0;
    int magic_dmg_per = 0;
    int physical_ac = 0;
    int physical_ac_per = 0;
    int magic_ac = 0;
    int magic_ac_per = 0;
    int dmg_all_per = 0;
    int dmg_all_reduced_per = 0;
    int max_hp = 0;
    int max_mp = 0;
    int max_hp_per = 0;
    int max_mp_per = 0;
    int hp_absorb = 0;
    int mp_absorb = 0;
    int critical_prob = 0;
    int critical_prob_resist = 0;
    int critical_dmg = 0;
    int critical_dmg_resist = 0;
    int accuracy = 0;
    int dodge = 0;
    int recovery_hp = 0;
    int recovery_mp = 0;
    int gold_inc = 0;
    int exp_inc = 0;
    int skill_cooltime_dec = 0;
    // Slot i of skill goes with slot i of skill_level. The array size also fixes how many numbered
    // columns Describe registers, so both arrays must change together with the stored tables.
    std::array<int, 6> skill{};
    std::array<int, 6> skill_level{};
    int weapon = 0;
    int enchant = 0;
    int costume = 0;

    static void Describe(Type<XML_DummyPlayer>& type);
};

struct XML_DummyPlayer_Table : XML_Base {
    std::vector<XML_DummyPlayer> pvpdummy;

    // Searches by pid, not by index, and gives an empty result for an unknown player id.
    Row<XML_DummyPlayer> FindByPid(int pid) const { return FindRow(pvpdummy, &XML_DummyPlayer::pid, pid); }
    // Only checks the keys and builds nothing, so FindByPid does not depend on it.
    void Complete() override { WarnOfRepeatedKeys(pvpdummy, &XML_DummyPlayer::pid); }

    static void Describe(Type<XML_DummyPlayer_Table>& type);
};

}  // namespace halcyra::TXGameTable
