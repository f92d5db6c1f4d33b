/*
 * Ties the columns of the character table and of the arena's dummy opponents to the fields of
 * their row structs, and finds a character row by class and race. Each Describe names its base and
 * then registers its fields by column name. The binary writer stores members in the order Fields()
 * yields them, and the reader rejects a file whose member names, types or order differ, so
 * renaming or moving a column here means converting the tables again. A field left out of Describe
 * is neither stored nor loaded.
 */
#include "data/tables/char_tables.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_Char::Describe(Type<XML_Char>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Char::index);
    type.Field("race", &XML_Char::race);
    type.Field("class_type", &XML_Char::class_type);
    type.Field("name_string", &XML_Char::name_string);
    type.Field("path", &XML_Char::path);
    type.Field("type", &XML_Char::type);
    type.Field("dmguiheight", &XML_Char::dmguiheight);
}

// The table itself has a single column, the list of rows; the reader and writer reach the rows
// through it.
void XML_Char_Table::Describe(Type<XML_Char_Table>& type) {
    type.Base<XML_Base>();
    type.Field("character", &XML_Char_Table::character);
}

void XML_DummyPlayer::Describe(Type<XML_DummyPlayer>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_DummyPlayer::index);
    type.Field("pid", &XML_DummyPlayer::pid);
    type.Field("name", &XML_DummyPlayer::name);
    type.Field("rank", &XML_DummyPlayer::rank);
    type.Field("combat_point", &XML_DummyPlayer::combat_point);
    type.Field("score", &XML_DummyPlayer::score);
    type.Field("level", &XML_DummyPlayer::level);
    // An enum, unlike the plain int class_type of XML_Char, so the binary form stores it as a
    // small object holding an Int32.
    type.Field("_class", &XML_DummyPlayer::_class);
    type.Field("move_speed", &XML_DummyPlayer::move_speed);
    type.Field("attack_speed", &XML_DummyPlayer::attack_speed);
    type.Field("physical_dmg", &XML_DummyPlayer::physical_dmg);
    type.Field("physical_dmg_per", &XML_DummyPlayer::physical_dmg_per);
    type.Field("magic_dmg", &XML_DummyPlayer::magic_dmg);
    type.Field("magic_dmg_per", &XML_DummyPlayer::magic_dmg_per);
    type.Field("physical_ac", &XML_DummyPlayer::physical_ac);
    type.Field("physical_ac_per", &XML_DummyPlayer::physical_ac_per);
    type.Field("magic_ac", &XML_DummyPlayer::magic_ac);
    type.Field("magic_ac_per", &XML_DummyPlayer::magic_ac_per);
    type.Field("dmg_all_per", &XML_DummyPlayer::dmg_all_per);
    type.Field("dmg_all_reduced_per", &XML_DummyPlayer::dmg_all_reduced_per);
    type.Field("max_hp", &XML_DummyPlayer::max_hp);
    type.Field("max_mp", &XML_DummyPlayer::max_mp);
    type.Field("max_hp_per", &XML_DummyPlayer::max_hp_per);
    type.Field("max_mp_per", &XML_DummyPlayer::max_mp_per);
    type.Field("hp_absorb", &XML_DummyPlayer::hp_absorb);
    type.Field("mp_absorb", &XML_DummyPlayer::mp_absorb);
    type.Field("critical_prob", &XML_DummyPlayer::critical_prob);
    type.Field("critical_prob_resist", &XML_DummyPlayer::critical_prob_resist);
    type.Field("critical_dmg", &XML_DummyPlayer::critical_dmg);
    type.Field("critical_dmg_resist", &XML_DummyPlayer::critical_dmg_resist);
    type.Field("accuracy", &XML_DummyPlayer::accuracy);
    type.Field("dodge", &XML_DummyPlayer::dodge);
    type.Field("recovery_hp", &XML_DummyPlayer::recovery_hp);
    type.Field("recovery_mp", &XML_DummyPlayer::recovery_mp);
    type.Field("gold_inc", &XML_DummyPlayer::gold_inc);
    type.Field("exp_inc", &XML_DummyPlayer::exp_inc);
    type.Field("skill_cooltime_dec", &XML_DummyPlayer::skill_cooltime_dec);
    // Each six-element array is spread over numbered columns. Counting starts at 1, so skill[0] is
    // skill_1 with its level in skill_1_level, and skill[5] is skill_6.
    type.Numbered("skill_{0}", &XML_DummyPlayer::skill, 1);
    type.Numbered("skill_{0}_level", &XML_DummyPlayer::skill_level, 1);
    type.Field("weapon", &XML_DummyPlayer::weapon);
    type.Field("enchant", &XML_DummyPlayer::enchant);
    type.Field("costume", &XML_DummyPlayer::costume);
}

void XML_DummyPlayer_Table::Describe(Type<XML_DummyPlayer_Table>& type) {
    type.Base<XML_Base>();
    type.Field("pvpdummy", &XML_DummyPlayer_Table::pvpdummy);
}

// Class and race are compared together, as one class may have a row for each race. The result is
// empty when no row has both, so callers must test it before use.
Row<XML_Char> XML_Char_Table::Find(int classType, int race) const {
    return FindRow(character, [&](const XML_Char& row) { return row.class_type == classType && row.race == race; });
}

}  // namespace halcyra::TXGameTable
